#include "window/WSkinInternal.h"
#include "wskinlib/IWSMenu.h"

namespace {

constexpr unsigned kFocusCheckIntervalMs = 100;

void NotifyFocusLoss(const CWSCtrl& from, const CWSCtrl& to) {
    if (from.IsNotNull())
        from->GetSkinEvent()->OnSkinCtrlKillFocus(CWSCtrlLent(from));
    if (from.IsNotNull())
        from->GetSkinEvent()->OnSkinCtrlFocusChange(CWSCtrlLent(from), CWSCtrlLent(to));
}

bool IsSelfOrAncestor(HWND candidate, HWND wnd) {
    while (wnd && wnd != candidate)
        wnd = ::GetParent(wnd);
    return wnd != nullptr;
}

}  // namespace

void CWSkinObj::SetCtrlFocus(CWSCtrl target) {
    // The argument lives in the caller's frame, which a fault in a listener may cut short: this frame takes it.
    const CWSCtrlGuard ctrl(std::exchange(target, {}));
    if (ctrl == m_focus)
        return;

    // A listener that removes the old control or moves the focus comes back here, and is not to hear the same again.
    if (const CWSCtrlGuard old(m_focus); old.IsNotNull() && old != m_losingFocus) {
        const CWSkinGuard self(this);
        {
            const wnd_lib::WLScopedSet<CWSCtrl, CWSkinRef> losing(m_losingFocus, old, self);
            old->OnKillFocus();
            NotifyFocusLoss(old, ctrl);
        }
        if (!self)
            return;
        if (m_focus.IsNotNull() && m_focus != old)
            return;  // the listener's choice stands
    }

    m_focus = ctrl;
    if (ctrl.IsNull())
        return;
    const CWSkinGuard self(this);
    ctrl->GetSkinEvent()->OnSkinCtrlSetFocus(CWSCtrlLent(ctrl));
    if (self && m_focus == ctrl)
        ctrl->OnSetFocus();
}

int CWSkinObj::HasFocus() {
    if (!IsCreate())
        return 0;
    HWND wnd = m_hWnd;
    if (GetSkinEvent()->OnSkinHasFocus(this))
        return 1;
    HWND focus = ::GetFocus();
    return focus && (focus == wnd || (g_menuLib->IsMenuOwner(wnd) && g_menuLib->IsMenuWnd(focus)));
}

void CWSkinObj::OnSetFocus() {
    if (!IsCreate())
        return;
    const CWSkinGuard self(this);
    GetSkinEvent()->OnSkinSetFocus(this);
    if (!IsLive(self))
        return;

    const CWSCtrlGuard focus(m_focus);
    if (focus.IsNull()) {
        GetSkinEvent()->OnSkinSetFocusNoCtrl(this);
        return;
    }
    focus->OnSetFocus();
    if (focus.IsNotNull())
        focus->GetSkinEvent()->OnSkinCtrlSetFocus(CWSCtrlLent(focus));
}

void CWSkinObj::DoKillFocus() {
    const CWSkinGuard self(this);
    const bool stillFocused = HasFocus() == 1;
    if (!IsLive(self))
        return;

    if (stillFocused && ::GetFocus() != m_hWnd)
        m_focusTimer.Start(kFocusCheckIntervalMs, this);
    else
        m_focusTimer.Stop();
    if (!stillFocused)
        OnKillFocus();
}

void CWSkinObj::OnKillFocus() {
    if (!IsCreate())
        return;
    const CWSkinGuard self(this);
    GetSkinEvent()->OnSkinKillFocus(this);
    if (!IsLive(self))
        return;

    const CWSCtrlGuard focus(m_focus);
    if (focus.IsNull()) {
        GetSkinEvent()->OnSkinKillFocusNoCtrl(this);
        return;
    }
    NotifyFocusLoss(focus, {});
    focus->OnKillFocus();

    // The control keeps its place while the focus is elsewhere, unless a child window has taken it: then it loses that
    // too, and hears of its loss a second time.
    HWND taker = ::GetFocus();
    if (IsLive(self) && !g_menuLib->IsMenuWnd(taker) && IsSelfOrAncestor(m_hWnd, taker))
        SetCtrlFocus({});
}
