#pragma once

#include "wskinlib/WSkinDef.h"

/// Gives a window its shape; see `IWSkin::SetRgnParam`.
class CWSkinRgn : public CImOQuery {
    IM_CLASS(CWSkinRgn, CImOQuery, "RINDAL")

    /// Makes `region` from the background painted in `dc`; answers 0 when it makes none.
    virtual int CreateWndRgn(int width, int height, wnd_lib::WLDC* dc, wnd_lib::WLRgn* region) { return 0; }
    /// The colour that is cut away.
    virtual COLORREF GetTransColor() { return kNoColor; }
    virtual int IsRgnValid() { return 0; }
};
