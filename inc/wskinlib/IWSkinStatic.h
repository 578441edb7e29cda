#pragma once

#include "wskinlib/WSCtrl.h"

/// The borders of a drawer's picture that keep their size when it is stretched.
class IWSkinScale : public IWSkinCtrlBase {
    IM_NULL(IWSkinScale)

    virtual void SetScaleParam(int left, int right, int top, int bottom) {}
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
