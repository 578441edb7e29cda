#pragma once

#include "wskinlib/WSCtrl.h"

class IWSComboBoxEx : public IWSkinCtrlBase {
    IM_NULL(IWSComboBoxEx)
};
