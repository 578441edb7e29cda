// The popups that belong to a window: its tooltip, and the menu, drop-down list and message tip opened for it.

#include "window/WSkinInternal.h"
#include "wskinlib/IWSComboBoxEx.h"
#include "wskinlib/IWSComboBoxList.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSMsgTip.h"

using namespace wnd_lib;

namespace {

/// Whether the control is, or lies inside, a combo box whose list is open. That one closes its list itself.
bool IsInOpenComboBox(CWSCtrl ctrl) {
    while (ctrl.IsNotNull() && ctrl->QueryComboBoxEx()->IsNullComboBoxEx())
        ctrl = ctrl->GetParent();
    return ctrl->QueryComboBoxEx()->IsPopComboBoxList();
}

void CloseMenuAndTips(const CWSkinRef& skin) {
    if (skin)
        skin->CloseMenu();
    if (skin)
        skin->CloseMsgTip();
    if (skin)
        skin->CloseToolTip(nullptr);
}

}  // namespace

void CWSkinObj::PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs) {
    PopupToolTipW(source, x, y, g_strHelp->Widen(text).c_str(), delayMs);
}

void CWSkinObj::PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs) {
    if (!IsCreate() || IsMenuOpen() == 1)
        return;
    if (m_toolTip.IsNull())
        m_toolTip = g_toolTipLib->NewToolTipPopup();
    m_toolTip->PopupToolTipW(source, x, y, text, delayMs, nullptr);  // it holds itself while it shows
}

int CWSkinObj::IsMenuOpen() {
    return g_menuLib->IsMenuOwner(m_hWnd);
}

void CWSkinObj::CloseMenu() {
    if (g_menuLib->IsMenuOpen() && g_menuLib->IsMenuOwner(m_hWnd))
        g_menuLib->CloseMenu(0);
}

void CWSkinObj::CloseMsgTip() {
    if (g_tipLib->IsTipShown() && g_tipLib->IsTipOfWnd(m_hWnd))
        g_tipLib->CloseTip();
}

bool CWSkinObj::CloseComboBoxList() {
    if (!g_ComboBoxListLib->IsComboBoxListOpen() || !g_ComboBoxListLib->IsComboBoxListOwnerWnd(m_hWnd))
        return false;
    g_ComboBoxListLib->CloseComboBoxList();
    return true;
}

void CWSkinObj::ClosePopups() {
    const CWSkinGuard self(this);
    CloseComboBoxList();
    CloseMenuAndTips(self);
}

CWSkinObj::Answer CWSkinObj::ClosePopupsOnPress(const Message& message) {
    const CWSkinGuard self(this);
    WLPoint point = message.Point();
    ClientToScreen(&point);
    const bool onMenu = IsMenuOpen() && WLWndBase(g_menuLib->GetMenuWnd()).GetWindowRect().PtInRect(point);

    if (!g_ComboBoxListLib->IsComboBoxListWnd(m_hWnd) && !IsInOpenComboBox(FindCtrlAtCursor()))
        g_ComboBoxListLib->CloseComboBoxList();
    CloseMenuAndTips(self);
    return onMenu ? 0 : Answer();
}
