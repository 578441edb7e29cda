#include "wskinlib/WSkinSizing.h"

#include <windowsx.h>

#include <algorithm>

#include "window/SizingZone.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinLib.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kTrackingIntervalMs = 10;
constexpr DWORD kThrottleMs = 100;
constexpr int kEdgeWidth = 4;
constexpr int kCornerSize = 8;

// Only one window is sized at a time, so all share the throttle.
DWORD g_lastStepTick = 0;
DWORD g_lastRepaintTick = 0;

WLPoint CursorPos() {
    WLPoint cursor;
    ::GetCursorPos(&cursor);
    return cursor;
}

}  // namespace

CWSkinSizingSysObj::CWSkinSizingSysObj() {
    g_lastStepTick = 0;
}

void CWSkinSizingSysObj::SetOwner(IWSkin* owner) {
    _SetObj(m_owner, owner);
}

void CWSkinSizingSysObj::_Uninit() {
    m_owner = {};
    ResetState();
}

WSKIN_ZONE CWSkinSizingSysObj::CalcState(POINT clientPoint) {
    if (m_rightDrag)
        return WSKIN_ZONE_RIGHT_BOTTOM;
    return m_owner ? FindZone(clientPoint, m_owner->GetWnd().GetClientRect()) : WSKIN_ZONE_NONE;
}

WSKIN_ZONE CWSkinSizingSysObj::CalcStateAtCursor() {
    WLPoint cursor = CursorPos();
    m_owner->GetWnd().ScreenToClient(&cursor);
    return CalcState(cursor);
}

bool CWSkinSizingSysObj::UpdateCursor() {
    const HCURSOR cursor = SizingZone::Of(m_rightDrag ? WSKIN_ZONE_RIGHT_BOTTOM : m_zone).Cursor();
    if (cursor && m_owner)
        m_owner->SetSkinCursor(cursor);
    return cursor != nullptr;
}

bool CWSkinSizingSysObj::IsStepDue(DWORD since) {
    return g_imTime->GetTickCount() - since > kThrottleMs ||
           (m_owner && m_owner->GetSkinEvent()->OnSkinSizingNoDelay());
}

LRESULT CWSkinSizingSysObj::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (!m_owner || m_owner->GetCtrlCapture().IsNotNull() || ::IsZoomed(m_owner->GetWnd()))
        return 0;
    if (!m_owner->GetSkinEvent()->OnSkinCanSize(m_owner.Get()) || !m_owner)
        return 0;
    const bool redirected = m_owner->GetSkinEvent()->GetSkinRedirectWnd() != nullptr;
    if (!m_owner)
        return 0;
    if (redirected)
        return Redirect(message, wParam, lParam, handled);

    switch (message) {
    case WM_NCHITTEST:
        return OnHitTest(handled);
    case WM_SETCURSOR:
        return UpdateCursor() ? handled = 1 : 0;
    case WM_NCLBUTTONDOWN:
        RunSizingLoop(wParam, lParam, handled);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, handled);
        break;
    case WM_LBUTTONDOWN:
        if (m_zone != WSKIN_ZONE_NONE) {
            m_owner->GetWnd().PostMessageW(WM_NCLBUTTONDOWN, SizingZone::Of(m_zone).hitCode, lParam);
            handled = 1;
        }
        break;
    case WM_RBUTTONDOWN:
        handled = 1;
        BeginRightDrag();
        break;
    case WM_RBUTTONUP:
        EndRightDrag(handled);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CWSkinSizingSysObj::Redirect(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    switch (message) {
    case WM_NCHITTEST:
        if (CalcStateAtCursor() != WSKIN_ZONE_NONE) {
            handled = 1;
            return HTTRANSPARENT;  // the border belongs to the window below
        }
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
        break;
    default:
        return 0;
    }

    IWSkin* other = m_owner ? m_owner->GetSkinEvent()->GetSkinRedirectSkin() : nullptr;
    if (!other || other == m_owner.Get())
        return 0;
    const WLHeld<CImObT<CWSkinSizingSysObj>> sizing(other->GetSizeProc());
    return sizing->ProcessMessage(message, wParam, lParam, handled);
}

LRESULT CWSkinSizingSysObj::OnHitTest(int& handled) {
    m_zone = CalcStateAtCursor();
    UpdateCursor();
    if (m_rightDrag)
        return 0;
    handled = m_zone != WSKIN_ZONE_NONE;
    return SizingZone::Of(m_zone).hitCode;
}

void CWSkinSizingSysObj::RunSizingLoop(WPARAM hitCode, LPARAM lParam, int& handled) {
    handled = hitCode >= HTLEFT && hitCode <= HTBOTTOMRIGHT;
    if (!handled)
        return;

    {
        const wnd_lib::WLScopedSet inLoop(m_inSystemLoop, true);
        m_owner->GetWnd().SendMessageW(WM_SYSCOMMAND, SC_SIZE + WMSZ_LEFT + (hitCode - HTLEFT), lParam);
    }
    if (m_owner && m_owner->IsCreate())
        m_owner->GetSkinEvent()->OnSkinSizingEnd();
}

void CWSkinSizingSysObj::OnMouseMove(WPARAM keys, POINT point, int& handled) {
    if (::GetActiveWindow() == m_owner->GetWnd() && (keys & (MK_LBUTTON | MK_RBUTTON)) && m_start &&
        m_zone != WSKIN_ZONE_NONE) {
        handled = 1;
        UpdateCursor();
        if (IsStepDue(g_lastStepTick))
            UpdateWndSize(FALSE);
        return;
    }
    m_rightDrag = false;
    m_zone = CalcState(point);
    handled = UpdateCursor();
}

void CWSkinSizingSysObj::BeginRightDrag() {
    m_owner->SetWndCapture();
    m_start = CursorPos();
    m_timer.Stop();
    if (m_owner)
        m_owner->GetWnd().SetActiveWindow();
    if (!m_owner)
        return;

    m_timer.Start(kTrackingIntervalMs, this);
    UpdateCursor();
    m_zone = WSKIN_ZONE_RIGHT_BOTTOM;
    m_rightDrag = true;
    m_cursorClip.emplace();
}

void CWSkinSizingSysObj::EndRightDrag(int& handled) {
    m_cursorClip.reset();
    if (!m_rightDrag)
        return;
    if (m_start) {
        handled = 1;
        UpdateWndSize(FALSE);
    }
    ResetState();
}

void CWSkinSizingSysObj::UpdateWndSize(BOOL fixed) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (!m_owner)
        return;

    const WLWndBase wnd = m_owner->GetWnd();
    const SizingZone& zone = SizingZone::Of(m_zone);
    const WLRect before = wnd.GetWindowRect();
    WLRect rect = before;
    if (!fixed && m_start)
        zone.Drag(rect, *m_start, CursorPos());
    AdjustSizeRect(rect, fixed);
    if (rect == before)
        return;

    if (!fixed && m_start)
        zone.Follow(*m_start, before, rect);
    g_lastStepTick = g_imTime->GetTickCount();
    wnd.MoveWindow(rect);
    if (IsStepDue(g_lastRepaintTick)) {
        g_lastRepaintTick = g_imTime->GetTickCount();
        wnd.UpdateWindow();
    }
}

void CWSkinSizingSysObj::OnTimer(WLTimer* timer) {
    if (!m_timer.IsTimer(timer))
        return;
    const bool held = ::GetKeyState(m_rightDrag ? VK_RBUTTON : VK_LBUTTON) < 0;
    if (held && m_start && m_zone != WSKIN_ZONE_NONE && m_owner && m_owner->IsCreate() &&
        ::GetActiveWindow() == m_owner->GetWnd())
        UpdateWndSize(FALSE);
    else
        ResetState();
}

void CWSkinSizingSysObj::ResetState() {
    const CWSkinGuard owner(m_owner);
    const bool wasTracking = m_timer.IsRunning();
    m_zone = WSKIN_ZONE_NONE;
    m_rightDrag = false;
    m_start.reset();
    m_timer.Stop();
    m_cursorClip.reset();

    if (owner)
        owner->ReleaseWndCapture();
    if (owner && wasTracking)
        owner->GetSkinEvent()->OnSkinSizingEnd();
}

bool CWSkinStdSysSizing::IsInZone(WSKIN_ZONE zone, POINT point, const RECT& rect) {
    return SizingZone::Of(zone).Contains(point, rect, kEdgeWidth, kCornerSize);
}

void CWSkinStdSysSizing::SetMinSize(int cx, int cy, BOOL apply) {
    _SetObj(m_minSize, SIZE{cx, cy});
    if (!apply || !m_owner)
        return;

    const WLSize size = m_owner->GetWnd().GetWindowRect().Size();
    if (size.cx < cx || size.cy < cy) {
        m_owner->GetWnd().SetWindowPos(nullptr, 0, 0, std::max<int>(size.cx, cx), std::max<int>(size.cy, cy),
                                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CWSkinStdSysSizing::AdjustSizeRect(RECT& rect, BOOL fixed) {
    SIZE maximum = {};
    g_skinLib->GetMaxTrackSize(&maximum);
    // The host's limit can only raise the system's.
    maximum = {std::max<LONG>(maximum.cx, ::GetSystemMetrics(SM_CXMAXTRACK)),
               std::max<LONG>(maximum.cy, ::GetSystemMetrics(SM_CYMAXTRACK))};
    SizingZone::Of(fixed ? WSKIN_ZONE_RIGHT_BOTTOM : m_zone).Clamp(rect, m_minSize, maximum);
}
