// The control list: the selection, and what becomes of the notifications of its rows.

#include "wskinlib/WSkinCtrlList.h"
#include "wskinlib/WSkinListEvent.h"

/// How the list treats one kind of click.
struct CWSkinCtrlList::Click {
    RowHook hook;
    RowHook pinnedHook = nullptr;  ///< without one, the pinned header ignores the click
    bool selects = false;
    bool maySpareMulSel = false;  ///< see `SetSelOnMulRbutton`
    bool scrollsToRow = false;
    bool evenIfDisabled = false;
};

void CWSkinCtrlList::SetSel(int index) {
    Select(index, CWSSelection::GetKeys());
}

void CWSkinCtrlList::Select(int index, CWSSelection::Keys keys) {
    const bool multiple = IsEnableMulSel() == 1;
    if (!multiple)
        keys = {};
    if (index == GetSel() && !keys.ctrl && m_selection.IsEmpty())
        return;

    if (multiple)
        m_selection.Pick(index, GetItemCount(), keys);
    else
        m_selection.SetCurrent(index);

    const CWSCtrlGuard self(this);
    CWSCtrlGuard item;
    UpdateItemOnSelChange(GetSel(), item);
    self->Invalidate();
    if (self.IsNotNull())
        OnSelChange(GetOwner(), GetSel(), CWSCtrlLent(item));
}

int CWSkinCtrlList::UpdateItemOnSelChange(int, CWSCtrl& selItem) {
    selItem.Clear();
    const CWSCtrlGuard self(this);
    const POINT pointer = GetPointer();
    int next = 0;
    const wnd_lib::WLHeld<std::vector<CWSCtrl>> rows(Rows());
    for (const CWSCtrl& row : rows) {
        if (self.IsNull())
            break;
        const int index = FindIndexNear(row, next);
        if (index == -1)
            continue;
        next = index + 1;

        if (HasSelInMulSel(index)) {
            row->SetSel(1);
            if (self.IsNotNull())
                OnBtnStateChange(CWSCtrlLent(row), IWSkinBtn::STATE_PRESSED);
            continue;
        }
        if (!row->GetIgnoreRectChange())
            OnBtnStateChange(CWSCtrlLent(row),
                             row->GetRect().PtInRect(pointer) ? IWSkinBtn::STATE_HOVER : IWSkinBtn::STATE_NORMAL);
        // The listener may have selected this very row meanwhile.
        if (self.IsNotNull() && !HasSelInMulSel(FindIndexNear(row, index)))
            row->SetSel(0);
    }

    // Looked up last, since a listener may have changed the rows or the selection.
    int last = self->QueryCtrlList()->GetItemCount() - 1;
    while (last >= 0 && !HasSelInMulSel(last))
        --last;
    selItem = self->QueryCtrlList()->FindItemByIndex(last);
    return last >= 0;
}

void CWSkinCtrlList::ClearSel() {
    const CWSCtrlGuard self(this);
    const bool changed = GetSel() != -1 || !m_selection.IsEmpty();
    m_selection.SetCurrent(-1);
    m_selection.ClearRows();
    for (const CWSCtrl& row : m_content->GetChildren()->Walk())
        row->SetSel(0);
    if (changed)
        self->Invalidate();
}

void CWSkinCtrlList::OnKillFocus() {
    if (m_clearSelOnKillFocus)
        ClearSel();
}

int CWSkinCtrlList::SetMulSel(std::vector<int> indices) {
    if (!m_selection.Choose(indices, GetItemCount()))
        return 0;
    Invalidate();
    return 1;
}

int CWSkinCtrlList::HasSelInMulSel(int index) {
    return IsEnableMulSel() == 1 ? m_selection.Contains(index) : index == GetSel();
}

void CWSkinCtrlList::AddToMulSel(int index) {
    if (index >= 0 && index < GetItemCount() && IsEnableMulSel() && !HasSelInMulSel(index))
        m_selection.Add(index);
}

void CWSkinCtrlList::EnableMulSel(int enable) {
    if (enable == m_enableMulSel)
        return;
    const CWSCtrlGuard self(this);
    m_enableMulSel = enable;
    SetSel(-1);
    if (self.IsNotNull())
        m_selection.ClearRows();
}

void CWSkinCtrlList::RouteClick(const CWSCtrl& sender, const Click& click) {
    if (sender.IsNull())
        return;
    if (IsRow(sender)) {
        ClickRow(sender, click);
    } else if (sender == m_content) {
        (this->*click.hook)(sender->GetOwner(), -1, {});
    } else if (sender == m_topBerthBtn && click.pinnedHook) {
        const CWSCtrlGuard header(GetPinnedRow());
        if (const int index = FindIndexNear(header, 0); index != -1)
            (this->*click.pinnedHook)(sender->GetOwner(), index, CWSCtrlLent(header));
    }
}

void CWSkinCtrlList::ClickRow(const CWSCtrl& row, const Click& click) {
    if (!click.evenIfDisabled && !row->GetEnable())
        return;

    const CWSCtrlGuard self(this);
    const int index = FindIndexByItem(row);
    const bool spared = click.maySpareMulSel && !m_selOnMulRbutton && GetMulSelCount() > 1 && HasSelInMulSel(index);
    if (click.selects && !spared)
        SetSel(index);
    if (click.scrollsToRow && self.IsNotNull())
        MakeLineVisible(index, kScrollLeast);

    const CWSCtrlGuard item(index == -1 ? CWSCtrl() : row);
    if (self.IsNotNull())
        (this->*click.hook)(item->GetOwner(), index, CWSCtrlLent(item));
}

void CWSkinCtrlList::OnBtnClickDown(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnClickItemDown,
                     .pinnedHook = &CWSkinCtrlList::OnCtrlListTopBerthClickDown,
                     .selects = m_selOnBtnUp == 0});
}

void CWSkinCtrlList::OnBtnClickUp(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnClickItemUp,
                     .pinnedHook = &CWSkinCtrlList::OnCtrlListTopBerthClickUp,
                     .selects = m_selOnBtnUp == 1,
                     .scrollsToRow = true});
}

void CWSkinCtrlList::OnBtnDblClkDown(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnDblClickItem, .selects = m_selOnBtnUp == 0});
}

void CWSkinCtrlList::OnBtnRClickDown(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnRClickItemDown, .selects = m_selOnBtnUp == 0 && m_selOnRClick == 1});
}

void CWSkinCtrlList::OnBtnRClickUp(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnRClickItemUp,
                     .pinnedHook = &CWSkinCtrlList::OnCtrlListTopBerthRClickUp,
                     .selects = m_selOnBtnUp == 1 || m_selOnRClick == 1,
                     .maySpareMulSel = true,
                     .scrollsToRow = true});
}

void CWSkinCtrlList::OnBtnMClickDown(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnMClickItemDown, .evenIfDisabled = true});
}

void CWSkinCtrlList::OnBtnMClickUp(CWSCtrl btn) {
    RouteClick(btn, {.hook = &CWSkinCtrlList::OnMClickItemUp,
                     .selects = m_selOnBtnUp == 1,
                     .maySpareMulSel = true,
                     .scrollsToRow = true});
}

void CWSkinCtrlList::Post(int kind, int value1, int value2) {
    m_poster.PostEvent(CWSkinListEvent::Make(this, kind, value1, value2));
}

void CWSkinCtrlList::OnClickItemDown(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kClickDown, index);
}

void CWSkinCtrlList::OnClickItemUp(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kClickUp, index);
}

void CWSkinCtrlList::OnDblClickItem(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kDblClick, index);
}

void CWSkinCtrlList::OnRClickItemDown(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kRClickDown, index);
}

void CWSkinCtrlList::OnRClickItemUp(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kRClickUp, index);
}

void CWSkinCtrlList::OnMClickItemDown(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kMClickDown, index);
}

void CWSkinCtrlList::OnMClickItemUp(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kMClickUp, index);
}

void CWSkinCtrlList::OnSelChange(IWSkin*, int index, CWSCtrl) {
    Post(CWSkinListEvent::kSelChange, index);
}

void CWSkinCtrlList::OnCtrlListTopBerthRClickUp(IWSkin*, int index, CWSCtrl item) {
    GetSkinEvent()->OnCtrlListTopBerthRClickUp(CWSCtrlLent(this), index, CWSCtrlLent(item));
}

void CWSkinCtrlList::OnCtrlListTopBerthClickDown(IWSkin*, int index, CWSCtrl item) {
    GetSkinEvent()->OnCtrlListTopBerthClickDown(CWSCtrlLent(this), index, CWSCtrlLent(item));
}

void CWSkinCtrlList::OnCtrlListTopBerthClickUp(IWSkin*, int index, CWSCtrl item) {
    GetSkinEvent()->OnCtrlListTopBerthClickUp(CWSCtrlLent(this), index, CWSCtrlLent(item));
}

void CWSkinCtrlList::OnMouseEnter(CWSCtrl ctrl) {
    if (IsRow(ctrl) && ctrl->GetEnable() && !IsAutoScrollOnEdge())
        GetSkinEvent()->OnCtrlListItemMouseEnter(CWSCtrlLent(this), CWSCtrlLent(ctrl));
}

void CWSkinCtrlList::OnMouseLeave(CWSCtrl ctrl) {
    if (IsRow(ctrl) && ctrl->GetEnable())
        GetSkinEvent()->OnCtrlListItemMouseLeave(CWSCtrlLent(this), CWSCtrlLent(ctrl));
    else if (ctrl.IsNotNull() && ctrl == m_content)
        GetSkinEvent()->OnCtrlListMouseLeave(CWSCtrlLent(this));
}

void CWSkinCtrlList::OnSkinCtrlRectChange(CWSCtrl ctrl) {
    if (ctrl.IsNotNull() && ctrl == m_content)
        GetSkinEvent()->OnCtrlListRectChange(CWSCtrlLent(this));
}

void CWSkinCtrlList::OnBtnDrag(CWSCtrl btn) {
    if (IsRow(btn))
        StartDrag(FindIndexByItem(btn));
}

void CWSkinCtrlList::OnBtnStateChange(CWSCtrl btn, int state) {
    const CWSCtrlGuard self(this);
    GetSkinEvent()->OnBtnStateChange(CWSCtrlLent(btn), state);
    self->GetSkinEvent()->OnCtrlListBtnStateChange(CWSCtrlLent(self), CWSCtrlLent(btn), state);
}
