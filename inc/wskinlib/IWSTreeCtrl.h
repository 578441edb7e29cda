#pragma once

#include "wskinlib/WSCtrl.h"

class IWSTreeCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSTreeCtrl)
};
