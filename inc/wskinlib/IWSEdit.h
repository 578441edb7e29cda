#pragma once

#include "wskinlib/WSCtrl.h"

class IWSEdit : public IWSkinCtrlBase {
    IM_NULL(IWSEdit)
};
