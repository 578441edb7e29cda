#pragma once

#include "wskinlib/WSkinPostedEvent.h"

/// A click of a plain button on its way through the message loop.
class QUILLET_API CWSkinBtnEvent : public CWSkinPostedEvent {
    IM_CLASS(CWSkinBtnEvent, CWSkinPostedEvent, "WLWND")

    enum Kind : int {
        kClickUp = 1,
        kClickDown = 2,
        kDblClkDown = 3,
        kRClickUp = 4,
        kRClickDown = 5,
        kMClickUp = 7,
        kMClickDown = 8,
        kClickMove = 10,
    };

    /// Empty when the button is null or has no listener of its own, or `kind` is 0.
    static CImObj MakeEvent(CWSCtrl btn, int kind, int param = 0);

protected:
    void Deliver(CWSkinEvent& listener, const CWSCtrl& btn, int kind, int param) override;
};

/// The same for a reference-counted button. It can be traced, and it knows one kind more.
class QUILLET_API CWSkinBtnExEvent : public CWSkinBtnEvent {
    IM_CLASS(CWSkinBtnExEvent, CWSkinPostedEvent, "WLWND")

    static constexpr int kSliderClickUp = 11;

    static CImObj MakeEvent(CWSCtrl btn, int kind, int param = 0);

protected:
    void Deliver(CWSkinEvent& listener, const CWSCtrl& btn, int kind, int param) override;
};
