#pragma once

#include "wskinlib/WSCtrl.h"

class IWSkinScale : public IWSkinCtrlBase {
    IM_NULL(IWSkinScale)
};

class IWSkinStatic : public IWSkinCtrlBase {
    IM_NULL(IWSkinStatic)
};

class IWSkinStaticColor : public IWSkinCtrlBase {
    IM_NULL(IWSkinStaticColor)
};

class IWSkinSpacing : public IWSkinCtrlBase {
    IM_NULL(IWSkinSpacing)
};

class IWSkinIconStatic : public IWSkinCtrlBase {
    IM_NULL(IWSkinIconStatic)
};

class IWSkinGif : public IWSkinCtrlBase {
    IM_NULL(IWSkinGif)
};

class IWSCtrlGroup : public IWSkinCtrlBase {
    IM_NULL(IWSCtrlGroup)
};
