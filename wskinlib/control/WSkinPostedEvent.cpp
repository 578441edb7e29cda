#include "wskinlib/WSkinPostedEvent.h"

#include "wskinlib/IWSkinCtrl.h"

bool CWSkinPostedEvent::IsWanted(const CWSCtrl& sender, int kind) {
    return sender.IsNotNull() && kind != 0 && sender->GetSkinEvent() != g_skinLib->GetDefSkinEvent();
}

void CWSkinPostedEvent::OnPostEvent(int) {
    const wnd_lib::WLHeld<Data> data(m_data);
    if (_IsNotNull() && data.sender->GetOwner())
        Deliver(*data.sender->GetSkinEvent(), data.sender, data.kind, data.param);
}
