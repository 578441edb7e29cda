/*
 * Builds rows and nodes for every kind of list and makes their hooks report to the `Host`.
 * `AddRow` finds out the kind of control and hands over to the builder for it. `TRow` and `TNode`
 * wrap the library's own classes, so one set of hooks serves several bases. A `Host` must exist
 * whenever a hook can run, because they all go through `Host::Current`.
 */
#include "Rows.h"

#include "Host.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kInsertScriptRow = 1014;
constexpr unsigned kSetRowCallable = 1;

template <class Base>
class TRow : public Base {
public:
    // Answers the flag that the builders set before the row is inserted.
    int NeedItemCtrl() override { return m_hostsCtrl; }
    CImObT<IImWStr> GetTipStrWX(int) override {
        Tell("RowTip");
        return CImObj(L"About this row");
    }
    void Draw(HDC dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) override {
        // The base draws first, so a reaction to "RowDraw" runs when the row has been painted.
        Base::Draw(dc, rect, selected, itemHeight, info);
        Tell("RowDraw");
    }
    // The mouse hooks only report; the base class does not get these calls.
    void OnLButtonDown(int, const WLRect&, int, int, unsigned, int&) override { Tell("RowLButtonDown"); }
    void OnRButtonDown(int, const WLRect&, int, int, unsigned, int&) override { Tell("RowRButtonDown"); }
    void OnLButtonUp(int, int, int, unsigned) override { Tell("RowLButtonUp"); }
    void OnRButtonUp(int, int, int, unsigned) override { Tell("RowRButtonUp"); }
    void OnMouseMove(int, int, int, unsigned) override { Tell("RowMouseMove"); }

    bool m_hostsCtrl = false;

private:
    // The list is the one that the builder stored in the row, or that the base set in `Create`.
    // `this->` is needed because the member belongs to a base that depends on the template
    // parameter.
    void Tell(const char* hook) { Host::Current().Hear(hook, this->m_pListCtrl); }
};

template <class Base>
class TNode : public Base {
public:
    int OnListItemAdd(int level) override {
        // The base does its work before the host hears of it, so a reaction meets the node as the
        // base left it. The base's answer is dropped in favour of 0.
        Base::OnListItemAdd(level);
        Host::Current().Hear("NodeAdd", this->GetLstItem());
        return 0;
    }
    void OnListItemDel() override {
        Base::OnListItemDel();
        Host::Current().Hear("NodeDel", this->GetLstItem());
    }
};

int PickPlace(Dice& dice, int count) {
    // With 5 rows this gives -1 to 5: every row's index, the place behind the last, and -1.
    return dice.Between(-1, count);
}

void Insert(Dice& dice, const CWSCtrl& list, WLListCtrlItem* row) {
    // A refused row is still ours and has to be released here; an accepted one belongs to the
    // list.
    if (!list->QueryListCtrl()->InsertItem(PickPlace(dice, list->QueryListCtrl()->GetItemCount()), row, 0))
        row->Release();
}

void AddPlainRow(Dice& dice, const CWSCtrl& list) {
    if (dice.OneIn(3)) {
        AddScriptRow(list);
        return;
    }
    auto* row = CReleaseObj<TRow<CWSListItem>>::New();
    row->m_pListCtrl = list;
    row->m_hostsCtrl = dice.OneIn(3);
    Insert(dice, list, row);
}

void AddCountedRow(Dice& dice, const CWSCtrl& list) {
    // Held by a counted pointer, unlike the plain row, so no release is needed whether or not the
    // list takes it.
    const CImObT<CWSListCtrlExItem> row = New<TRow<CWSListCtrlExItem>>();
    row->m_pListCtrl = list;
    // The pointer is typed as the library's class, so the cast is needed to reach the member that
    // `TRow` adds.
    static_cast<TRow<CWSListCtrlExItem>&>(*row).m_hostsCtrl = dice.OneIn(3);
    list->QueryListCtrlEx()->InsertItem(PickPlace(dice, list->QueryListCtrlEx()->GetItemCount()), row, 0);
}

void AddTableRow(Dice& dice, const CWSCtrl& table) {
    auto* row = CReleaseObj<TRow<CWSTableTextItem>>::New();
    row->Create(table);
    for (int column = 0; column < table->QueryTableCtrl()->GetColCount(); ++column)
        row->SetTextW(column, PickText(dice));
    // Rows go into the table's inner list, which is why the table's scroll bars are brought up to
    // date separately afterwards.
    Insert(dice, table->QueryTableCtrl()->GetListCtrl(), row);
    table->QueryTableCtrl()->UpdateScrollBars();
}

void AddLiveRow(Dice& dice, const CWSCtrl& list) {
    const int place = PickPlace(dice, list->QueryCtrlList()->GetItemCount());
    const CWSCtrl row = list->QueryCtrlList()->InsertColorItem(place, dice.Between(15, 40));
    row->QueryBtn()->SetCaseIndex(dice.OneIn(3));
    row->QueryBtn()->EnableDragEvent(dice.Flag());
    row->QueryBtn()->SetToolTipStrW(PickText(dice));
    list->QueryCtrlList()->UpdateContent();
}

CImObj AddNode(Dice& dice, const CImObT<CWSTreeItem>& parent) {
    const CImObT<CWSTreeItemEx> node = New<TNode<CWSTreeItemEx>>(parent);
    node->SetNameW(PickText(dice));
    node->SetImage2(0, 0, kPicture, 16, 16);
    node->SetExpand(!dice.OneIn(4));
    // The node joins the parent's children, but the tree is not told; that is left to the caller.
    parent->GetChildren()->AddTail(node);
    return node;
}

void AddBranch(Dice& dice, const CWSCtrl& tree) {
    const CImObT<CWSTreeItem> group = AddNode(dice, PickNode(dice, tree));
    group->SetTopBerth(dice.Flag());
    for (int count = dice.Below(3); count > 0; --count)
        AddNode(dice, group);
    // One update after the group and its up to two children are in place covers them all.
    tree->QueryTreeCtrl()->UpdateTree();
}

}  // namespace

void AddRow(Dice& dice, const CWSCtrl& ctrl) {
    // The first interface that is not null decides, so the order matters for a control that
    // answers to more than one. What is left is treated as a combo box.
    if (!ctrl->QueryTableCtrl()->IsNull())
        AddTableRow(dice, ctrl);
    else if (!ctrl->QueryTreeCtrl()->IsNull())
        AddBranch(dice, ctrl);
    else if (!ctrl->QueryCtrlList()->IsNull())
        AddLiveRow(dice, ctrl);
    else if (!ctrl->QueryListCtrl()->IsNull())
        AddPlainRow(dice, ctrl);
    else if (!ctrl->QueryListCtrlEx()->IsNull())
        AddCountedRow(dice, ctrl);
    else
        ctrl->QueryComboBoxEx()->AddString(PickText(dice));
}

CImObj AddScriptRow(const CWSCtrl& list) {
    // Takes the road of a script: calls by number with a list of arguments, instead of a C++ row
    // class.
    const CImObj row = list.Call(kInsertScriptRow, CImObj::ListOf({-1, false}));
    row.Call(kSetRowCallable, CImObj::ListOf({1, Host::NewCallable("ScriptRowDraw", list)}));
    row.Call(kSetRowCallable, CImObj::ListOf({2, Host::NewCallable("ScriptRowTip", list)}));
    return row;
}

CImObT<CWSTreeItem> PickNode(Dice& dice, const CWSCtrl& tree) {
    CImObT<CWSTreeItem> node = tree->QueryTreeCtrl()->GetRoot();
    // A coin is tossed at each level. The root of a tree with children is picked half the time,
    // and deeper nodes grow rarer; a node without children ends the walk.
    while (node->GetChildren()->GetCount() > 0 && dice.Flag())
        node = dice.Pick(node->GetChildren()->Snapshot());
    return node;
}

CImObj NewComboRow(const CImObj& parent) {
    return New<TNode<CWSComboBoxItemBase>>(parent);
}

const wchar_t* PickText(Dice& dice) {
    // All are literals, so the pointer stays valid and nobody frees it. They cover empty text,
    // ampersands, a character beyond 16 bits, mixed line ends and overlong text.
    return dice.Pick({L"", L"OK", L"42", L"&Send && go", L"你好，世界 \U0001F600", L"One\ttwo\r\nthree\n",
                      L"A text that is much too long for the control that has to show it, and then goes on"});
}
