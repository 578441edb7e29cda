/*
 * Picks one everyday operation at random and runs it on a control. The operations stand in tables,
 * one for any control and one for each kind of interface; `Meddle` gathers the tables that fit the
 * control, chooses a table, then an entry. Indexes, siblings and nodes are drawn without regard to
 * what exists, so calls that miss their target are part of the mix.
 */
#include "Meddling.h"

#include "Controls.h"
#include "Options.h"
#include "Rows.h"

namespace {

using Ctrl = const CWSCtrl&;

/// Now and then it names no row.
int PickIndex(Dice& dice) {
    // Gives -1 to 7. In a list of three rows, 3 to 7 name no row either.
    return dice.Between(-1, 7);
}

CWSCtrl PickRow(Dice& dice, Ctrl list) {
    return list->QueryCtrlList()->FindItemByIndex(PickIndex(dice));
}

// The search starts at the parent, so the answer can be the parent, the control itself or
// something inside it, as well as a true neighbour.
CWSCtrl PickNeighbour(Dice& dice, Ctrl ctrl) {
    return PickDescendant(dice, ctrl->GetParent());
}

/// The owner-drawn list that the control is or, being a table, has.
IWSListCtrlBase& RowsOf(Ctrl ctrl) {
    // A table is swapped for its inner list first. What is neither a plain nor a counted list ends
    // in the `QueryListCtrlEx` interface, whose `IsNull` then tells the caller that there are no
    // rows. The reference owns nothing and holds only while the control lives.
    const CWSCtrl list = ctrl->QueryTableCtrl()->IsNull() ? ctrl : ctrl->QueryTableCtrl()->GetListCtrl();
    if (list->QueryListCtrl()->IsNull())
        return *list->QueryListCtrlEx();
    return *list->QueryListCtrl();
}

void MoveToSibling(Dice& dice, Ctrl ctrl) {
    // There may be fewer than eight children, hence the null check. The child found can also be
    // the control itself.
    if (const CWSCtrl sibling = ctrl->GetParent()->GetChild(dice.Below(8)); sibling.IsNotNull())
        ctrl->AttachToNewParent(sibling, -1);
}

void RemoveNode(Dice& dice, Ctrl tree) {
    const CImObT<IImList> children = PickNode(dice, tree)->GetChildren();
    // Only the children of the picked node are candidates, so the root is never removed. For a
    // leaf the count is 0 and `Below(0)` answers 0.
    children->RemoveAt(children->IndexToPos(dice.Below(children->GetCount())));
    if (dice.Flag())
        tree->QueryTreeCtrl()->UpdateTree();
    else
        tree->QueryTreeCtrl()->UpdateItemOrder();
}

// An operation with its own source text as the name, which is what the trace prints.
struct Act {
    const char* name;
    void (*run)(Dice& dice, Ctrl ctrl);
};

// Variadic because the statements contain commas that would otherwise split them into several
// arguments. The lambda captures nothing, as it must to become a plain function pointer, so an
// entry can use only `dice` and `ctrl`. Its dice are rolled when the act runs, not when the table
// is built.
#define ACT(...) {#__VA_ARGS__, [](Dice& dice, Ctrl ctrl) { __VA_ARGS__; }}

const Act kOnAnyControl[] = {
    ACT(ctrl->SetVisible(!dice.OneIn(3))),
    ACT(ctrl->SetEnable(!dice.OneIn(3))),
    ACT(ctrl->SetCtrlFocus()),
    ACT(ctrl->ClearCtrlFocus()),
    ACT(ctrl->SetCtrlCapture()),
    ACT(ctrl->ClearCtrlCapture()),
    ACT(ctrl->ResetState()),
    ACT(ctrl->SetSize(dice.Between(-5, 150), dice.Between(-5, 150), 1)),
    ACT(ctrl->SetPos(dice.Between(-20, 200), dice.Between(-20, 200), 1)),
    ACT(ctrl->Invalidate(WSKIN_REDRAW_IMMEDIATE)),
    ACT(ctrl->GetBitmap(kNoColor)),
    ACT(ctrl->RemoveChild(ctrl->GetChild(dice.Below(3)))),
    ACT(ctrl->GetParent()->ChangeChildIndex(ctrl, PickIndex(dice))),
    ACT(MoveToSibling(dice, ctrl)),
    ACT(ctrl->SetFocusAccept(PickNeighbour(dice, ctrl))),
    ACT(ctrl->QueryText()->SetTextW(PickText(dice))),
    ACT(ctrl->SetTextObj(g_skinRes->NewTextX())),
    ACT(ctrl->UnbindTip(L"tip")),
};

const Act kOnButton[] = {
    ACT(ctrl->QueryBtn()->PopupToolTip(dice.Below(100))),
    ACT(ctrl->QueryBtn()->CloseBtnTip()),
    ACT(ctrl->QueryBtn()->SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0)),
    ACT(ctrl->QueryBtn()->SetStateSource(PickNeighbour(dice, ctrl))),
    ACT(ctrl->QueryBtn()->SetInfoTip({})),
    ACT(ctrl->QueryBtn()->SetScriptValue({})),
    ACT(ctrl->SetEvents(dice.Between(1, 10), {})),
};

const Act kOnEdit[] = {
    ACT(ctrl->QuerySEdit()->SetTextW(PickText(dice))),
    ACT(ctrl->QuerySEdit()->InsertTextByCursor(PickText(dice))),
    ACT(ctrl->QuerySEdit()->InsertTextW(PickText(dice), PickIndex(dice))),
    ACT(ctrl->QuerySEdit()->DeleteText(PickIndex(dice), PickIndex(dice))),
    ACT(ctrl->QuerySEdit()->SetSel(PickIndex(dice), PickIndex(dice))),
    ACT(ctrl->QuerySEdit()->Clear()),
    ACT(ctrl->QuerySEdit()->CmdBackward()),
    ACT(ctrl->QuerySEdit()->CmdForward()),
    ACT(ctrl->QuerySEdit()->CmdClear()),
};

// `RowsOf` lets these entries serve plain lists, counted lists and the list inside a table.
// `AddRow` gets the control itself, since it tells the kinds apart on its own.
const Act kOnRows[] = {
    ACT(AddRow(dice, ctrl)),
    ACT(RowsOf(ctrl).DeleteItem(PickIndex(dice))),
    ACT(RowsOf(ctrl).DeleteAllItem()),
    ACT(RowsOf(ctrl).SetSel(PickIndex(dice), 1)),
    ACT(RowsOf(ctrl).AddToMulSel(PickIndex(dice))),
    ACT(RowsOf(ctrl).SetFV(PickIndex(dice), 1)),
    ACT(RowsOf(ctrl).RemoveScrollBar()),
    ACT(RowsOf(ctrl).SetScrollBar({})),
    ACT(RowsOf(ctrl).CreateDelayUpdate()),
};

const Act kOnTable[] = {
    ACT(ctrl->QueryTableCtrl()->SortByColumn(dice.Below(4), dice.Flag())),
    ACT(ctrl->QueryTableCtrl()->RemoveAllColumns()),
    ACT(ctrl->QueryTableCtrl()->RemoveHScrollBar()),
    ACT(ctrl->QueryTableCtrl()->RemoveVScrollBar()),
    ACT(ctrl->QueryTableCtrl()->ShareColumnWidths()),
    ACT(ctrl->QueryTableCtrl()->HideHeader(dice.Flag())),
};

const Act kOnCtrlList[] = {
    ACT(AddRow(dice, ctrl)),
    ACT(ctrl->QueryCtrlList()->DeleteItem(PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->DeleteAllItem()),
    ACT(ctrl->QueryCtrlList()->SetSel(PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->UpdateContentEx()),
    ACT(ctrl->QueryCtrlList()->ShowLineAtTop(PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->MoveItemToPos(PickRow(dice, ctrl), PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->HideItem(PickRow(dice, ctrl))),
    ACT(ctrl->QueryCtrlList()->ShowHiddenItem(PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->MakeAnimateInterval(PickIndex(dice), 20)),
    ACT(ctrl->QueryCtrlList()->StartDrag(PickIndex(dice))),
    ACT(ctrl->QueryCtrlList()->StopDrag(PickIndex(dice))),
};

const Act kOnTree[] = {
    ACT(RemoveNode(dice, ctrl)),
    ACT(ctrl->QueryTreeCtrl()->SetExpand(dice.Flag(), PickNode(dice, ctrl))),
    ACT(ctrl->QueryTreeCtrl()->SetExpandAll(dice.Flag(), {}, dice.Flag())),
    ACT(ctrl->QueryTreeCtrl()->UpdateItem(PickNode(dice, ctrl), 1, nullptr)),
    ACT(ctrl->QueryTreeCtrl()->UpdateTree()),
};

const Act kOnCombo[] = {
    ACT(AddRow(dice, ctrl)),
    ACT(ctrl->QueryComboBoxEx()->DeleteString(PickIndex(dice))),
    ACT(ctrl->QueryComboBoxEx()->ClearAllString()),
    ACT(ctrl->QueryComboBoxEx()->SetCurSel(PickIndex(dice))),
    ACT(ctrl->QueryComboBoxEx()->SetItemOwnerDraw(1)),
};

#undef ACT

}  // namespace

void Meddle(Dice& dice, const CWSCtrl& ctrl) {
    // The general table is always offered, so there is something to choose for every control.
    std::vector<std::span<const Act>> choices = {kOnAnyControl};
    const auto offerUnless = [&](int isNull, std::span<const Act> acts) {
        if (!isNull)
            choices.push_back(acts);
    };
    offerUnless(ctrl->QueryBtn()->IsNull(), kOnButton);
    offerUnless(ctrl->QuerySEdit()->IsNull(), kOnEdit);
    offerUnless(RowsOf(ctrl).IsNull(), kOnRows);
    offerUnless(ctrl->QueryTableCtrl()->IsNull(), kOnTable);
    offerUnless(ctrl->QueryCtrlList()->IsNull(), kOnCtrlList);
    offerUnless(ctrl->QueryTreeCtrl()->IsNull(), kOnTree);
    offerUnless(ctrl->QueryComboBoxEx()->IsNullComboBoxEx(), kOnCombo);

    // The table is chosen before the entry, so a short table is not drowned by a long one. For a
    // control that is only a button, each of the 7 button acts has a chance of 1 in 14, each of
    // the 18 general ones 1 in 36.
    const Act act = dice.Pick(dice.Pick(choices));
    // Printed before the act runs, so that after a crash the last line names the act that was
    // under way.
    Trace("  %s", act.name);
    act.run(dice, ctrl);
}
