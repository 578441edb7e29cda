#pragma once

#include <vector>

#include "wskinlib/WSkin.h"

/// Asks a child window to paint itself into the picture that `GetBitmap` is making.
inline constexpr UINT kPaintIntoCaptureMessage = 0x1788;

struct CWSkinObj::Message {
    bool IsMouse() const { return id >= WM_MOUSEFIRST && id <= WM_XBUTTONDBLCLK; }
    bool IsKey() const { return id >= WM_KEYFIRST && id <= WM_UNICHAR; }
    bool IsPress() const {
        return id == WM_LBUTTONDOWN || id == WM_LBUTTONDBLCLK || id == WM_RBUTTONDOWN || id == WM_RBUTTONDBLCLK ||
               id == WM_MBUTTONDOWN || id == WM_MBUTTONDBLCLK;
    }
    wnd_lib::WLPoint Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// Whether a call out has left the skin object alive and on a window.
inline bool IsLive(const CWSkinRef& skin) {
    return skin && skin->IsCreate();
}

/// The child windows of `wnd` at every depth.
std::vector<HWND> GetDescendants(HWND wnd);

/// Logs what a thumbnail operation answered, unless that is success or "no service".
void LogThumbnailResult(const char* operation, int result);
