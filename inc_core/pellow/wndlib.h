#pragma once

#include <windows.h>

#include <vector>

#include "pellow/api.h"
#include "pellow/imclipboard.h"
#include "pellow/imcursor.h"
#include "pellow/imshadow.h"
#include "pellow/imwheel.h"
#include "tavlon/wlgeometry.h"

/// The named-window registry: every window object (`CPellow`) that has a window, under the key given to `CreateWnd`.
///
/// Keys may repeat, and an entry does not keep its object alive. Any operation may be called from inside a window's
/// handlers, also while another one is closing windows.
class IPellowMgr {
public:
    /// The window object registered last under the key, or an empty value.
    virtual CImObj GetWnd(const char* key) = 0;
    /// Closes every window under the key.
    virtual void CloseWnd(const char* key) = 0;

    /// The window objects whose key begins with the prefix, oldest first.
    virtual std::vector<CImObj> GetWndsByPrefix(const char* prefix) = 0;
    virtual void CloseWndsByPrefix(const char* prefix) = 0;

protected:
    ~IPellowMgr() = default;
};

/// Which form of a monitor's work area `GetMonitorRect` answers.
enum MONITOR_AREA : int {
    MONITOR_AREA_MAXIMIZED = 0,  ///< relative to the monitor's top-left corner, as WM_GETMINMAXINFO wants it
    MONITOR_AREA_WORK = 1,       ///< in screen coordinates
};

/// The services of the window library; for the user-interface thread only.
class IWndLib {
public:
    virtual IPellowMgr* GetWndMgr() = 0;
    virtual IImMouseWheelMgr* GetMouseWheelMgr() = 0;

    /// The work area of the monitor nearest to a screen point; without a point, of the one that holds the cursor.
    virtual wnd_lib::WLRect GetMonitorRect(const POINT* point, MONITOR_AREA area) = 0;
    /// Non-zero when no part of a top-level window can be on screen: it is hidden, minimised or outside every monitor.
    virtual int IsWndOffScreen(HWND wnd) = 0;

    virtual CImObT<IImShadowWnd> NewShadowWnd() = 0;
    /// With `owned` non-zero the object destroys the cursor on its last release.
    virtual CImObT<IImCursor> NewCursor(HCURSOR cursor, int owned = 0) = 0;
    /// Opens the clipboard on behalf of a window; `IImClipBoard::IsOpen` tells whether that worked.
    virtual CImObT<IImClipBoard> OpenClipBoard(HWND owner) = 0;

protected:
    ~IWndLib() = default;
};

/// Usable at any time, during the static construction and destruction of other modules too.
extern PELLOW_API IWndLib* const g_wndLib;

/// Knows the windows that are in use, so that one which was never given up can be found.
class IWndChecker {
public:
    virtual void AddWnd(HWND wnd) = 0;
    /// Harmless for a window that was not added.
    virtual void RemoveWnd(HWND wnd) = 0;
    virtual int HasWnd(HWND wnd) = 0;

protected:
    ~IWndChecker() = default;
};

PELLOW_API IWndChecker* GetChecker();
