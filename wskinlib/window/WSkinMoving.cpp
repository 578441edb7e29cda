#include "wskinlib/WSkinMoving.h"

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

void CWSkinWndMoveSys::SetOwner(IWSkin* owner) {
    _SetObj(m_owner, owner);
}

LRESULT CWSkinWndMoveSys::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (!m_owner || !m_owner->GetSkinEvent()->OnSkinCanMove(m_owner.Get()) || !m_owner)
        return 0;

    if (message == WM_NCLBUTTONDOWN) {
        handled = 1;
        return RunMoveLoop(wParam, lParam);
    }
    if (message == WM_LBUTTONDOWN && m_owner->GetCtrlCapture().IsNull()) {
        handled = 1;
        m_owner->GetWnd().PostMessageW(WM_NCLBUTTONDOWN, HTCAPTION, lParam);
    }
    return 1;
}

LRESULT CWSkinWndMoveSys::RunMoveLoop(WPARAM wParam, LPARAM lParam) {
    WLPoint cursor;
    ::GetCursorPos(&cursor);
    const WLRect window = m_owner->GetWnd().GetWindowRect();
    const wnd_lib::WLScopedSet grab(m_grab, {cursor.x - window.left, cursor.y - window.top});
    const wnd_lib::WLScopedSet moving(m_moving, true);

    if (const HWND redirect = m_owner->GetSkinEvent()->GetSkinRedirectWnd())
        return ::SendMessageW(redirect, WM_NCLBUTTONDOWN, wParam, lParam);
    return m_owner ? m_owner->CallHookProc(WM_NCLBUTTONDOWN, wParam, lParam) : 0;
}
