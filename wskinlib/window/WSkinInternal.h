#pragma once

#include <vector>

#include "tavlon/wlfaultundo.h"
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
    /// A release ends the capture, whichever button it lets go of.
    bool IsRelease() const { return id == WM_LBUTTONUP || id == WM_RBUTTONUP || id == WM_MBUTTONUP; }
    wnd_lib::WLPoint Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

/// Sees a release through the window. When no control's handler saw it through, because a listener or a behaviour
/// took it, the control that held the capture could not take it (disabled or hidden meanwhile), or a fault cut its
/// handling short, the press ends all the same as the scope ends: the capture goes, and the control that held it is
/// reset, or every control when none held it, since any of them may be drawn pressed. Only for a local.
class CWSkinObj::ReleaseScope {
public:
    explicit ReleaseScope(CWSkinObj& skin) : m_skin(&skin), m_alive(&skin), m_heardBefore(skin.m_releasesHeard) {}
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;

private:
    CWSkinObj* m_skin;
    CWSkinRef m_alive;
    unsigned m_heardBefore;
    wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<ReleaseScope>, this};
};

/// Whether a call out has left the skin object alive and on a window.
inline bool IsLive(const CWSkinRef& skin) {
    return skin && skin->IsCreate();
}

/// The child windows of `wnd` at every depth.
std::vector<HWND> GetDescendants(HWND wnd);

/// Logs what a thumbnail operation answered, unless that is success or "no service".
void LogThumbnailResult(const char* operation, int result);
