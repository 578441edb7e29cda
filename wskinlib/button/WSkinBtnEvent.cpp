#include "wskinlib/WSkinBtnEvent.h"

#include "dastrel/dastrel.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"

namespace {

void TraceClick(IWSkin& owner, int kind) {
    const unsigned skinType = owner.GetParam().GetUint();
    if (skinType == 0)
        return;
    static const int traced = g_dastrelLib->GetInt("appLog", 0);
    if (traced)
        IM_LOG_INFO("recv btn clickevent skintype = %d__ %d ", static_cast<int>(skinType), kind);
}

}  // namespace

CImObj CWSkinBtnEvent::MakeEvent(CWSCtrl btn, int kind, int param) {
    return CWSkinPostedEvent::MakeEvent<CWSkinBtnEvent>(std::move(btn), kind, param);
}

void CWSkinBtnEvent::Deliver(CWSkinEvent& listener, const CWSCtrl& btn, int kind, int param) {
    switch (kind) {
    case kClickUp:
        return listener.OnBtnClickUp(CWSCtrlLent(btn));
    case kClickDown:
        return listener.OnBtnClickDown(CWSCtrlLent(btn));
    case kDblClkDown:
        return listener.OnBtnDblClkDown(CWSCtrlLent(btn));
    case kRClickUp:
        return listener.OnBtnRClickUp(CWSCtrlLent(btn));
    case kRClickDown:
        return listener.OnBtnRClickDown(CWSCtrlLent(btn));
    case kMClickUp:
        return listener.OnBtnMClickUp(CWSCtrlLent(btn));
    case kMClickDown:
        return listener.OnBtnMClickDown(CWSCtrlLent(btn));
    case kClickMove:
        return listener.OnBtnClickMove(CWSCtrlLent(btn));
    default:
        return;
    }
}

CImObj CWSkinBtnExEvent::MakeEvent(CWSCtrl btn, int kind, int param) {
    return CWSkinPostedEvent::MakeEvent<CWSkinBtnExEvent>(std::move(btn), kind, param);
}

void CWSkinBtnExEvent::Deliver(CWSkinEvent& listener, const CWSCtrl& btn, int kind, int param) {
    TraceClick(*btn->GetOwner(), kind);
    if (kind == kSliderClickUp)
        listener.OnBtnSliderClickUp(CWSCtrlLent(btn));
    else
        CWSkinBtnEvent::Deliver(listener, btn, kind, param);
}
