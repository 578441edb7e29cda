// The life of an owner-drawn list: creation, its rows, delayed updates and the poll for pictures.

template <class Base, class Interface, class Rows>
TWSListCtrl<Base, Interface, Rows>::~TWSListCtrl() {
    TWSListCtrl::Destroy();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::Create(IWSkin* owner, CWSCtrl parent) {
    // Creating starts with `Destroy`, which is meant for the rows of an earlier life, not for those inserted ahead.
    const bool isFirstLife = this->GetChildren().IsNull();
    const wnd_lib::WLHeld<std::vector<Row>> earlyRows(isFirstLife ? m_rows.TakeAll() : std::vector<Row>());
    if (!Base::Create(owner, std::move(parent)))
        return 0;

    this->SetProcessMouseMsg(1);
    this->SetAcceptMouseMsg(1);
    this->SetAutoAcceptFocus(1);
    SetScrollBar({});
    m_rows.Open();
    for (const Row& row : earlyRows)
        m_rows.Insert(m_rows.GetCount(), row);

    m_view = CreateContainer(this);
    m_view->SetFromLTWH(0, 0, 100, 100, 1);
    m_itemParent = CreateContainer(m_view);
    m_itemParent->SetFromLTRH(0, 0, 0, 10, 1);
    if (owner)
        g_wndLib->GetMouseWheelMgr()->Register(this, this->GetOwnerWnd());
    return 1;
}

template <class Base, class Interface, class Rows>
CWSCtrl TWSListCtrl<Base, Interface, Rows>::CreateContainer(const CWSCtrl& parent) {
    return g_skinRes->CreateCtrl(this->GetOwner(), parent);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::Destroy() {
    g_wndLib->GetMouseWheelMgr()->UnRegister(this);
    m_poster.CancelEvent();
    m_imgTimer.Stop();
    m_loadingImgCount = -1;
    if (m_scrollBar->GetSkinEvent() == this)
        m_scrollBar->SetSkinEvent(nullptr);
    m_scrollBar.Clear();
    m_itemParent.Clear();
    m_view.Clear();
    ResetSettings();

    wnd_lib::WLHeld<std::vector<Row>> rows(m_rows.TakeAll());
    m_rows.Close();
    this->SetRedrawInCtrl(0);
    Base::Invalidate();
    Base::Destroy();
    // Last, because a row's end may run a host's code.
    for (Row& row : rows)
        Rows::Release(row);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::ResetSettings() {
    m_selection.Reset();
    m_mulSel = 0;
    m_hover = kNoRow;
    m_showHover = 0;
    m_selOnMouseMove = 0;
    m_fv = 0;
    m_itemHeight = kDefaultItemHeight;
    m_edgeWidth = kDefaultEdgeWidth;
    m_wheelRot = 1;
    m_look.background.color = kNoColor;
    m_look.border = kNoColor;
    m_look.selectedImage.Clear();
    m_look.pressedImage.Clear();
    m_look.imageEdge = WSListLook::kDefaultImageEdge;
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::InsertItem(int index, Row given, int startImgTimer) {
    // The argument lives in the caller's frame, which a fault in the row's hook may cut short: this frame takes it.
    const HeldRow item(std::move(given));
    if (index == -1)
        index = m_rows.GetCount();
    if (index < 0 || index > m_rows.GetCount() || !m_rows.Accepts(item))
        return 0;

    m_rows.Insert(index, item);
    const CWSCtrlGuard self(this);
    if (HasContainers())
        item->OnWSInsert();
    if (self.IsNull())
        return 1;

    m_updatePending = true;
    if (!m_delayUpdate) {
        CountAndPoll(startImgTimer == 1);
        FlushPendingUpdate();
    } else if (const HeldRow row(m_rows.GetAt(index));
               !IsPollingAfterInsert() && (startImgTimer == 1 || row->IsLoadingImg() == 1)) {
        StartPoll(1);  // the other rows are counted when the delay ends
    }
    return 1;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::DeleteItem(int index) {
    if (!HasRow(index))
        return;

    HeldRow row(m_rows.Take(index));
    if (m_selection.GetCurrent() == index)
        m_selection.SetCurrent(kNoRow);
    m_selection.ClearRows();
    m_selection.SetAnchor(kNoRow);

    const CWSCtrlGuard self(this);
    LetGo(row, HasContainers());
    if (self.IsNotNull())
        UpdateAfterDeletion(m_hover == index);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::DeleteAllItem() {
    wnd_lib::WLHeld<std::vector<Row>> rows(m_rows.TakeAll());
    m_selection.Reset();

    const CWSCtrlGuard self(this);
    for (Row& row : rows)
        LetGo(row, self.IsNotNull() && HasContainers());
    if (self.IsNotNull())
        UpdateAfterDeletion(true);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::LetGo(Row& row, bool tell) {
    if (tell)
        Rows::OrNull(row)->OnWSDelete();
    Rows::Release(row);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::UpdateAfterDeletion(bool endHover) {
    const CWSCtrlGuard self(this);
    KeepFVInRange();
    if (self.IsNotNull())
        UpdateScrollBar();
    if (self.IsNotNull())
        UpdateItemCtrlPos();
    if (self.IsNotNull() && endHover)
        SetHoverLine(kNoRow);
    self->Invalidate();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::FindIndexByItem(Row item) {
    const auto& items = m_rows.Items();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? kNoRow : static_cast<int>(found - items.begin());
}

template <class Base, class Interface, class Rows>
CImObj TWSListCtrl<Base, Interface, Rows>::BeginDelay(const CImObj& guard) {
    // Not a handle: the flag outlasts `Destroy`, so its guard must too.
    static_cast<CWSListDelayGuard*>(guard.GetPtr())->SetOnEnd([list = TWSWeak<TWSListCtrl>(this)] {
        if (list)
            list->EndDelay();
    });
    SetDelayUpdate(1);
    return guard;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::EndDelay() {
    SetDelayUpdate(0);
    if (m_updatePending)
        CountAndPoll(false);
    FlushPendingUpdate();
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::FlushPendingUpdate() {
    if (!std::exchange(m_updatePending, false))
        return;

    const CWSCtrlGuard self(this);
    OnFlush();
    UpdateItemCtrlPos();
    if (self.IsNotNull())
        UpdateScrollBar();
    self->Invalidate();
}

template <class Base, class Interface, class Rows>
int TWSListCtrl<Base, Interface, Rows>::GetLoadingImgCount() {
    int loading = 0;
    for (int i = 0; i < m_rows.GetCount(); ++i) {
        const HeldRow row(m_rows.GetAt(i));
        loading += row->IsLoadingImg() == 1;
    }
    return loading;
}

template <class Base, class Interface, class Rows>
bool TWSListCtrl<Base, Interface, Rows>::IsPollingAfterInsert() const {
    return m_imgTimer.IsRunning() && m_imgTimer.GetInterval() == kPollAfterInsertMs;
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::StartPoll(int loadingCount) {
    m_loadingImgCount = loadingCount;
    if (loadingCount > 0)
        m_imgTimer.Start(kPollAfterInsertMs, this);
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::CountAndPoll(bool force) {
    if (!IsPollingAfterInsert())
        StartPoll(std::max(GetLoadingImgCount(), force ? 1 : 0));
}

template <class Base, class Interface, class Rows>
void TWSListCtrl<Base, Interface, Rows>::OnTimer(WLTimer* timer) {
    if (!m_imgTimer.IsTimer(timer))
        return;

    const int loading = GetLoadingImgCount();
    if (loading > 0 && loading == m_loadingImgCount)
        return;
    m_loadingImgCount = loading > 0 ? loading : -1;
    if (loading <= 0)
        m_imgTimer.Stop();
    this->Invalidate(WSKIN_REDRAW_IMMEDIATE);
}
