#include "popup/WSkinInfoTip.h"

#include "tavlon/imlog.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kHideCheckMs = 50;

}  // namespace

void CWSkinInfoTipObj::ShowInfoTip(HWND owner, const RECT* ctrlRect, CWSCtrl ctrl) {
    if (_IsNull() || !ctrlRect)
        return;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    m_ctrlRect = *ctrlRect;
    m_ctrl = std::move(ctrl);
    m_owner.Attach(owner);
    HideInfoTip();
    if (!m_tip.CreateW(WS_EX_TOOLWINDOW, L"CWSkinInfoBtnTip", L"", WS_POPUP, nullptr, ::GetDesktopWindow())) {
        IM_LOG_FAILED(
            "!m_tip.CreateW( WS_EX_TOOLWINDOW , L\"CWSkinInfoBtnTip\" , L\"\" , WS_POPUP , NULL , ::GetDesktopWindow() "
            ", NULL , (HINSTANCE)GetCurrentProcess() , 0 )");
        return;
    }

    const WLSize size = m_tip.GetWindowRect().Size();
    WLPoint place((m_ctrlRect.left + m_ctrlRect.right) / 2 + GetArrowOffset() - size.cx,
                  GetTipAbove() == 1 ? m_ctrlRect.top - size.cy + m_aboveOffset : m_ctrlRect.bottom);
    m_owner.ClientToScreen(&place);
    m_timer.Start(kHideCheckMs, this);
    m_tip.SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_tip.ShowWindow(SW_SHOWNOACTIVATE);
    m_tip.UpdateWindow();
}

void CWSkinInfoTipObj::HideInfoTip() {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    m_timer.Stop();
    m_tip.DestroyWindow();
}

bool CWSkinInfoTipObj::IsHeldOpenAt(POINT cursor) {
    const HWND under = ::WindowFromPoint(cursor);
    if ((under != m_owner.m_hWnd && under != m_tip.m_hWnd) || (m_ctrl.IsNotNull() && !m_ctrl->IsVisiblable()))
        return false;

    const bool above = GetTipAbove() == 1;
    const auto holds = [&](const WLRect& rect) {
        return rect.PtInRect(cursor) ||
               rect.Deflate(0, above ? 0 : -m_hoverMargin, 0, above ? -m_hoverMargin : 0).PtInRect(cursor);
    };
    WLRect ctrlRect = m_ctrl.IsNull() ? m_ctrlRect : m_ctrl->GetRect();
    m_owner.ClientToScreen(&ctrlRect);
    return holds(ctrlRect) || (!m_hideOnLeaveCtrl && holds(m_tip.GetWindowRect()));
}

void CWSkinInfoTipObj::OnTimer(WLTimer* timer) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    WLPoint cursor;
    ::GetCursorPos(&cursor);
    if (!m_tip.m_hWnd || !IsHeldOpenAt(cursor))
        HideInfoTip();
}
