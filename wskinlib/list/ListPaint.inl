// The painting of an owner-drawn list.

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetItemBkColor(COLORREF normal, COLORREF hover, COLORREF selected) {
    if (this->_IsNull())
        return;
    m_look.normal.color = normal;
    m_look.hover.color = hover;
    m_look.selected.color = selected;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetItemBkAlpha(float normal, float hover, float selected) {
    if (this->_IsNull())
        return;
    m_look.normal.alpha = normal;
    m_look.hover.alpha = hover;
    m_look.selected.alpha = selected;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetHoverImageW(const wchar_t* path) {
    if (this->_IsNotNull())
        m_look.hoverImage.SetW(path);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetSelImageW(const wchar_t* path, int left, int top, int right, int bottom) {
    if (this->_IsNull())
        return;
    m_look.selectedImage.SetW(path);
    m_look.imageEdge = {.left = left, .right = right, .top = top, .bottom = bottom};
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_ModifyAllCtrlAlpha() {
    m_look.background.alpha = this->Calcalpha(m_look.background.alpha);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnPaint(WLDC& dc) {
    const CWSCtrlGuard self(this);
    PlaceView();
    if (self.IsNull())
        return;

    dc.SetStretchBltMode(HALFTONE);
    m_look.PaintFrame(dc, this->GetRect());
    const WLRect area = GetRowsArea();
    const CWSDCClipLock clip(dc, area, this->GetOwner(), CWSDCClipLock::kNested);
    if (clip.HasClipArea() && m_rows.GetCount() > 0)
        PaintRows(dc, area, clip.GetNewClip());
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::PaintRows(WLDC& dc, const WLRect& area, const WLRect& clip) {
    const bool showHover = GetShowHover() == 1;
    const WLListItemDraw shared{.nHoverIndex = showHover ? m_hover : kNoRow,
                                .bShowHover = showHover,
                                .clrItemBk = m_look.normal.color,
                                .clrHoverBk = m_look.hover.color,
                                .clrSelBk = m_look.selected.color};
    const wnd_lib::WLHeld<CImObT<IImDC>> dcObject(g_dcLib->FromHDC(dc));
    const int first = m_fv + (clip.top - area.top) / m_itemHeight;
    const int last = m_fv + (clip.bottom - 1 - area.top) / m_itemHeight;

    const CWSCtrlGuard self(this);
    for (int index = first; index <= last && self.IsNotNull() && HasRow(index); ++index) {
        WLRect rect = GetRowRect(area, index);
        const WSListLook::RowState state = TakeRowState(index);
        m_look.PaintRow(dc, rect, state);

        const int selected = state == WSListLook::RowState::kSelected || state == WSListLook::RowState::kPressed;
        WLListItemDraw info = shared;
        info.nIndex = index;
        const HeldRow row(m_rows.GetAt(index));
        row->Draw(dc, rect, selected, m_itemHeight, &info);
        if (self.IsNotNull() && m_rows.GetAt(index) == row)
            row->DrawX(wnd_lib::WLLent<CImObT<IImDC>>(dcObject), rect, selected, m_itemHeight, &info);
    }
}

template <class Base, class Interface, class Rows>
WSListLook::RowState TWSListCtrl<Base, Interface, Rows>::TakeRowState(int index) {
    using enum WSListLook::RowState;
    if (IsItemSel(index))
        return std::exchange(m_downPending, false) && m_downEffect == 1 ? kPressed : kSelected;
    if (index != m_hover)
        return kNormal;
    return m_hideHoverBk || m_selection.Contains(index) ? kBare : kHover;
}
