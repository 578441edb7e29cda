#include "wskinlib/WSkinCtrlWnd.h"

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

void CWSkinCtrl::ShowCtrlWnd(int show) {
    const CWSCtrlGuard self(this);
    if (const WLWndBase wnd(GetCtrlWnd()); wnd && GetOwner()) {
        if (show == 1 && !QueryWndCtrl()->IsAutoShowWnd())
            return;
        if (show == 1 && !IsVisiblable())
            show = 0;
        wnd.ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
    }
    if (self.IsNotNull())
        m_children->ShowCtrlWnd(show);
}

void CWSkinCtrl::FixWndCtrlRgn() {
    const WLWndBase wnd(GetCtrlWnd());
    if (!wnd || !GetOwner())
        return;

    const CWSCtrlGuard self(this);
    WLRect wndRect;
    const int given = GetOwner()->GetSkinEvent()->OnFixWndCtrlRgn(CWSCtrlLent(self), &wndRect);
    if (!self->GetOwner())
        return;
    if (!given) {
        wndRect = wnd.GetWindowRect();
        GetOwner()->GetWnd().ScreenToClient(&wndRect);
    }

    WLRect clip = wndRect;
    int visible = GetVisible();
    for (CWSCtrl ctrl = self; ctrl.IsNotNull() && visible == 1; ctrl = ctrl->GetParent()) {
        clip = clip.Intersect(ctrl->GetRect());
        visible = ctrl->GetVisible();
    }
    const bool shown = visible && clip.Width() != 0 && clip.Height() != 0;
    clip = clip.Offset(-wndRect.left, -wndRect.top);
    if (WLRect* last = GetLastCtrlWndRgn())
        *last = clip;

    // From here on the hosted window's procedure runs, so the control is not touched again.
    const bool clipped = IsClipWnd() == 1;
    if (shown && !wnd.IsWindowVisible())
        wnd.ShowWindow(SW_SHOW);
    if (clipped) {
        WLRgn region(::CreateRectRgnIndirect(&clip));
        if (::SetWindowRgn(wnd, region, TRUE))
            region.Detach();
    }
    if (!shown)
        wnd.ShowWindow(SW_HIDE);
    else if (clipped)
        wnd.UpdateWindow();
}

void CWSkinCtrlWnd::_OnCtrlRectChange() {
    const WLWndBase wnd(m_wnd);
    if (!wnd)
        return;

    const CWSCtrlGuard self(this);
    WLRect rect = GetRect();
    if (m_wndHeight != -1)
        rect.bottom = rect.top + m_wndHeight;
    wnd.MoveWindow(rect, FALSE);
    wnd.Invalidate();
    if (self.IsNotNull())
        FixWndCtrlRgn();
}

void CWSkinCtrlWnd::SetVisible(int visible) {
    const CWSCtrlGuard self(this);
    CWSkinCtrl::SetVisible(visible);
    if (self.IsNull())
        return;

    if (visible != 1)
        WLWndBase(m_wnd).ShowWindow(SW_HIDE);
    else if (IsAutoShowWnd() == 1 && IsVisiblable())
        WLWndBase(m_wnd).ShowWindow(SW_SHOW);
}

void CWSkinCtrlWnd::SetEnable(int enable) {
    const CWSCtrlGuard self(this);
    CWSkinCtrl::SetEnable(enable);
    WLWndBase(self->GetCtrlWnd()).EnableWindow(enable);
}

void CWSkinCtrlWnd::Destroy() {
    SetCtrlWnd(nullptr);
    CWSkinCtrl::Destroy();
}
