#pragma once

#include "wskinlib/WSCtrl.h"

/// Paints a control on its behalf. One drawer may serve any number of controls.
class IWSkinCtrlDraw : public CImOQuery {
    IM_CLASS(IWSkinCtrlDraw, CImOQuery, "KELDRA")

    /// The control's rectangle is in the coordinates of `dc`.
    virtual void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) {}
};
