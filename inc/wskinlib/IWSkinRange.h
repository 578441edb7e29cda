#pragma once

#include "wskinlib/WSCtrl.h"

class IWSkinScrollBar : public IWSkinCtrlBase {
    IM_NULL(IWSkinScrollBar)
};

class IWSkinSpin : public IWSkinCtrlBase {
    IM_NULL(IWSkinSpin)
};

class IWSProgressCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSProgressCtrl)
};

class IWSkinSlider : public IWSkinCtrlBase {
    IM_NULL(IWSkinSlider)
};
