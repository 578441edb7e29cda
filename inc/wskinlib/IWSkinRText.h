#pragma once

#include "wskinlib/WSCtrl.h"

class IWSkinRText : public IWSkinCtrlBase {
    IM_NULL(IWSkinRText)
};
