// How mouse and keyboard messages reach the controls, and how the mouse capture and the hover state follow.

#include <algorithm>

#include "dastrel/dastrel.h"
#include "pellow/wndlib.h"
#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"
#include "window/WSkinInternal.h"
#include "wskinlib/ImDragMgr.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kCheckMouseIntervalMs = 100;
constexpr WPARAM kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

struct MouseRoute {
    UINT message;
    void (IWSkinCtrl::*handler)(int x, int y, unsigned flags);
};

constexpr MouseRoute kMouseRoutes[] = {
    {WM_MOUSEMOVE, &IWSkinCtrl::OnMouseMove},         {WM_LBUTTONDOWN, &IWSkinCtrl::OnLButtonDown},
    {WM_LBUTTONDBLCLK, &IWSkinCtrl::OnLButtonDblClk}, {WM_RBUTTONDOWN, &IWSkinCtrl::OnRButtonDown},
    {WM_RBUTTONDBLCLK, &IWSkinCtrl::OnRButtonDblClk}, {WM_MBUTTONDOWN, &IWSkinCtrl::OnMButtonDown},
    {WM_MBUTTONDBLCLK, &IWSkinCtrl::OnMButtonDblClk}, {WM_LBUTTONUP, &IWSkinCtrl::OnLButtonUp},
    {WM_RBUTTONUP, &IWSkinCtrl::OnRButtonUp},         {WM_MBUTTONUP, &IWSkinCtrl::OnMButtonUp},
};

const MouseRoute* FindRoute(UINT message) {
    return std::ranges::find(kMouseRoutes, message, &MouseRoute::message);
}

HCURSOR GetArrow() {
    static const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    return arrow;
}

bool TracesPresses() {
    static const bool traces = g_dastrelLib->GetInt("appLog", 0);
    return traces;
}

bool TracesReleases() {
    static const bool traces = g_dastrelLib->GetInt("appLog", 1);
    return traces;
}

/// Takes the behaviour out of its argument, which lives in the caller's frame.
template <class Behaviour>
std::optional<LRESULT> Offer(CImObT<Behaviour> given, UINT message, WPARAM wParam, LPARAM lParam) {
    const WLHeld<CImObT<Behaviour>> behaviour(std::move(given));
    int handled = 0;
    const LRESULT result = behaviour->ProcessMessage(message, wParam, lParam, handled);
    return handled == 1 ? std::optional(result) : std::nullopt;
}

}  // namespace

CWSkinObj::Answer CWSkinObj::RouteToControls(const Message& message) {
    const CWSkinGuard self(this);
    CWSCtrlGuard hit;
    // An untraced release has no hit control: it goes down from the root, and on to the window afterwards.
    if (message.IsPress() && m_root.IsNotNull())
        hit = BeginPress(message);
    else if (message.id == WM_LBUTTONUP && m_param.GetUint() && TracesReleases())
        hit = FindHitCtrl(message);
    if (!IsLive(self))
        return 0;

    if (message.IsMouse() && message.id != WM_MOUSEWHEEL) {
        HCURSOR cursor = m_defCursor->GetCursor();
        SetSkinCursor(cursor ? cursor : GetArrow());
    }
    if (const Answer answer = OfferToBehaviours(message, hit))
        return answer;

    if (m_root.IsNotNull()) {
        if (message.id == WM_MOUSEWHEEL)
            return DeliverWheel(message);
        if (message.IsKey() || message.id == WM_IME_CHAR) {
            if (const Answer answer = DeliverKey(message))
                return answer;
        }
        Deliver(message, hit);
    }
    return hit.IsNotNull() ? 0 : Answer();
}

CWSCtrl CWSkinObj::FindCtrlAtCursor() {
    WLPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return m_root->FindProcessMouseMsgCtrlByXY(point.x, point.y);
}

CWSCtrl CWSkinObj::FindHitCtrl(const Message& message) {
    const unsigned skinType = m_param.GetUint();
    CWSCtrl hit = m_root->FindProcessMouseMsgCtrlByXY(message.Point().x, message.Point().y);
    if (!hit->IsProcessMouseMsg())
        return {};
    if (skinType && (message.IsPress() ? TracesPresses() : TracesReleases())) {
        IM_LOG_INFO("skinprocessmsg msg = %u, skintype = %d__ %s", message.id, static_cast<int>(skinType),
                    g_strHelp->Narrow(hit->GetCtrlName()->View()).c_str());
    }
    return hit;
}

CWSCtrl CWSkinObj::BeginPress(const Message& message) {
    const CWSkinGuard self(this);
    m_toolTip->CloseToolTip(nullptr);
    const CWSCtrlGuard hit(self ? FindHitCtrl(message) : CWSCtrl());
    if (IsLive(self))
        ::BringWindowToTop(m_hWnd);
    if (IsLive(self))
        MoveFocusOnPress(hit);
    return hit;
}

void CWSkinObj::MoveFocusOnPress(const CWSCtrl& hit) {
    if (hit->IsAutoAcceptFocus() == 1 || hit->GetFocusAccept()->IsAutoAcceptFocus() == 1) {
        hit->AutoSetCtrlFocus();
        return;
    }

    const int accept = GetBGAcceptFocus();
    const bool loses = accept == 1 ? !m_focus->GetStrongFocus() : accept == 0 && m_focus->GetWeakFocus();
    if (m_focus.IsNotNull() && loses) {
        const CWSkinGuard self(this);
        SetCtrlFocus({});
        if (self)
            SetFocus();
    }
}

CWSkinObj::Answer CWSkinObj::OfferToBehaviours(const Message& message, const CWSCtrl& hit) {
    const CWSkinGuard self(this);
    const auto [id, wParam, lParam] = message;
    if (hit.IsNull()) {
        int handled = 0;
        const LRESULT result = GetSkinEvent()->OnSkinMouseNoCtrl(this, id, wParam, lParam, handled);
        if (handled == 1)
            return result;
        if (!IsLive(self))
            return 0;
    }

    const bool rightPressOnCtrl = id == WM_RBUTTONDOWN && hit.IsNotNull();
    if (m_sizing.IsNotNull() && !rightPressOnCtrl && m_capture.IsNull() && !::IsZoomed(m_hWnd)) {
        if (const Answer answer = Offer(GetSizeProc(), id, wParam, lParam)) {
            if (self)
                ResetCtrlState();
            return answer;
        }
        if (!IsLive(self))
            return 0;
    }

    if (m_moving.IsNotNull() && hit.IsNull() && !::IsZoomed(m_hWnd)) {
        if (const Answer answer = Offer(GetMoveProc(), id, wParam, lParam))
            return answer;
    }
    return IsLive(self) ? Answer() : 0;
}

CWSkinObj::Answer CWSkinObj::DeliverKey(const Message& message) {
    const CWSCtrlGuard focus(m_focus);
    if (focus.IsNull())
        return PassOn(message);

    const CWSkinGuard self(this);
    int handled = 0;
    const LRESULT result = focus->ProcessMessage(message.id, message.wParam, message.lParam, handled);
    if (handled == 1)
        return result;
    if (!IsLive(self))
        return 0;
    return message.id == WM_IME_CHAR ? PassOn(message) : Answer();
}

CWSkinObj::Answer CWSkinObj::DeliverWheel(const Message& message) {
    const CWSkinGuard self(this);
    const short delta = GET_WHEEL_DELTA_WPARAM(message.wParam);
    const unsigned keys = GET_KEYSTATE_WPARAM(message.wParam);
    WLPoint point = message.Point();
    int handled = 0;
    const LRESULT result = g_wndLib->GetMouseWheelMgr()->Dispatch(m_hWnd, point.x, point.y, delta, keys, handled);
    if (handled == 1)
        return result;
    if (!IsLive(self))
        return 0;

    const CWSCtrlGuard focus(m_focus);
    if (focus.IsNull())
        return PassOn(message);
    ScreenToClient(&point);
    GetSkinEvent()->OnSkinCtrlMouseWheel(CWSCtrlLent(focus), point.x, point.y, delta, keys);
    focus->OnMouseWheel(point.x, point.y, delta, keys);
    return 0;
}

void CWSkinObj::Deliver(const Message& message, CWSCtrl& hit) {
    const CWSCtrlGuard target(m_capture.IsNotNull() ? m_capture : hit.IsNotNull() ? hit : m_root);
    const MouseRoute* route = FindRoute(message.id);
    if (target->CanProcessMsg() != 1 || message.id == WM_SIZE)
        return;
    if (message.IsKey()) {
        hit = m_focus;  // it has had the key, which ends here even when it made no use of it
        return;
    }

    const CWSkinGuard self(this);
    const WLPoint point = message.Point();
    HICON cursor = nullptr;
    if (message.IsMouse() && !g_dragMgr->IsDragging() && target->GetCursor(point.x, point.y, cursor) && self)
        SetSkinCursor(cursor);

    if (route == std::end(kMouseRoutes)) {
        int handled = 0;
        target->ProcessMessage(message.id, message.wParam, message.lParam, handled);
        return;
    }

    (target.GetCtrl()->*route->handler)(point.x, point.y, static_cast<unsigned>(message.wParam));
    if (!IsLive(self))
        return;
    if (!message.IsRelease()) {
        UpdateCapture(message);
        return;
    }
    ++m_releasesHeard;
    EndCapture();
}

bool CWSkinObj::IsHeldByCapture(const Message& message) {
    if (m_capture.IsNull() || !((message.wParam & kButtons) || message.IsRelease()))
        return false;
    // During a drag through the drag manager the window under the pointer has the mouse: it may be the one to drop on.
    return g_dragMgr->GetCurSpace().IsNull();
}

bool CWSkinObj::IsCaptureLost(const Message& message) const {
    switch (message.id) {
    case WM_MOUSEMOVE:
        return !(message.wParam & kButtons);
    case WM_CAPTURECHANGED:
        return !m_releasingCapture && reinterpret_cast<HWND>(message.lParam) != m_hWnd;
    case WM_CANCELMODE:
        return true;
    default:
        return false;
    }
}

void CWSkinObj::EndLostPress(const Message& message) {
    if (m_capture.IsNotNull() && IsCaptureLost(message))
        AbandonPress(m_capture);
}

void CWSkinObj::AbandonPress(CWSCtrl ctrl) {
    const CWSCtrlGuard held(std::move(ctrl));
    m_capture = {};
    const CWSkinGuard self(this);
    ReleaseWndCapture();
    if (self)
        held->ResetState();
}

CWSkinObj::ReleaseScope::~ReleaseScope() {
    CWSkinObj* skin = std::exchange(m_skin, nullptr);  // once, should the reset fault
    if (skin && IsLive(m_alive) && skin->m_releasesHeard == m_heardBefore)
        skin->AbandonPress(skin->m_capture.IsNotNull() ? skin->m_capture : skin->m_root);
}

void CWSkinObj::EndCapture() {
    SetCtrlCapture({});
    ReleaseWndCapture();
}

void CWSkinObj::UpdateCapture(const Message& message) {
    if (m_capture.IsNotNull() && (message.wParam & MK_LBUTTON)) {
        SetWndCapture();
        return;
    }
    const CWSkinGuard self(this);
    ReleaseWndCapture();
    if (self && GetClientRect().PtInRect(message.Point()))
        StartCheckMouseTimer();
}

void CWSkinObj::SetWndCapture() {
    if (IsCreate() && ::GetCapture() != m_hWnd)
        SetCapture();
}

void CWSkinObj::ReleaseWndCapture() {
    if (!m_hWnd || ::GetCapture() != m_hWnd)
        return;
    const CWSkinGuard self(this);
    const WLScopedSet releasing(m_releasingCapture, true, self);
    ::ReleaseCapture();
}

void CWSkinObj::SetSkinCursor(HICON cursor) {
    if (IsCreate())
        m_pendingCursor = cursor;
}

void CWSkinObj::StartCheckMouseTimer() {
    if (!m_mouseTimer.IsRunning())
        m_mouseTimer.Start(kCheckMouseIntervalMs, this);
}

void CWSkinObj::StopCheckMouseTimer() {
    if (!m_mouseTimer.IsRunning())
        return;
    m_mouseTimer.Stop();
    m_root->ResetState();
}

void CWSkinObj::CheckMouse() {
    if (::IsIconic(m_hWnd)) {
        StopCheckMouseTimer();
        return;
    }
    if (m_capture.IsNotNull() && ::GetCapture() == m_hWnd)
        return;

    WLPoint point;
    ::GetCursorPos(&point);
    if (!GetWindowRect().PtInRect(point)) {
        StopCheckMouseTimer();
        return;
    }
    const CWSkinGuard self(this);
    HWND under = ::WindowFromPoint(point);
    if (self && under && under != m_hWnd)
        StopCheckMouseTimer();
}

void CWSkinObj::ResetCtrlState() {
    m_mouseTimer.Stop();
    m_cursor = GetArrow();
    m_root->ResetState();
}
