#include "factory/Creators.h"
#include "wskinlib/WSkinGif.h"
#include "wskinlib/WSkinIconStatic.h"
#include "wskinlib/WSkinRTextCtrl.h"
#include "wskinlib/WSkinSpacing.h"
#include "wskinlib/WSkinStatic.h"
#include "wskinlib/WSkinStaticDraw.h"
#include "wskinlib/WSkinText.h"

namespace {

template <class Caption>
CImObT<IWSkinText> NewCaption() {
    const CImObT<Caption> caption = New<Caption>();
    caption->Init();
    return caption;
}

CWSCtrl CreateCaptioned(IWSkin* owner, CWSCtrl& parent, CImObT<IWSkinCtrlDraw> draw) {
    auto* ctrl = CreateAnchored<CWSkinStaticXEx>(owner, parent);
    if (!ctrl)
        return {};
    ctrl->SetTextObj(g_skinRes->NewTextX());
    ctrl->QueryText()->SetFormat(kLeftCaptionFormat);
    ctrl->SetDraw(std::move(draw));
    return ctrl;
}

}  // namespace

CWSCtrl CWSkinResObj::CreateStatic(IWSkin* owner, CWSCtrl parent, int bold) {
    const CWSCtrl ctrl = CreateCaptioned(owner, parent, {});
    ctrl->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize, CaptionWeight(bold == 1));
    ctrl->SetProcessMouseMsg(0);
    ctrl->SetAcceptMouseMsg(0);
    return ctrl;
}

CWSCtrl CWSkinResObj::CreateStaticDraw(IWSkin* owner, CWSCtrl parent) {
    return CreateCaptioned(owner, parent, NewStaticDraw());
}

CWSCtrl CWSkinResObj::CreateStaticColor(IWSkin* owner, CWSCtrl parent) {
    return CreateCaptioned(owner, parent, NewStaticDrawColor());
}

CWSCtrl CWSkinResObj::CreateSpacing(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSkinSpacing>(owner, parent);
}

CWSCtrl CWSkinResObj::CreateIconStatic(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSkinIconStatic>(owner, parent);
}

CWSCtrl CWSkinResObj::CreateGif(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSkinGif>(owner, parent);
}

CWSCtrl CWSkinResObj::CreateRTextCtrl(IWSkin* owner, CWSCtrl parent, int bold) {
    const CWSCtrl ctrl = CreateAnchored<CWSkinRTextCtrl>(owner, parent);
    ctrl->QueryRText()->SetFontW(kDefaultFontFace, kDefaultFontSize, CaptionWeight(bold == 1));
    ctrl->QueryRText()->SetFormat(0);
    return ctrl;
}

CWSCtrl CWSkinResObj::CreateCtrlGroup(IWSkin* owner, CWSCtrl parent) {
    const CWSCtrl ctrl = CreateAnchored<CWSCtrlGroup>(owner, parent);
    ctrl->SetProcessMouseMsg(0);
    return ctrl;
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewStaticDraw() {
    return New<CWSkinStaticDraw>();
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewStaticDrawColor() {
    return New<CWSkinStaticDrawColor>();
}

CImObT<IWSkinText> CWSkinResObj::NewTextX() {
    return NewCaption<CWSkinTextX>();
}

CImObT<IWSkinText> CWSkinResObj::NewBtnTextX() {
    return NewCaption<CWSkinBtnTextX>();
}

CImObT<IWSkinText> CWSkinResObj::NewKeyHighlightTextX() {
    return NewCaption<CWSkinKeyHighlightTextX>();
}

CImObT<IWSkinText> CWSkinResObj::NewFileTextX() {
    return NewCaption<CWSkinFileTextX>();
}
