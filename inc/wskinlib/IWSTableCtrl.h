#pragma once

#include "wskinlib/WSCtrl.h"

class IWSTableCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSTableCtrl)
};
