#pragma once

#include "wskinlib/WSkinDef.h"

/// Shows one short notice at a time in a bubble that fades in and out.
class IWSMsgTipLib {
    IM_NULL(IWSMsgTipLib)

    /// The tip comes from the message loop and replaces any other. `point` is on the screen and may be null. Answers 0.
    virtual int ShowTip(HWND parent, const wchar_t* text, BYTE flags, const POINT* point) { return 0; }
    virtual int IsTipShown() { return 0; }
    virtual void CloseTip() {}
    /// Whether `wnd` is the bubble.
    virtual int IsTipWnd(HWND wnd) { return 0; }
    /// Whether a bubble is showing for that parent.
    virtual int IsTipOfWnd(HWND wnd) { return 0; }
    /// Destroys the hidden window through which tips are made; the next `ShowTip` makes it again.
    virtual void DestroyMgrWnd() {}

protected:
    ~IWSMsgTipLib() = default;
};

extern QUILLET_API IWSMsgTipLib* g_tipLib;
