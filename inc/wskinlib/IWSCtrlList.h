#pragma once

#include "wskinlib/WSCtrl.h"

class IWSCtrlList : public IWSkinCtrlBase {
    IM_NULL(IWSCtrlList)
};
