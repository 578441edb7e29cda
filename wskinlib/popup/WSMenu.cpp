#include "popup/WSMenu.h"

#include <algorithm>

#include "tavlon/imlog.h"
#include "wskinlib/WSkinBtnDraw.h"

namespace {

constexpr unsigned kSubMenuDelayMs = 500;
/// A sub-level stands this far from the row that opens it.
constexpr int kSubMenuDistance = 2;

bool IsItemRow(const CWSCtrl& ctrl) {
    return ctrl->GetId() == kMenuCommandRow || ctrl->GetId() == kMenuSubMenuRow;
}

CImObT<IWSMenuItem> ItemOf(const CWSCtrl& ctrl) {
    return ctrl->GetUserObj();
}

bool IsAvailable(const CImObT<IWSMenuItem>& item) {
    return item.IsNotNull() && !item->IsDisabled() && !item->IsHidden();
}

/// The kind queries cannot tell: a button with another drawer answers them with a drawer that claims to be live.
template <class Drawer>
bool IsDrawnBy(const CWSCtrl& ctrl) {
    IWSkinBtn* btn = ctrl->QueryBtn();
    return CImObT<Drawer>(btn->GetBtnDraw(btn->GetCurBtnDraw())).IsNotNull();
}

bool IsItemLink(const CWSCtrl& ctrl) {
    return IsDrawnBy<CWSkinBtnDrawString>(ctrl) && IsItemRow(ctrl->GetParent());
}

/// Whether `list` holds `items`, the same objects in the same order.
bool Holds(const CImObT<IImList>& list, const ImStlVector& items) {
    POSITION pos = list->GetHeadPosition();
    return list->GetCount() == static_cast<int>(items.size()) &&
           std::ranges::all_of(items, [&](const CImObj& item) { return list->GetNext(pos) == item; });
}

}  // namespace

CWSMenu* CWSMenu::GetChild() const {
    return CWSMenuObj::MenuOf(m_child);
}

CWSMenu* CWSMenu::GetRootMenu() {
    return m_pParent ? m_pParent->GetRootMenu() : this;
}

CWSMenu* CWSMenu::FindChildByWnd(HWND wnd) const {
    CWSMenu* level = GetChild();
    while (level && level->m_hWnd != wnd)
        level = level->GetChild();
    return wnd ? level : nullptr;
}

CWSMenu* CWSMenu::FindParentByWnd(HWND wnd) const {
    CWSMenu* level = m_pParent;
    while (level && level->m_hWnd != wnd)
        level = level->m_pParent;
    return level;
}

LRESULT CWSMenu::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    const bool running = m_itemArea.IsNotNull();
    switch (msg) {
    case WM_CREATE:
        OnCreate();
        return 1;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_ACTIVATE:
        if (!running || LOWORD(wParam) != WA_INACTIVE)
            break;
        OnDeactivate(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(wParam, lParam))
            return 0;
        break;
    case kEndMessage:
        if (running)
            EndMenu(static_cast<int>(wParam));
        return 0;
    default:
        break;
    }
    return WLWnd::ProcessMessage(msg, wParam, lParam);
}

void CWSMenu::OnBtnClickUp(CWSCtrl btn) {
    const bool isLink = IsItemLink(btn);
    const CImObT<IWSMenuItem> item = ItemOf(isLink ? btn->GetParent() : btn);
    if (!IsAvailable(item))
        return;
    if (isLink)
        PostEnd(item->GetLinkId());
    else if (btn->GetId() == kMenuIconButton || item->IsSelectable())
        PostEnd(item->GetId());
}

void CWSMenu::OnInfoTipBtnClickUp(CWSCtrl btn) {
    if (const CImObT<IWSMenuItem> item = ItemOf(btn->GetParent()); item.IsNotNull())
        PostEnd(item->GetInfoTipId());
}

bool CWSMenu::OnKeyDown(WPARAM key, LPARAM lParam) {
    if (key == VK_ESCAPE && !(HIWORD(lParam) & KF_REPEAT)) {
        PostEnd(kNoChoice);  // only with close-on-Esc off: otherwise the skin turns Esc into WM_CLOSE
        return true;
    }
    if (key < 'A' || key > 'Z')
        return false;
    OnMnemonic(static_cast<wchar_t>(key));
    return true;
}

// The rows, not the items: an item that had no row when the level was built, such as one hidden then, stays out of
// reach as it does for the mouse.
void CWSMenu::OnMnemonic(wchar_t letter) {
    const wchar_t mark[] = {L'&', letter, L'\0'};
    for (const CWSCtrl& row : m_itemArea->GetChildren()->Walk()) {
        const wnd_lib::WLHeld<CImObT<IWSMenuItem>> item(ItemOf(row));
        if (!IsItemRow(row) || !IsAvailable(item) || !g_strHelp->Contains(item->GetText()->GetStr(), mark, true))
            continue;
        if (row->GetId() == kMenuCommandRow)
            return PostEnd(item->GetId());
        return OnItemHover(row);
    }
}

void CWSMenu::OnDeactivate(HWND successor) {
    if (m_closing || FindChildByWnd(successor) || GetRootMenu()->IsInfoTipWnd(successor))
        return;
    if (CWSMenu* ancestor = FindParentByWnd(successor); ancestor && ancestor->IsCursorOnItem())
        return;
    PostEnd(kNoChoice);
}

bool CWSMenu::IsCursorOnItem() {
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const CWSCtrl ctrl = m_skin.GetRootCtrl()->FindProcessMouseMsgCtrlByXY(cursor.x, cursor.y);
    return IsItemRow(ctrl) || IsItemLink(ctrl) || IsDrawnBy<CWSkinBtnDraw4State>(ctrl);
}

bool CWSMenu::IsInfoTipWnd(HWND wnd) const {
    if (!wnd)
        return false;
    for (const CWSCtrl& row : m_itemArea->GetChildren()->Walk()) {
        if (ItemOf(row)->GetInfoBtnCtrl()->QueryInfoBtn()->GetTipWnd() == wnd)
            return true;
    }
    return GetChild() && GetChild()->IsInfoTipWnd(wnd);
}

void CWSMenu::PostEnd(int id) {
    GetRootMenu()->PostMessageW(kEndMessage, static_cast<WPARAM>(id));
}

void CWSMenu::EndMenu(int id) {
    // The owner hears of its activation while the levels go; should it close the menu then, the choice stands.
    if (m_closing)
        return;
    // A choice made on rows whose items have changed may name an item that is gone.
    m_nResult = GetRootMenu()->ItemsChanged() ? kNoChoice : id;
    GetRootMenu()->Close();
}

bool CWSMenu::ItemsChanged() const {
    for (const CWSMenu* level = this; level; level = level->GetChild()) {
        if (level->m_itemArea.IsNotNull() && !Holds(level->m_desc->GetItemList(), level->m_shownItems))
            return true;
    }
    return false;
}

void CWSMenu::Close() {
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    if (std::exchange(m_closing, true))
        return;
    const wnd_lib::WLOnCutShort reopen([this] { m_closing = false; });
    CloseSubMenu();
    DestroyWindow();
}

void CWSMenu::OnDestroy() {
    m_closing = true;
    StopAllTimers();
    CloseSubMenu();
    std::exchange(m_shadow, {})->Destroy();
    // A button that is still handling a message outlives the level.
    for (const CWSCtrl& sender : std::exchange(m_senders, {}))
        sender->SetSkinEvent(nullptr);
    m_itemArea.Clear();
    m_shownItems.clear();
    m_desc.Clear();
    m_pParent = nullptr;
}

void CWSMenu::OnMouseEnter(CWSCtrl ctrl) {
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    OnItemHover(ctrl);
}

void CWSMenu::OnItemHover(const CWSCtrl& ctrl) {
    SetItemHighlight(ctrl == m_curItem);
    for (const CWSMenu* ancestor = m_pParent; ancestor; ancestor = ancestor->m_pParent)
        ancestor->SetItemHighlight(true);

    if (ctrl->GetId() != kMenuSubMenuRow)
        return StartCloseTimer();
    CWSMenu* child = GetChild();
    if (!child || !child->m_hWnd || child->m_desc != ItemOf(ctrl)->GetSubMenu())
        return StartOpenTimer(ctrl);
    const wnd_lib::WLHeld<CImObj> keepChild(m_child);
    StopAllTimers();
    child->CloseSubMenu();
}

void CWSMenu::SetItemHighlight(bool on) const {
    m_curItem->QueryBtn()->SetLockState(on ? IWSkinBtn::STATE_PRESSED : IWSkinBtn::STATE_NONE);
}

void CWSMenu::StartOpenTimer(const CWSCtrl& itemCtrl) {
    StopAllTimers();
    m_pendingItem = itemCtrl;
    m_openTimer.Start(kSubMenuDelayMs, this);
}

void CWSMenu::StartCloseTimer() {
    StopAllTimers();
    m_closeTimer.Start(kSubMenuDelayMs, this);
}

// One timer runs in the whole chain, so reaching a sub-level in time keeps it open.
void CWSMenu::StopAllTimers() {
    for (CWSMenu* level = GetRootMenu(); level; level = level->GetChild()) {
        level->m_openTimer.Stop();
        level->m_closeTimer.Stop();
        level->m_pendingItem.Clear();
    }
}

void CWSMenu::OnTimer(WLTimer* timer) {
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    const bool opening = m_openTimer.IsTimer(timer);
    const CWSCtrlGuard itemCtrl(m_pendingItem);
    StopAllTimers();
    if (!opening)
        CloseSubMenu();
    else if (itemCtrl.IsNotNull())
        OpenSubMenu(itemCtrl);
}

void CWSMenu::OpenSubMenu(const CWSCtrl& itemCtrl) {
    CloseSubMenu();
    const wnd_lib::WLHeld<CImObT<IWSMenuItem>> item(ItemOf(itemCtrl));
    if (item.IsNull()) {
        IM_LOG_FAILED(itemCtrl.IsNull() ? "pItemCtrl == NULL" : "pItem.IsNull()");
        return;
    }
    if (!IsAvailable(item))
        return;
    m_look.drawCallBack->OnNotify(1);
    if (m_closing)
        return;

    m_curItem = itemCtrl;
    SetItemHighlight(true);
    wnd_lib::WLRect anchor = itemCtrl->GetRect().Deflate(-kSubMenuDistance, 0, -kSubMenuDistance, 0);
    ClientToScreen(&anchor);

    const wnd_lib::WLHeld<CImObj> holder(m_child = New<CWSMenuObj>());
    CWSMenu& child = *CWSMenuObj::MenuOf(holder);
    child.m_pParent = this;
    child.m_look = m_look;
    child.m_look.rows.gap = 0;
    child.SetPlace(anchor, 0, WSMENU_ALIGN_VERTICAL);
    child.SetMenuDesc(item->GetSubMenu());
    child.Open("WSMENU", m_hWnd);
}

void CWSMenu::CloseSubMenu() {
    SetItemHighlight(false);
    m_curItem.Clear();
    const wnd_lib::WLHeld<CImObj> holder(m_child);
    CWSMenu* child = CWSMenuObj::MenuOf(holder);
    if (!child)
        return;
    child->Close();
    child->m_pParent = nullptr;
    if (m_child == holder)
        m_child.Clear();
}
