#pragma once

#include "wskinlib/WSCtrl.h"

class IWSkinBtn : public IWSkinCtrlBase {
    IM_NULL(IWSkinBtn)
};

class IWSkinBtnColor : public IWSkinCtrlBase {
    IM_NULL(IWSkinBtnColor)
};

class IWSkinBtn4State : public IWSkinCtrlBase {
    IM_NULL(IWSkinBtn4State)
};

class IWSStringBtn : public IWSkinCtrlBase {
    IM_NULL(IWSStringBtn)
};

class IWSwitchBtn : public IWSkinCtrlBase {
    IM_NULL(IWSwitchBtn)
};

class IWSkinInfoBtn : public IWSkinCtrlBase {
    IM_NULL(IWSkinInfoBtn)
};

class IWSkinIconBtn : public IWSkinCtrlBase {
    IM_NULL(IWSkinIconBtn)
};

class IWListLabelBtn : public IWSkinCtrlBase {
    IM_NULL(IWListLabelBtn)
};

class IWSkinRadio : public IWSkinCtrlBase {
    IM_NULL(IWSkinRadio)
};
