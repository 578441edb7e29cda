#include "wskinlib/WSkinMoving.h"

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

void CWSkinWndMoveSys::SetOwner(IWSkin* owner) {
    _SetObj(m_owner, owner);
}

LRESULT CWSkinWndMoveSys::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    const CImObj keepAlive = _ThisObj();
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
    m_grab = {cursor.x - window.left, cursor.y - window.top};
    m_moving = true;

    LRESULT result = 0;
    if (const HWND redirect = m_owner->GetSkinEvent()->GetSkinRedirectWnd())
        result = ::SendMessageW(redirect, WM_NCLBUTTONDOWN, wParam, lParam);
    else if (m_owner)
        result = m_owner->CallHookProc(WM_NCLBUTTONDOWN, wParam, lParam);

    m_grab = kNoGrab;
    m_moving = false;
    return result;
}
