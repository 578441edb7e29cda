// The stages through which every message of a skinned window goes, and the cases that the window handles itself.

#include "pellow/wndlib.h"
#include "window/WSkinInternal.h"
#include "wskinlib/WSkinWin7Dp.h"

using namespace wnd_lib;

namespace {

constexpr LPARAM kKeyRepeatBit = 1 << 30;

bool IsKeyDown(int key) {
    return ::GetKeyState(key) < 0;
}

void TellChildSkinsOfMove(const CWSkinRef& owner, WPARAM wParam, LPARAM windowPos) {
    for (HWND child : GetDescendants(owner->GetWnd())) {
        IWSkin* skin = ::IsWindowVisible(child) ? g_skinLib->GetSkinFromWnd(child) : nullptr;
        if (skin && owner)
            skin->OnSkinOwnerWindowPosChange(owner.Get(), wParam, windowPos);
    }
}

// This calls out: the system finds the window at a point by sending hit tests.
bool IsOverOtherWindow(HWND wnd, UINT message, WPARAM keys, POINT point) {
    if (keys == 0 && (message == WM_MOUSEMOVE || message == WM_MOUSEWHEEL))
        return false;
    if (message != WM_MOUSEWHEEL)
        ::ClientToScreen(wnd, &point);
    HWND under = ::WindowFromPoint(point);
    return under && under != wnd;
}

}  // namespace

LRESULT CWSkinObj::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsCreate())
        return CallHookProc(message, wParam, lParam);

    const CWSkinGuard self(this);
    const WLScopedSet dispatching(m_dispatching, true, self);
    const bool nested = dispatching.Old();
    if (!nested)
        ClearSkinCursor();

    LRESULT result = SkinProcessMessage(message, wParam, lParam);
    if (!self)
        return result;

    int handled = 0;
    const LRESULT replacement = GetSkinEvent()->OnSkinUnhandledMessage(this, message, wParam, lParam, handled);
    if (handled == 1)
        result = replacement;
    else if (self && Qo_GetWin7Dp()->IsThumbnailMessage(message, wParam, lParam, 0))
        AnswerThumbnailRequest({message, wParam, lParam});
    else if (self && message == kPaintIntoCaptureMessage)
        PaintIntoCapture(lParam);
    if (!self || nested)
        return result;

    m_dispatching = false;
    if (m_pendingCursor) {
        m_cursor = *m_pendingCursor;
        ::SetCursor(m_cursor);
    }
    ClearSkinCursor();
    return result;
}

LRESULT CWSkinObj::SkinProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsCreate())
        return CallHookProc(message, wParam, lParam);

    const Message whole = {message, wParam, lParam};
    const CWSkinGuard self(this);
    // Before anybody hears of it: a listener that takes the message must not keep the press alive.
    EndLostPress(whole);
    if (!IsLive(self))
        return 0;
    if (!whole.IsRelease())
        return RunStages(whole);
    const ReleaseScope release(*this);
    return RunStages(whole);
}

LRESULT CWSkinObj::RunStages(const Message& message) {
    static constexpr Answer (CWSkinObj::* kStages[])(const Message&) = {
        &CWSkinObj::HandleBeforeListener, &CWSkinObj::OfferToListener,     &CWSkinObj::HandleBeforeControls,
        &CWSkinObj::RouteToControls,      &CWSkinObj::HandleAfterControls,
    };
    const CWSkinGuard self(this);
    for (const auto stage : kStages) {
        if (const Answer answer = (this->*stage)(message))
            return *answer;
        if (!IsLive(self))
            return 0;
    }
    return PassOn(message);
}

LRESULT CWSkinObj::CallHookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return WLWndHook::ProcessMessage(message, wParam, lParam);
}

LRESULT CWSkinObj::PassOn(const Message& message) {
    return CallHookProc(message.id, message.wParam, message.lParam);
}

LRESULT CWSkinObj::DefWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return (m_unicode == 1 ? ::DefWindowProcW : ::DefWindowProcA)(m_hWnd, message, wParam, lParam);
}

CWSkinObj::Answer CWSkinObj::HandleBeforeListener(const Message& message) {
    switch (message.id) {
    case WM_HELP:
        return 0;
    case WM_PAINT:
        return OnPaint(message.wParam, message.lParam);
    case WM_NCACTIVATE:
    case WM_NCPAINT:
    case WM_NCCALCSIZE:
        return HandleFrameMessage(message);
    case WM_KEYDOWN:
        return HandleCloseKey(message);
    case WM_CLOSE:
    case WM_SIZE:
    case WM_MOVE:
        ClosePopups();
        return {};
    case WM_SHOWWINDOW:
        if (!message.wParam)
            ClosePopups();
        return {};
    default:
        return message.IsPress() ? ClosePopupsOnPress(message) : Answer();
    }
}

// A window has a sizing frame only so that the system will size it: the frame takes no room and is never drawn.
CWSkinObj::Answer CWSkinObj::HandleFrameMessage(const Message& message) {
    if (HasThickFrame(m_hWnd) && !::IsIconic(m_hWnd))
        return message.id == WM_NCACTIVATE && !message.wParam;
    return message.id == WM_NCACTIVATE ? CallHookProc(WM_NCACTIVATE, TRUE, message.lParam) : PassOn(message);
}

CWSkinObj::Answer CWSkinObj::HandleCloseKey(const Message& message) {
    // The keys stay with the window while a combo box's list is open: the list takes the Esc, as a menu does.
    if (message.wParam == VK_ESCAPE && CloseComboBoxList())
        return 0;
    if (message.wParam == VK_ESCAPE && !(message.lParam & kKeyRepeatBit) && GetCloseOnEsc() == 1) {
        const CWSkinGuard self(this);
        int close = 1;
        GetSkinEvent()->OnSkinCloseByKey(this, close);
        return self && close == 1 ? PostMessageW(WM_CLOSE) : 0;
    }
    if (message.wParam == 'W' && IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_MENU) &&
        GetCloseOnCtrlW())
        return PostMessageW(WM_CLOSE);
    return {};
}

CWSkinObj::Answer CWSkinObj::OfferToListener(const Message& message) {
    int handled = 0;
    const LRESULT result =
        GetSkinEvent()->OnSkinPreProcessMessage(this, message.id, message.wParam, message.lParam, handled);
    return handled == 1 ? result : Answer();
}

CWSkinObj::Answer CWSkinObj::HandleBeforeControls(const Message& message) {
    const CWSkinGuard self(this);
    // Past the window's edge the pointer is over the desktop, which is another window too; a drag that a control holds
    // goes on there all the same.
    if (message.IsMouse() && !IsHeldByCapture(message) &&
        IsOverOtherWindow(m_hWnd, message.id, message.wParam, message.Point()) && self) {
        ResetCtrlState();
        if (self)
            EndCapture();
        if (self)
            ResetBehaviours();
        return self ? PassOn(message) : 0;
    }

    switch (message.id) {
    case WM_ACTIVATE:
        // Silently: the control has heard that the focus left the window, and is not to get it back.
        if (message.wParam == WA_CLICKACTIVE && GetBGAcceptFocus() == 1 && m_focus.IsNotNull()) {
            const CWSCtrl clicked = FindCtrlAtCursor();
            if (self && clicked != m_focus)
                m_focus.Clear();
        }
        return {};
    case WM_SYSCOMMAND:
        return HandleSysCommand(message.wParam);
    case WM_WINDOWPOSCHANGED:
        TellChildSkinsOfMove(self, message.wParam, message.lParam);
        return {};
    default:
        return {};
    }
}

// The low bits are not masked: a command that carries any comes from a hit test, and is left to the system.
CWSkinObj::Answer CWSkinObj::HandleSysCommand(WPARAM command) {
    switch (command) {
    case SC_CLOSE:
        return GetCloseOnAltF4() ? PostMessageW(WM_CLOSE) : 0;
    case SC_RESTORE:
        if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd))
            ShowWindow(SW_RESTORE);
        return 0;
    case SC_MINIMIZE:
        ShowWindow(SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(SW_MAXIMIZE);
        return 0;
    default:
        return {};
    }
}

CWSkinObj::Answer CWSkinObj::HandleAfterControls(const Message& message) {
    const auto [id, wParam, lParam] = message;
    switch (id) {
    case WM_DESTROY:
        return OnDestroy(wParam, lParam);
    case WM_SIZE:
        return OnSize(wParam, lParam);
    case WM_ACTIVATE:
        if (wParam == WA_INACTIVE) {
            const CWSkinGuard self(this);
            ResetCtrlState();
            if (self)
                ResetBehaviours();
        }
        return {};
    case WM_SETFOCUS:
        m_focusTimer.Stop();
        OnSetFocus();
        return 0;
    case WM_KILLFOCUS:
        DoKillFocus();
        return {};
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SHOWWINDOW:
        ResetCtrlState();
        return {};
    case WM_SETCURSOR:
        if (!m_cursor)
            return {};
        SetSkinCursor(m_cursor);
        return IsDefSetCursor() && HIWORD(lParam) != WM_MOUSEMOVE ? DefWndProc(id, wParam, lParam) : TRUE;
    case WM_GETMINMAXINFO:
        if (lParam)
            FillMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_INPUTLANGCHANGEREQUEST:
        return m_focus.IsNotNull() && !m_focus->IsAcceptLangChange() ? PassOn(message) : DefWndProc(id, wParam, lParam);
    case WM_NCHITTEST:
        return m_transparent == 1 ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(wParam, lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(wParam, lParam);
    case WM_LBUTTONDBLCLK:
        OnBackgroundDblClk(message.Point());
        return {};
    case WM_SETTEXT:
    case WM_GETTEXT:
        return m_unicode == 1 ? DefWndProc(id, wParam, lParam) : Answer();
    default:
        return {};
    }
}

void CWSkinObj::FillMinMaxInfo(MINMAXINFO& info) {
    const WLRect rect = GetWindowRect();
    const POINT center = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const WLRect area = g_wndLib->GetMonitorRect(&center, MONITOR_AREA_MAXIMIZED);
    info.ptMaxPosition = area.TopLeft();
    info.ptMaxSize = {area.Width(), area.Height()};

    if (const CImObT<CWSkinSizing> sizing = GetSizeProc(); sizing.IsNotNull()) {
        WLSize minimum;
        sizing->GetMinSize(minimum);
        info.ptMinTrackSize = {minimum.cx, minimum.cy};
    }
}

void CWSkinObj::ResetBehaviours() {
    const WLHeld<CImObT<CWSkinSizing>> sizing(GetSizeProc());
    const WLHeld<CImObT<CWSkinMoving>> moving(GetMoveProc());
    moving->ResetState();
    sizing->ResetState();
}

LRESULT CWSkinObj::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    return IsCreate() ? CallHookProc(WM_LBUTTONDOWN, wParam, lParam) : 0;
}

LRESULT CWSkinObj::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    return IsCreate() ? CallHookProc(WM_LBUTTONUP, wParam, lParam) : 0;
}

LRESULT CWSkinObj::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    return IsCreate() ? CallHookProc(WM_MOUSEMOVE, wParam, lParam) : 0;
}

LRESULT CWSkinObj::OnSize(WPARAM wParam, LPARAM lParam) {
    if (!IsCreate())
        return 0;

    const CWSkinGuard self(this);
    WLSize size(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (m_cache.IsNotNull() && WLSize(m_cache->GetWidth(), m_cache->GetHeight()) != GetClientRect().Size()) {
        ClearBgDC();
        Invalidate();
    }

    if (wParam == SIZE_MAXIMIZED && !GetSkinEvent()->GetSkinRedirectWnd() && self) {
        OnMaximized();
    } else if (wParam == SIZE_RESTORED && !GetSkinEvent()->GetSkinRedirectWnd() && self) {
        OnRestored();
        if (self && m_sizing.IsNotNull()) {
            const WLHeld<CImObT<CWSkinSizing>> sizing(m_sizing);
            sizing->UpdateWndSize(TRUE);
            size = self ? GetWindowRect().Size() : WLSize();
        }
    }
    if (self && ::GetCapture() != m_hWnd)
        ResetCtrlState();

    if (self && wParam != SIZE_MINIMIZED && size.cx > 0 && size.cy > 0) {
        const CWSCtrlGuard root(m_root);
        root->SetPos(0, 0, 0);
        root->SetSize(size.cx, size.cy, 1);
        if (self)
            ChangeWindowRgn(0, 0, 0);
        if (self)
            Invalidate();
    }
    return self ? CallHookProc(WM_SIZE, wParam, lParam) : 0;
}
