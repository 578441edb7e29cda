#include "factory/Creators.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WLScrollBar.h"
#include "wskinlib/WSProgressCtrl.h"
#include "wskinlib/WSkinScrollBar.h"
#include "wskinlib/WSkinSlider.h"
#include "wskinlib/WSkinSpinCtrl.h"

using namespace wnd_lib;

namespace {

constexpr int kStockThumbCap = 7;
constexpr int kSpinRepeatMs = 100;
constexpr int kProgressRightMargin = 25;
constexpr int kProgressHeight = 20;

template <class Bar>
CImObT<_IWLScrollBar> NewBar(WLScrollBarOwner* owner) {
    if (!owner)
        return {};
    const CImObT<Bar> bar = New<Bar>();
    if (!bar->InitBar(owner)) {
        IM_LOG_FAILED("!pBar->InitBar( pOwner )");
        return {};
    }
    return bar;
}

template <class Bar>
CWSCtrl CreateScrollBar(IWSkin* owner, CWSCtrl& parent, const char* preset) {
    auto* ctrl = CreateAnchored<CWSkinScrollBarX>(owner, parent);
    if (!ctrl)
        return {};
    ctrl->AttachBar(NewBar<Bar>(ctrl));
    return ApplyPreset(ctrl, preset);
}

}  // namespace

CImObT<_IWLScrollBar> CWSkinResObj::NewWLScrollBarV(WLScrollBarOwner* barOwner) {
    return NewBar<WLScrollBarV>(barOwner);
}

CImObT<_IWLScrollBar> CWSkinResObj::NewWLScrollBarH(WLScrollBarOwner* barOwner) {
    return NewBar<WLScrollBarH>(barOwner);
}

CWSCtrl CWSkinResObj::CreateScrollBarV(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return CreateScrollBar<WLScrollBarV>(owner, parent, preset);
}

CWSCtrl CWSkinResObj::CreateScrollBarH(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return CreateScrollBar<WLScrollBarH>(owner, parent, preset);
}

void CWSkinResObj::SetScrollBarStockImages(CImObT<_IWLScrollBar> bar) {
    bar->SetLineUpImages(L"image\\NewIcon\\scroll\\scrollbk_up.png", L"image\\NewIcon\\scroll\\scrollbk_up2.png",
                         L"image\\NewIcon\\scroll\\scrollbk_up1.png", 0);
    bar->SetLineDownImages(L"image\\NewIcon\\scroll\\scrollbk_down.png", L"image\\NewIcon\\scroll\\scrollbk_down2.png",
                           L"image\\NewIcon\\scroll\\scrollbk_down1.png", 0);
    bar->SetTopMostImages(L"image\\NewIcon\\scroll\\scrollbk_top.png", L"image\\NewIcon\\scroll\\scrollbk_top2.png",
                          L"image\\NewIcon\\scroll\\scrollbk_top1.png", 0);
    bar->SetBottomMostImages(L"image\\NewIcon\\scroll\\scrollbk_tobtm.png",
                             L"image\\NewIcon\\scroll\\scrollbk_tobtm2.png",
                             L"image\\NewIcon\\scroll\\scrollbk_tobtm1.png", 0);
    bar->SetThumbImages(L"image\\NewIcon\\scroll\\scroll.png", L"image\\NewIcon\\scroll\\scroll2.png",
                        L"image\\NewIcon\\scroll\\scroll1.png", kStockThumbCap, kStockThumbCap);
    bar->SetShowMostButtons(1);
    bar->SetFillEmptyTrack(0);
    bar->UpdateCellSizeFromImages();
}

CWSCtrl CWSkinResObj::CreateSpin(IWSkin* owner, CWSCtrl parent, const char* preset) {
    const CWSCtrlGuard spin(CreateAnchored<CWSkinSpinCtrl>(owner, parent));
    spin->QuerySpin()->GetUpBtn()->QueryBtn()->SetPressInterval(kSpinRepeatMs);
    spin->QuerySpin()->GetDownBtn()->QueryBtn()->SetPressInterval(kSpinRepeatMs);
    return ApplyPreset(spin, preset);
}

CWSCtrl CWSkinResObj::CreateProgress(IWSkin* owner, CWSCtrl parent, const char* preset) {
    const CWSCtrlGuard progress(CreateAnchored<CWSProgressCtrl>(owner, parent));
    progress->SetFromLTRH(0, 0, kProgressRightMargin, kProgressHeight, 1);
    progress->QueryProgressCtrl()->SetProgressPos(0);
    progress->QueryProgressCtrl()->SetProgressRange(1);
    return ApplyPreset(progress, preset);
}

CWSCtrl CWSkinResObj::CreateSlider(IWSkin* owner, CWSCtrl parent, int /*ignored*/) {
    return CreateAnchored<CWSkinSlider>(owner, parent);
}
