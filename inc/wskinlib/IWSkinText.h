#pragma once

#include "wskinlib/WSCtrl.h"

class IWSkinText : public IWSkinCtrlBase {
    IM_INTERFACE(IWSkinText, "KELDRA")

    /// The control that the caption belongs to.
    virtual void SetCtrl(CWSCtrl ctrl) {}
};
