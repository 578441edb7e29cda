#pragma once

#include "wskinlib/IWSkinCtrl.h"

/// Lets go of a button that reports to `listener`: a host's reference may keep the button alive for longer.
inline void DropPartButton(CWSCtrl& btn, const CWSkinEvent* listener) {
    if (btn->GetSkinEvent() == listener)
        btn->SetSkinEvent(nullptr);
    btn.Clear();
}
