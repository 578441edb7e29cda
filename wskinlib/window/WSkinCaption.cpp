// What a title bar does for a window: its buttons, the system menu, the closing keys, moving and sizing.

#include <algorithm>

#include "window/WSkinInternal.h"

using namespace wnd_lib;

int CWSkinObj::HasThickFrame(HWND wnd) {
    return (WLWndBase(wnd).GetStyle() & WS_THICKFRAME) != 0;
}

void CWSkinObj::SetCaptionBtn(CaptionRole role, CWSCtrl& given) {
    const CWSCtrlGuard btn(std::exchange(given, {}));
    if (!IsCreate())
        return;

    const CWSkinGuard self(this);
    m_captionBtns[role] = btn;
    if (role == kMaximize || role == kRestore)
        btn->SetVisible((::IsZoomed(m_hWnd) != FALSE) == (role == kRestore));
    else if (role == kTopMost || role == kNotTopMost)
        btn->SetVisible(((GetExStyle() & WS_EX_TOPMOST) != 0) == (role == kNotTopMost));
    if (!IsLive(self))
        return;

    btn->SetSkinEvent(this);
    if (role == kMinimize)
        ModifyStyle(WS_MINIMIZEBOX, btn.IsNotNull() ? WS_MINIMIZEBOX : 0);
}

void CWSkinObj::SwapCaptionBtns(CaptionRole hide, CaptionRole show) {
    if (!IsCreate())
        return;
    const CWSCtrlGuard hidden(m_captionBtns[hide]);
    const CWSCtrlGuard shown(m_captionBtns[show]);
    hidden->SetVisible(0);
    shown->SetVisible(1);
}

void CWSkinObj::ShowFromCaption(int command) {
    HWND own = m_hWnd;
    HWND redirect = GetSkinEvent()->GetSkinRedirectWnd();
    ::ShowWindow(redirect ? redirect : own, command);
}

void CWSkinObj::OnBtnClickUp(CWSCtrl btn) {
    // A null handle would equal every role that has no button.
    if (!IsCreate() || btn.IsNull())
        return;

    const CWSkinGuard self(this);
    const WLWndBase wnd(m_hWnd);
    switch (std::find(m_captionBtns.begin(), m_captionBtns.end(), btn) - m_captionBtns.begin()) {
    case kClose:
        wnd.PostMessageW(WM_CLOSE);
        break;
    case kMinimize:
        ShowFromCaption(SW_MINIMIZE);
        break;
    case kMaximize:
        ShowFromCaption(SW_MAXIMIZE);
        if (self)
            OnMaximized();
        break;
    case kRestore:
        ShowFromCaption(SW_RESTORE);
        if (self)
            OnRestored();
        break;
    case kTopMost:
        SwapCaptionBtns(kTopMost, kNotTopMost);
        wnd.SetWindowPos(HWND_TOPMOST, {}, SWP_NOSIZE | SWP_NOMOVE);
        break;
    case kNotTopMost:
        SwapCaptionBtns(kNotTopMost, kTopMost);
        wnd.SetWindowPos(HWND_NOTOPMOST, {}, SWP_NOSIZE | SWP_NOMOVE);
        break;
    default:
        break;
    }
}

void CWSkinObj::OnBackgroundDblClk(POINT point) {
    const CWSkinGuard self(this);
    if (!GetClientRect().PtInRect(point) || GetSkinEvent()->OnSkinCaptionDblClk() || !self)
        return;
    if (GetMaxBtn()->GetVisible())
        OnBtnClickUp(CWSCtrlLent(GetMaxBtn()));
    else if (GetRstBtn()->GetVisible())
        OnBtnClickUp(CWSCtrlLent(GetRstBtn()));
}

void CWSkinObj::SetSysMenu(int on) {
    if (!IsCreate())
        return;
    if (on == 1) {
        ModifyStyle(0, WS_SYSMENU | (GetMinBtn().IsNotNull() ? WS_MINIMIZEBOX : 0) |
                           (GetMaxBtn().IsNotNull() ? WS_MAXIMIZEBOX : 0));
    } else {
        ModifyStyle(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0);
    }
}

void CWSkinObj::SetCloseKey(CloseKey key, int on) {
    if (IsCreate())
        m_closeKeys = on ? m_closeKeys | key : m_closeKeys & ~key;
}

void CWSkinObj::SetMoveProc(CImObT<CWSkinMoving> moving) {
    if (IsCreate())
        m_moving = std::move(moving);
}

void CWSkinObj::SetSizeProc(CImObT<CWSkinSizing> sizing) {
    if (IsCreate())
        m_sizing = std::move(sizing);
}
