#pragma once

#include "wskinlib/WSkinPostedEvent.h"

/// The posted notification of every kind of list: `m_poster.PostEvent(CWSkinListEvent::Make(this, kind, row))`.
class QUILLET_API CWSkinListEvent : public CWSkinPostedEvent {
    IM_CLASS(CWSkinListEvent, CWSkinPostedEvent, "WLWND")

    enum Kind : int {
        /// These carry the index of the row.
        kClickDown = 1,
        kClickUp = 2,
        kDblClick = 3,
        kRClickDown = 4,
        kRClickUp = 5,
        kRDblClick = 6,
        kMClickDown = 7,
        kMClickUp = 8,
        /// The listener gets no value with this one.
        kSelChange = 10,
        /// The buttons of the scroll bar; these carry the list's offset and its largest offset.
        kTopMostClick = 11,
        kTopClick = 12,
        kBottomMostClick = 13,
        kBottomClick = 14,
    };

    /// Empty when the sender is null or has no listener of its own, or `kind` is 0.
    static CImObj Make(CWSCtrl sender, int kind, int value1 = 0, int value2 = 0);

protected:
    void Deliver(CWSkinEvent& listener, const CWSCtrl& sender, int kind, int value1) override;

private:
    int m_value2 = 0;
};
