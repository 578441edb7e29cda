// The geometry of an owner-drawn list, its scroll bar and its scrolling.

template <class Base, class Interface, class Rows>
WLRect TWSListCtrl<Base, Interface, Rows>::GetRowsArea() {
    const int bar = m_scrollBar->GetVisible() ? m_scrollBar->QueryScrollBar()->GetCellWidth() + kScrollBarGap : 0;
    return this->GetRect().Deflate(m_edgeWidth, m_edgeWidth, m_edgeWidth + bar, m_edgeWidth);
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::GetPageLines(int listHeight) const {
    // A row taller than the view still counts as shown, or the last first row would lie past the last row.
    const int lines = std::max(listHeight - 2 * m_edgeWidth, 0) / m_itemHeight;
    return m_rows.GetCount() > 0 ? std::max(lines, 1) : lines;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::GetMaxFV(int listHeight) const {
    return std::max(m_rows.GetCount() - GetPageLines(listHeight), 0);
}

template <class Base, class Interface, class Rows>
std::int64_t TWSListCtrl<Base, Interface, Rows>::RowsHeight(std::int64_t rows) const {
    return rows * m_itemHeight;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::CalcViewHeight(int lines) {
    return Saturate(RowsHeight(lines) + 2 * std::int64_t{m_edgeWidth});
}

template <class Base, class Interface, class Rows>
WLRect TWSListCtrl<Base, Interface, Rows>::GetRowRect(const WLRect& area, int index) const {
    const std::int64_t top = area.top + RowsHeight(std::int64_t{index} - m_fv);
    return {area.left, Saturate(top), area.right, Saturate(top + m_itemHeight)};
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::GetRowAt(int y, int fv) {
    // The row whose slot holds y, rows scrolled out above the view included. The division floors: cut towards zero, a
    // y less than a row above the area would name the first visible row instead of the one before it.
    const std::int64_t below = std::int64_t{y} - GetRowsArea().top;
    const std::int64_t rows = below / m_itemHeight - (below % m_itemHeight < 0 ? 1 : 0);
    const int row = Saturate(rows + fv);
    return HasRow(row) ? row : kNoRow;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::PlaceView() {
    const WLRect place = GetRowsArea().Offset(-this->GetRect().left, -this->GetRect().top);
    if (m_view->GetPos() != place.TopLeft() || m_view->GetSize() != place.Size())
        m_view->SetFromLTWH(place.left, place.top, place.Width(), place.Height(), 1);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::PlaceItemParent(int height) {
    m_itemParent->SetFromLTRH(0, -m_itemHeight * m_fv, 0, height, 1);
}

// The queries place the view last: a hosted control's listener may remove the list.

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::GetListRect(RECT& rect) {
    rect = GetRowsArea();
    PlaceView();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::CalcItemRect(int index, RECT& rect) {
    rect = GetRowRect(GetRowsArea(), index);
    PlaceView();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::CalcLineFromY(int y, int fv) {
    const int row = GetRowAt(y, fv == -1 ? m_fv : fv);
    PlaceView();
    return row;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::CalcPageLines() {
    const int lines = GetPageLines();
    PlaceView();
    return lines;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::CalcMaxFV() {
    const int maxFV = GetMaxFV();
    PlaceView();
    return maxFV;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::KeepFVInRange() {
    SetFV(std::min(m_fv, GetMaxFV()), 0);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetContentEdgeWidth(int width) {
    if (this->_IsNull())
        return;
    m_edgeWidth = width;
    KeepFVInRange();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::SetItemHeight(int height) {
    if (this->_IsNull() || height < 1 || height == m_itemHeight)
        return;
    m_itemHeight = height;
    const CWSCtrlGuard self(this);
    KeepFVInRange();
    self->Invalidate();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::UpdateItemCtrlPos() {
    if (!this->GetOwner() || !HasContainers())
        return;

    const CWSCtrlGuard self(this);
    const int height = LayOutItemCtrls();
    if (self.IsNotNull())
        PlaceItemParent(height);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::ScrollTo(int fv) {
    m_fv = fv;
    m_heightAtFV = this->GetRect().Height();

    const CWSCtrlGuard self(this);
    PlaceView();
    if (self.IsNotNull())
        OnScrolled();
    if (self.IsNotNull())
        PlaceItemParent(m_itemParent->GetSize().cy);
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::SetFVEx(int fv, int force, int update) {
    const bool stays = fv == m_fv;
    if (stays && !force)
        return 1;
    if (fv < 0 || fv > GetMaxFV())
        return 0;

    const CWSCtrlGuard self(this);
    const CWSCtrlGuard itemParent(m_itemParent);
    ScrollTo(fv);
    if (stays)
        itemParent->OnCtrlRectChange();
    if (update == 1 && self.IsNotNull()) {
        UpdateScrollBarPos();
        self->Invalidate();
    }
    return 1;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::MakeLineVisible(int index) {
    const int lines = std::max(GetPageLines(), 1);
    if (index < m_fv) {
        const CWSCtrlGuard self(this);
        SetFV(index, 0);
        if (self.IsNotNull())
            UpdateScrollBarPos();
        self->Invalidate();
    } else if (index - m_fv >= lines) {
        SetFV(index - lines + 1, 1);
    }
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnCtrlRectChange() {
    const int oldMax = GetMaxFV(m_heightAtFV);
    const int newMax = GetMaxFV();
    const std::int64_t fv = oldMax > 0 ? std::int64_t{m_fv} * newMax / oldMax : 0;

    const CWSCtrlGuard self(this);
    SetFVEx(static_cast<int>(std::min<std::int64_t>(fv, newMax)), 1, 1);
    if (self.IsNotNull())
        UpdateScrollBar();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::SetScrollBar(CWSCtrl given) {
    // The null list stores no bar, and must not hide the caller's.
    if (this->_IsNull())
        return 0;
    CWSCtrlGuard bar(std::exchange(given, {}));
    const CWSCtrlGuard self(this);
    RemoveScrollBar();
    if (self.IsNotNull() && bar.IsNull())
        bar = CreateStandardScrollBar();
    if (self.IsNotNull())
        m_scrollBar = bar;
    bar->SetVisible(0);
    return 1;
}

template <class Base, class Interface, class Rows>
CWSCtrl TWSListCtrl<Base, Interface, Rows>::CreateStandardScrollBar() {
    const CWSCtrlGuard self(this);
    const CWSCtrlGuard bar(g_skinRes->CreateScrollBarV(this->GetOwner(), self, "scrollbarv_config"));
    bar->SetFromRTWB(kScrollBarGap, kScrollBarGap, kScrollBarWidth, kScrollBarGap, 1);
    bar->SetSkinEvent(this);
    SetScrollRange(bar, 1, 1, 0);
    bar->SetFocusAccept(self);
    return bar;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::RemoveScrollBar() {
    if (m_scrollBar.IsNotNull())
        this->RemoveChild(std::exchange(m_scrollBar, {}));
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::UpdateScrollBar() {
    const CWSCtrlGuard self(this);
    const CWSCtrlGuard bar(m_scrollBar);
    const bool isNeeded = GetMaxFV() > 0;
    if (isNeeded)
        SetScrollRange(bar, m_rows.GetCount(), GetPageLines(), m_fv);
    bar->SetVisible(isNeeded);
    if (self.IsNotNull())
        PlaceView();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::UpdateScrollBarPos() {
    if (m_scrollBar.IsNull())
        return;
    m_scrollBar->QueryScrollBar()->SetPos(m_fv);
    this->Invalidate();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::StepTo(int fv) {
    // Lower rows can leave FV beyond its range, and steps up must still be able to bring it back.
    const bool isInRange = fv <= GetMaxFV();
    const CWSCtrlGuard self(this);
    ScrollTo(fv);
    if (!isInRange || self.IsNull())
        return 0;
    UpdateScrollBarPos();
    self->Invalidate();
    return 1;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::ScrollLineUp(CWSCtrl bar) {
    if (m_fv > 0)
        return StepTo(m_fv - 1);
    OnStepAtTop();
    return 1;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::ScrollLineDown(CWSCtrl bar) {
    return m_fv < GetMaxFV() ? StepTo(m_fv + 1) : 0;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::ScrollPos(CWSCtrl bar, int pos) {
    m_scrollBar->QueryScrollBar()->SetPos(pos);
    return TWSListCtrl::ScrollTrack(CWSCtrlLent(std::move(bar)), pos);
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::ScrollTrack(CWSCtrl bar, int pos) {
    const CWSCtrlGuard self(this);
    SetFV(pos, 0);
    self->Invalidate();
    return 1;
}

template <class Base, class Interface, class Rows>
LRESULT TWSListCtrl<Base, Interface, Rows>::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    if (message == WM_KEYDOWN) {
        const CWSCtrlGuard self(this);
        ScrollByKey(*this, m_scrollBar, wParam);
        if (self.IsNull())
            return 0;
    }
    return Base::ProcessMessage(message, wParam, lParam, handled);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::_OnMouseWheel(int x, int y, short delta, unsigned flags) {
    // Steps up go on succeeding at the top, and a script may have asked for any number of them.
    const int steps = std::min(m_wheelRot, m_rows.GetCount() + 1);
    const CWSCtrlGuard self(this);
    for (int step = 0; step < steps; ++step) {
        if (!(delta < 0 ? ScrollLineDown(CWSCtrlLent(m_scrollBar)) : ScrollLineUp(CWSCtrlLent(m_scrollBar))) ||
            self.IsNull())
            return;
    }
    _OnMouseMove(x, y, flags);
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::MouseWheeler_IsIn(int x, int y) {
    return this->GetOwner() && this->GetRect().PtInRect(x, y);
}

template <class Base, class Interface, class Rows>
long TWSListCtrl<Base, Interface, Rows>::MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) {
    if (!this->GetOwner() || !m_scrollBar->GetVisible() || !this->IsVisiblable())
        return 0;

    handled = 1;
    const CWSCtrlGuard self(this);
    this->GetOwner()->GetSkinEvent()->OnSkinCtrlMouseWheel(CWSCtrlLent(self), x, y, delta, keys);
    self->OnMouseWheel(x, y, delta, keys);
    return 0;
}
