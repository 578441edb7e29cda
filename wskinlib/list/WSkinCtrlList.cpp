// The control list: its parts, and how rows come, move and go.

#include "wskinlib/WSkinCtrlList.h"

#include "pellow/wndlib.h"
#include "range/Scrolling.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinBtnDraw.h"
#include "wskinlib/WSkinTempl.h"

namespace {

constexpr int kTopBerthHeight = 30;
constexpr int kScrollBarWidth = 15;

}  // namespace

// By this point an override in a derived class can no longer run, so the teardown of this class is
// named outright.
CWSkinCtrlList::~CWSkinCtrlList() {
    CWSkinCtrlList::Destroy();
}

// Answers 1 when the list stands complete. If the base class refuses, whatever it had set up is
// taken down again through Destroy and the answer is 0.
int CWSkinCtrlList::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinCtrl::Create(owner, std::move(parent))) {
        Destroy();
        return 0;
    }
    SetProcessMouseMsg(0);
    SetAcceptMouseMsg(1);
    SetAutoAcceptFocus(1);

    m_aniItemList.NewList();
    // The content must exist before the top button, which copies its position and width and draws
    // with it as background.
    m_content = CreateContent();
    m_dragHolder = CreateHolder();
    m_hiddenHolder = CreateHolder();
    m_tailIntervalItem = New<CWSkinCtrlListColorItem>();
    m_topBerthBtn = CreateTopBerthBtn();
    m_scrollBar = CreateScrollBar();
    return 1;
}

// The content is the parent of the rows: a row's index is its place among the content's children.
CWSCtrl CWSkinCtrlList::CreateContent() {
    const CWSCtrl content = g_skinRes->CreateColorButton(GetOwner(), this, 0);
    content->SetProcessMouseMsg(1);
    content->SetAcceptMouseMsg(1);
    content->QueryBtnColor()->SetBkColor(kNoColor, kNoColor, kNoColor, kNoColor);
    content->SetFocusAccept(this);
    content->SetSkinEvent(this);
    content->SetFromLTRB(0, 0, 0, 0, 1);
    return content;
}

// An invisible parent for rows that are out of the list for a while, either lifted by a drag or
// hidden. They are then no children of the content and so have no index.
CWSCtrl CWSkinCtrlList::CreateHolder() {
    const CWSCtrl holder = g_skinRes->CreateStaticColor(GetOwner(), this);
    holder->SetVisible(0);
    holder->SetFromLTRB(0, 0, 0, 0, 1);
    return holder;
}

CWSCtrl CWSkinCtrlList::CreateTopBerthBtn() {
    const CWSCtrl btn = g_skinRes->CreateColorButton(GetOwner(), this, 0);
    btn->SetFromLTWH(m_content->GetPos().x, m_content->GetPos().y, m_content->GetSize().cx, kTopBerthHeight, 1);
    btn->SetVisible(0);
    const CImObT<CWSkinBtnDrawOtherCtrl> drawer = New<CWSkinBtnDrawOtherCtrl>();
    drawer->SetBkCtrl(m_content);
    btn->QueryBtn()->SetBtnDraw(drawer, 0);
    btn->SetSkinEvent(this);

    CImg picture;
    picture.SetW(L"image\\backGroud\\MainUi\\line3.png");
    const CWSCtrl line = g_skinRes->CreateStaticDraw(GetOwner(), btn);
    line->QueryStatic()->SetBkImage(picture, kNoColor);
    line->SetFromLBRH(0, 0, 0, picture.GetHeight(), 1);
    return btn;
}

CWSCtrl CWSkinCtrlList::CreateScrollBar() {
    const CWSCtrl bar = g_skinRes->CreateScrollBarV(GetOwner(), this, "");
    bar->SetFromRTWB(1, 0, kScrollBarWidth, 0, 1);
    bar->SetSkinEvent(this);
    // A total of 1 in a view of 1 at position 0 leaves nothing to scroll until the first layout
    // sets real values.
    SetScrollRange(bar, 1, 1, 0);
    bar->SetFocusAccept(this);
    bar->SetVisible(0);
    return bar;
}

void CWSkinCtrlList::Destroy() {
    const CWSCtrlGuard self(this);
    StopDrag(-1);
    // Ending a running drag tells the listener, which may destroy the list. The members below may
    // be touched only if it is still there.
    if (self.IsNull())
        return;

    m_tailIntervalItem.Clear();
    m_aniItemList.Clear();
    SetToMouseWheelMgr(0);
    m_poster.CancelEvent();
    m_contentEdgeWidth = kDefaultEdgeWidth;
    m_wheelRot = 0;
    m_borderColor = m_bkColor = kNoColor;
    m_fv = 0;
    m_selection.Reset();
    m_selOnBtnUp = 0;
    m_selOnRClick = 1;
    // The two holders are absent here because CreateHolder gives them no listener. A part that has
    // been given another listener keeps it.
    for (CWSCtrl* part : {&m_scrollBar, &m_content, &m_topBerthBtn}) {
        // A value may keep a part alive longer than the list.
        if ((*part)->GetSkinEvent() == this)
            (*part)->SetSkinEvent(nullptr);
        part->Clear();
    }
    CWSkinCtrl::Destroy();
}

// Exactly 1 registers the list; every other value takes it off again.
void CWSkinCtrlList::SetToMouseWheelMgr(int on) {
    if (on == 1)
        g_wndLib->GetMouseWheelMgr()->Register(this, GetOwnerWnd());
    else
        g_wndLib->GetMouseWheelMgr()->UnRegister(this);
}

// Answers -1 for a null item and for one that is not a child of the content.
int CWSkinCtrlList::FindIndexByItem(IWSkinCtrl* item) {
    // The child set would take a null handle for the first row that has gone.
    int index = -1;
    return item && m_content->GetChildren()->Find(item, index) ? index : -1;
}

// Tries the hinted index before searching all children. The bounds are tested first because the
// hint may be stale, or -1.
int CWSkinCtrlList::FindIndexNear(const CWSCtrl& row, int hint) {
    const std::vector<CWSCtrl>& rows = Rows();
    return hint >= 0 && hint < std::ssize(rows) && rows[hint].IsSameLive(row) ? hint : FindIndexByItem(row);
}

// Starts from the control under the point and climbs until it meets a row, so a hit on a button
// inside a row finds that row. The answer is null if no row is met on the way up.
CWSCtrl CWSkinCtrlList::FindItemByPoint(int x, int y) {
    CWSCtrl ctrl = m_content->FindProcessMouseMsgCtrlByXY(x, y);
    while (ctrl.IsNotNull() && !IsRow(ctrl))
        ctrl = ctrl->GetParent();
    return ctrl;
}

CWSCtrl CWSkinCtrlList::InsertColorItem(int index, int height) {
    // Without content the row would be made under the window's root.
    if (m_content.IsNull())
        return {};
    const CImObT<CWSkinCtrlListColorItem> row = InternalNewObj<CWSkinCtrlListColorItem>(GetOwner(), m_content, index);
    if (row.IsNull())
        return {};

    row->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    if (GetCanMClickItem())
        row->SetMClickMode(1);
    row->SetFromLTRH(0, 0, 0, height, 1);
    // The row gets the list twice, as a control and as listener, so that it can tell when the
    // listener's list has gone.
    row->ReportTo(this, this);
    row->SetFocusAccept(this);

    if (m_updateSelOnInsertOrDelete && index >= 0) {
        // Inserting at 2 turns a selected 2 into 3 and leaves 1 alone. A current index of -1 stays
        // -1, since the new index is not negative here.
        const auto newIndex = [index](int old) { return old >= index ? old + 1 : old; };
        m_selection.SetCurrent(newIndex(GetSel()));
        RemapMulSel(newIndex);
    }
    return row;
}

// A lifted row is no longer a child of the content, so removing it there would not reach it.
void CWSkinCtrlList::RemoveRow(const CWSCtrl& row) {
    if (row.IsNotNull() && row == GetLiftedRow())
        RetireLiftedRow();
    else
        m_content->RemoveChild(row);
}

void CWSkinCtrlList::DeleteItem(CWSCtrl given) {
    const CWSCtrlGuard item(std::exchange(given, {}));
    // The lifted row has no index while it is out of the list.
    if (item.IsNotNull() && item == GetLiftedRow())
        RemoveRow(item);
    else
        DeleteItem(FindIndexByItem(item));
}

void CWSkinCtrlList::DeleteItem(int index) {
    const CWSCtrlGuard row(FindItemByIndex(index));
    if (row.IsNull())
        return;

    const CWSCtrlGuard self(this);
    RemoveRow(row);
    // The repair compares the index with the row count, so the row must be gone already.
    if (self.IsNotNull() && m_updateSelOnInsertOrDelete == 1)
        RepairSelAfterDelete(index);
    self->QueryCtrlList()->UpdateContent();
}

// With row 2 deleted, 4 becomes 3, 1 stays, and 2 itself becomes no row.
void CWSkinCtrlList::RepairSelAfterDelete(int index) {
    const auto newIndex = [index](int old) { return old == index ? CWSSelection::kNoRow : old - (old > index); };
    const bool wasSelected = GetSel() == index;
    m_selection.SetCurrent(newIndex(GetSel()));
    RemapMulSel(newIndex);
    if (wasSelected)
        Select(index < GetItemCount() ? index : index - 1, {});
}

// The anchor is kept apart from the selected rows, so it has to be moved by the same rule.
void CWSkinCtrlList::RemapMulSel(const std::function<int(int)>& newIndex) {
    m_selection.RemapRows(newIndex);
    m_selection.SetAnchor(newIndex(m_selection.GetAnchor()));
}

void CWSkinCtrlList::DeleteAllItem() {
    const CWSCtrlGuard self(this);
    // Deselecting comes while the rows still exist, and may cost the list its life, hence the test
    // that follows.
    if (m_updateSelOnInsertOrDelete)
        Select(-1, {});
    if (self.IsNull())
        return;
    m_selection.Reset();
    RetireLiftedRow();
    m_content->RemoveAllChildren();
    self->QueryCtrlList()->UpdateContent();
}

// The position is the index that the row has after the move. Equal or out-of-range positions
// change nothing.
void CWSkinCtrlList::MoveItemToPos(CWSCtrl given, int pos) {
    const CWSCtrlGuard item(std::exchange(given, {}));
    const int from = FindIndexByItem(item);
    if (from == -1 || from == pos || pos < 0 || pos >= GetItemCount())
        return;

    // Visibility has to be read before the move, while the index still names this row.
    const bool keepInView = GetSel() == from && IsLineVisible(from);
    m_content->GetChildren()->MoveToIndex(item, pos);

    // Moving 1 to 3 turns 2 into 1 and 3 into 2; moving 3 to 1 turns 1 into 2 and 2 into 3. Rows
    // outside that span keep their index.
    const auto newIndex = [from, pos](int old) {
        if (old == from)
            return pos;
        if (old > from)
            return old <= pos ? old - 1 : old;
        return old >= pos ? old + 1 : old;
    };
    m_selection.SetCurrent(newIndex(GetSel()));
    if (IsEnableMulSel())
        RemapMulSel(newIndex);
    if (keepInView)
        MakeLineVisible(pos, kScrollLeast);
}

// Taking the row out shifts the indices behind it; the selection is cleared here, not remapped.
void CWSkinCtrlList::HideItem(CWSCtrl given) {
    const CWSCtrlGuard item(std::exchange(given, {}));
    if (m_hiddenHolder.IsNull())
        return;
    const CWSCtrlGuard self(this);
    item->AttachToNewParent(m_hiddenHolder, -1);
    item->SetSel(0);
    if (self.IsNotNull())
        ClearSel();
    self->QueryCtrlList()->UpdateContent();
}

// Brings back one row per call, the first in the holder. The index says where it goes among the
// rows, not which hidden row is meant.
void CWSkinCtrlList::ShowHiddenItem(int index) {
    const CWSCtrlGuard item(m_hiddenHolder->GetChild(0));
    if (item.IsNull() || m_content.IsNull())
        return;
    const CWSCtrlGuard self(this);
    item->AttachToNewParent(m_content, index);
    self->QueryCtrlList()->UpdateContent();
}
