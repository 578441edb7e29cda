#include "wskinlib/WSListItem.h"

#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"

void CWSListItemHost::CreateItemCtrl(IWSListCtrlBase& list) {
    const CWSCtrl parent = list.GetItemParent();
    const int height = list.GetItemHeight();
    if (parent.IsNull() || !NeedItemCtrl())
        return;
    m_pItemCtrl = g_skinRes->CreateStaticColor(parent->GetOwner(), parent);
    m_pItemCtrl->SetFromLTRH(0, 0, 0, height, 1);
}

void CWSListItemHost::RemoveItemCtrl(IWSListCtrlBase& list) {
    if (m_pItemCtrl.IsNull())
        return;
    const CWSCtrlGuard parent(list.GetItemParent());
    parent->RemoveChild(std::exchange(m_pItemCtrl, {}));
}

CWSListItem* CWSListItem::New(CWSCtrl list) {
    auto* item = new CWSListItem;
    item->m_pListCtrl = std::move(list);
    return item;
}

void CWSListItem::Release() {
    delete this;
}

void CWSListItem::OnWSInsert() {
    CreateItemCtrl(*m_pListCtrl->QueryListCtrl());
}

void CWSListItem::OnWSDelete() {
    RemoveItemCtrl(*m_pListCtrl->QueryListCtrl());
}

void CWSListCtrlExItem::_ResetNull() {
    WLListCtrlExItem::_ResetNull();
    m_pListCtrl.Clear();
    m_pItemCtrl.Clear();
}

void CWSListCtrlExItem::OnWSInsert() {
    CreateItemCtrl(*m_pListCtrl->QueryListCtrlEx());
}

void CWSListCtrlExItem::OnWSDelete() {
    RemoveItemCtrl(*m_pListCtrl->QueryListCtrlEx());
}
