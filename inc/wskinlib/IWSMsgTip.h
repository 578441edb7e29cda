#pragma once

#include "wskinlib/WSkinDef.h"

/// Where a message tip goes. Without any of the first six it is centred on its window; with one, each axis is centred
/// on the given point unless an edge is named.
enum WSMSGTIP_FLAGS : BYTE {
    WSMSGTIP_HCENTER = 0x01,
    WSMSGTIP_LEFT = 0x02,
    WSMSGTIP_RIGHT = 0x04,
    WSMSGTIP_VCENTER = 0x08,
    WSMSGTIP_TOP = 0x10,
    WSMSGTIP_BOTTOM = 0x20,
    WSMSGTIP_MULTILINE = 0x40,
};

/// The process's one notification bubble. It fades in, stands for three seconds and fades out; a key press or a change
/// of focus closes it earlier.
class IWSMsgTipLib {
public:
    /// Replaces the current tip, from the message loop. `point` is on the screen and may be null. Answers 0.
    virtual int ShowTip(HWND parent, const wchar_t* text, BYTE flags, const POINT* point) = 0;
    virtual int IsTipShown() = 0;
    virtual void CloseTip() = 0;
    virtual int IsTipWnd(HWND wnd) = 0;
    /// Whether a tip is shown for that window.
    virtual int IsTipOfWnd(HWND wnd) = 0;
    /// Destroys the service's hidden window; the next tip makes it again.
    virtual void DestroyMgrWnd() = 0;

protected:
    ~IWSMsgTipLib() = default;
};

extern QUILLET_API IWSMsgTipLib* g_tipLib;
