#pragma once

#include "wskinlib/WSCtrl.h"

class IWSListCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSListCtrl)
};

class IWSListCtrlEx : public IWSkinCtrlBase {
    IM_NULL(IWSListCtrlEx)
};
