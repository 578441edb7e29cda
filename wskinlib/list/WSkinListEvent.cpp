#include "wskinlib/WSkinListEvent.h"

CImObj CWSkinListEvent::Make(CWSCtrl sender, int kind, int value1, int value2) {
    const CImObT<CWSkinListEvent> event = MakeEvent<CWSkinListEvent>(std::move(sender), kind, value1);
    event->_SetObj(event->m_value2, value2);
    return event;
}

void CWSkinListEvent::Deliver(CWSkinEvent& listener, const CWSCtrl& sender, int kind, int value1) {
    switch (kind) {
    case kClickDown:
        return listener.OnListClickItemDown(CWSCtrlLent(sender), value1);
    case kClickUp:
        return listener.OnListClickItemUp(CWSCtrlLent(sender), value1);
    case kDblClick:
        return listener.OnListDblClickItem(CWSCtrlLent(sender), value1);
    case kRClickDown:
        return listener.OnListRClickItemDown(CWSCtrlLent(sender), value1);
    case kRClickUp:
        return listener.OnListRClickItemUp(CWSCtrlLent(sender), value1);
    case kRDblClick:
        return listener.OnListRDblClickItem(CWSCtrlLent(sender), value1);
    case kMClickDown:
        return listener.OnListMClickItemDown(CWSCtrlLent(sender), value1);
    case kMClickUp:
        return listener.OnListMClickItemUp(CWSCtrlLent(sender), value1);
    case kSelChange:
        return listener.OnListSelChange(CWSCtrlLent(sender));
    case kTopMostClick:
        return listener.OnBtnTopMostClickDown(CWSCtrlLent(sender), value1, m_value2);
    case kTopClick:
        return listener.OnBtnTopClickDown(CWSCtrlLent(sender), value1, m_value2);
    case kBottomMostClick:
        return listener.OnBtnBottomMostClickDown(CWSCtrlLent(sender), value1, m_value2);
    case kBottomClick:
        return listener.OnBtnBottomClickDown(CWSCtrlLent(sender), value1, m_value2);
    default:
        return;
    }
}
