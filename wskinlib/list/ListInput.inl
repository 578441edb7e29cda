// The selection of an owner-drawn list, its hover and its mouse buttons.

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::SetSel(int index, int makeVisible) {
    if (!HasRow(index))
        return 0;
    if (m_mulSel)
        m_selection.Pick(index, m_rows.GetCount(), CWSSelection::GetKeys());
    else if (index == m_selection.GetCurrent() && m_selection.IsEmpty())
        return 1;
    else
        m_selection.SetCurrent(index);

    const CWSCtrlGuard self(this);
    OnSelChange();
    if (makeVisible == 1 && self.IsNotNull())
        MakeLineVisible(m_selection.GetCurrent());
    self->Invalidate();
    return 1;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::ClearSel() {
    const bool changes = m_hover != kNoRow || m_selection.GetCurrent() != kNoRow || !m_selection.IsEmpty();
    m_hover = kNoRow;
    m_hoverPart = 0;
    m_lastMoveSelY = -1;
    m_selection.Reset();
    if (!changes)
        return;

    const CWSCtrlGuard self(this);
    OnSelChange();
    self->Invalidate();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::SetMulSel(std::vector<int> indices) {
    if (this->_IsNull() || !m_selection.Choose(indices, m_rows.GetCount()))
        return 0;
    this->Invalidate();
    return 1;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::AddToMulSel(int index) {
    if (m_mulSel && HasRow(index))
        m_selection.Add(index);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::EnableMulSel(int enable) {
    if (this->_IsNotNull() && std::exchange(m_mulSel, enable) != enable)
        m_selection.ClearRows();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::IsItemSel(int index) {
    return HasRow(index) && (m_mulSel ? m_selection.Contains(index) : index == m_selection.GetCurrent());
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::OnKillFocus() {
    if (IsClearSelOnKillFocus())
        ClearSel();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::Post(CWSkinListEvent::Kind kind, int row) {
    m_poster.PostEvent(CWSkinListEvent::Make(this, kind, row));
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::OnClickItemDown(int row) {
    m_downPending = true;
    Post(CWSkinListEvent::kClickDown, row);
    if (m_downEffect == 1)
        this->Invalidate();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetHoverLine(int row) {
    if (row == m_hover)
        return;
    m_hover = row;
    m_hoverPart = 0;
    if (GetShowHover() == 1 || m_look.HasHoverLook())
        this->Invalidate(WSKIN_REDRAW_IMMEDIATE);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::ResetState() {
    const CWSCtrlGuard self(this);
    SetHoverLine(kNoRow);
    if (IWSkin* owner = self->GetOwner())
        owner->CloseToolTip(this);
    if (self.IsNotNull())
        Base::ResetState();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnMouseMove(int x, int y, unsigned flags) {
    if (m_scrollBar->GetVisible() && m_scrollBar->GetRect().PtInRect(x, y)) {
        m_lastMoveSelY = -1;
        return;
    }

    const CWSCtrlGuard self(this);
    if (GetRowsArea().PtInRect(x, y))
        TrackHover(x, y);
    if (self.IsNull())
        return;
    if (m_selOnMouseMove == 1)
        SelectUnderPointer(x, y);
    else
        TellAllRows(&WLListRow::OnMouseMove, x, y, flags);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::TrackHover(int x, int y) {
    const CWSCtrlGuard self(this);
    const int row = GetRowAt(y, m_fv);
    const int part = row == kNoRow ? 0 : HitTestSubItem(x);
    if (self.IsNull() || (row == m_hover && part == m_hoverPart))
        return;

    SetHoverLine(row);
    if (self.IsNull())
        return;
    m_hoverPart = part;
    UpdateTip();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::UpdateTip() {
    const CWSCtrlGuard self(this);
    wnd_lib::WLHeld<CImObT<IImWStr>> tip;
    if (IWSkin* owner = this->GetOwner(); owner && HasRow(m_hover) && owner->HasSkinEvent() && !owner->IsMenuOpen()) {
        const HeldRow row(m_rows.GetAt(m_hover));
        tip = row->GetTipStrWX(m_hoverPart);
    }

    IWSkin* owner = self->GetOwner();
    if (!owner)
        return;
    if (tip->View().empty())
        owner->CloseToolTip(this);
    else
        owner->PopupToolTipW(this, 0, 0, tip->GetStr(), kTipDelayMs);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SelectUnderPointer(int x, int y) {
    const WLRect area = GetRowsArea();
    if (!area.PtInRect(x, y)) {
        m_lastMoveSelY = -1;
        return;
    }
    if (m_lastMoveSelY != -1 && (m_lastMoveSelY - area.top) / m_itemHeight == (y - area.top) / m_itemHeight)
        return;

    const CWSCtrlGuard self(this);
    if (SetSel(GetRowAt(y, m_fv), 0) && self.IsNotNull())
        m_lastMoveSelY = y;
}

/// Answers whether the list is still there.
template <class Base, class Interface, class Rows>
bool TWSListCtrl<Base, Interface, Rows>::TellAllRows(PointHook hook, int x, int y, unsigned flags) {
    const CWSCtrlGuard self(this);
    // Rows added on the way do not lengthen the walk, so it always ends.
    for (int index = 0, count = m_rows.GetCount(); index < count && HasRow(index); ++index) {
        const HeldRow row(m_rows.GetAt(index));
        (*row.*hook)(index, x, y, flags);
        if (self.IsNull())
            return false;
    }
    return true;
}

/// Answers the row under a press that is the list's to handle: one inside the rows' area that no row has claimed.
template <class Base, class Interface, class Rows>
std::optional<int> TWSListCtrl<Base, Interface, Rows>::OfferPress(PressHook hook, int x, int y, unsigned flags) {
    const WLRect area = GetRowsArea();
    if (!area.PtInRect(x, y))
        return std::nullopt;

    const CWSCtrlGuard self(this);
    const int row = GetRowAt(y, m_fv);
    int handled = 0;
    if (row != kNoRow) {
        const HeldRow pressed(m_rows.GetAt(row));
        (*pressed.*hook)(row, GetRowRect(area, row), x, y, flags, handled);
    }
    return handled || self.IsNull() ? std::nullopt : std::optional(row);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::Click(int row, bool select,
                                               std::initializer_list<Notification> notifications) {
    const CWSCtrlGuard self(this);
    if (select)
        SetSel(row, 0);
    for (const Notification notify : notifications) {
        if (self.IsNotNull())
            (this->*notify)(row);
    }
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnLButtonDown(int x, int y, unsigned flags) {
    const std::optional<int> row = OfferPress(&WLListRow::OnLButtonDown, x, y, flags);
    if (!row)
        return;
    // The user may be about to drag the whole multi-selection, so it stays until the release.
    const bool isDeferred = m_mulSel && HasSelInMulSel(*row);
    if (isDeferred)
        m_downLine = *row;
    Click(*row, !isDeferred, {&TWSListCtrl::OnClickItemDown});
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnLButtonUp(int x, int y, unsigned flags) {
    if (!TellAllRows(&WLListRow::OnLButtonUp, x, y, flags))
        return;
    const int deferred = std::exchange(m_downLine, kNoRow);
    if (!GetRowsArea().PtInRect(x, y))
        return;
    const int row = GetRowAt(y, m_fv);
    Click(row, !m_mulSel || (row == deferred && HasSelInMulSel(row)), {&TWSListCtrl::OnClickItemUp});
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnLButtonDblClk(int x, int y, unsigned flags) {
    if (const std::optional<int> row = OfferPress(&WLListRow::OnLButtonDown, x, y, flags))
        Click(*row, true, {&TWSListCtrl::OnClickItemDown, &TWSListCtrl::OnDblClickItem});
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnRButtonDown(int x, int y, unsigned flags) {
    if (const std::optional<int> row = OfferPress(&WLListRow::OnRButtonDown, x, y, flags)) {
        const bool isOneOfSeveral = m_mulSel && GetMulSelCount() > 1 && HasSelInMulSel(*row);
        Click(*row, !isOneOfSeveral, {&TWSListCtrl::OnRClickItemDown});
    }
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnRButtonUp(int x, int y, unsigned flags) {
    if (TellAllRows(&WLListRow::OnRButtonUp, x, y, flags) && GetRowsArea().PtInRect(x, y))
        Click(GetRowAt(y, m_fv), !m_mulSel, {&TWSListCtrl::OnRClickItemUp});
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnRButtonDblClk(int x, int y, unsigned flags) {
    if (GetRowsArea().PtInRect(x, y))
        Click(GetRowAt(y, m_fv), true, {&TWSListCtrl::OnRClickItemDown, &TWSListCtrl::OnRDblClickItem});
}
