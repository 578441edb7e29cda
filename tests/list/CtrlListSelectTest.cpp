/*
 * Checks how the list keeps its selection, one row or several, through clicks, keys, calls from
 * the host and changes to the rows. A test fills the list, acts through the mouse, the keyboard or
 * the list's own methods, then compares the current index, the ordered multi-selection, the look
 * of the rows and the notifications heard. Rows are 20 high, so At(30) falls in row 1 and At(90)
 * below a list of three. GetSel names one current row even in multi-selection, and Shift spans
 * start from an anchor row that outlives the click.
 */
#include "CtrlListFixture.h"

TEST_F(CtrlListTest, ClicksSelectAndArePosted) {
    List()->SetCanMClickItem(1);
    Fill(3);
    mouse.Press(At(30));
    EXPECT_THAT(Heard("OnList"), ElementsAre("OnListSelChange", "OnListClickItemDown"));
    mouse.Release();
    EXPECT_THAT(Numbers("OnListClickItemUp"), ElementsAre(1));
    mouse.MoveTo(At(90));
    EXPECT_EQ(Paint()->BoundsOf(kBlue), Row(1)->GetRect());
    EXPECT_TRUE(list->HasCtrlFocus());

    listener.Forget();
    mouse.Click(At(50), Mouse::kRight);
    // The middle button reports its press and release but does not select, so no second
    // OnListSelChange is heard.
    mouse.Click(At(10), Mouse::kMiddle);
    EXPECT_THAT(Heard("OnList"), ElementsAre("OnListSelChange", "OnListRClickItemDown", "OnListRClickItemUp",
                                             "OnListMClickItemDown", "OnListMClickItemUp"));
    // With three rows, y 90 hits none: the event carries -1 and row 2 stays selected from the
    // right click.
    mouse.DoubleClick(At(90));
    EXPECT_THAT(Numbers("OnListDblClickItem"), ElementsAre(-1));
    EXPECT_EQ(List()->GetSel(), 2);
}

TEST_F(CtrlListTest, SelectingOnReleaseLeavesThePressAlone) {
    Fill(3);
    List()->SetSelOnBtnUp(1);
    mouse.Press(At(30));
    EXPECT_EQ(List()->GetSel(), -1);
    mouse.Release();
    EXPECT_EQ(List()->GetSel(), 1);
}

TEST_F(CtrlListTest, ArrowKeysSkipDisabledRowsAndScroll) {
    Fill(8);
    for (const int disabled : {0, 4, 5, 7})
        Row(disabled)->SetEnable(0);
    list->SetCtrlFocus();

    // Row 0 is disabled, so Up finds nothing at the start and nothing above row 1. Down jumps from
    // 3 over 4 and 5 to 6, then stays because 7 is disabled.
    constexpr std::pair<int, int> kSteps[] = {{VK_UP, -1},  {VK_DOWN, 1}, {VK_UP, 1},  {VK_DOWN, 2},
                                              {VK_DOWN, 3}, {VK_DOWN, 6}, {VK_DOWN, 6}};
    for (const auto& [key, sel] : kSteps) {
        keys.Tap(key);
        EXPECT_EQ(List()->GetSel(), sel);
    }
    // The scroll position counts pixels here, not rows: 40 is two rows of 20.
    EXPECT_EQ(List()->GetFV(), 40);
}

TEST_F(CtrlListTest, CtrlTogglesAndShiftSpansFromTheAnchor) {
    Fill(5);
    List()->EnableMulSel(1);
    // Without an earlier choice the span starts at row 0.
    ClickWith(VK_SHIFT, 1);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0, 1));

    mouse.Click(CentreOf(Row(3)));
    // The order runs from the anchor outwards. The anchor stays at 3, so the next Shift click
    // replaces this span instead of adding to it.
    ClickWith(VK_SHIFT, 1);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 2, 1));
    ClickWith(VK_SHIFT, 4);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 4));

    ClickWith(VK_CONTROL, 0);
    // Ctrl takes row 3 out again, yet GetSel still names it as the row last toggled. It becomes -1
    // once the multi-selection is empty.
    ClickWith(VK_CONTROL, 3);
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), ElementsAre(0, 4));
    EXPECT_EQ(List()->GetSel(), 3);
    ClickWith(VK_CONTROL, 0);
    ClickWith(VK_CONTROL, 4);
    EXPECT_EQ(List()->GetSel(), -1);
}

TEST_F(CtrlListTest, AMultiSelectionNamesOnlyRowsThatExist) {
    Fill(3);
    List()->EnableMulSel(1);
    List()->SetSel(1);
    keys.Down(VK_SHIFT);
    // An index beyond the end is cut to the last row, 2, while -1 empties the selection even with
    // Shift held.
    List()->SetSel(INT_MAX);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(1, 2));
    List()->SetSel(-1);
    EXPECT_THAT(List()->GetMulSel(), IsEmpty());
    keys.Up(VK_SHIFT);

    List()->SetSel(2);
    List()->DeleteAllItem();
    Fill(3);
    EXPECT_FALSE(List()->HasSelInMulSel(2));
    // Had the anchor survived at row 2, this span would read 2, 1.
    ClickWith(VK_SHIFT, 1);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0, 1)) << "the old anchor is gone";
}

TEST_F(CtrlListTest, NoRowIsFoundForANullHandleBesideARowThatHasGone) {
    Fill(2);
    {
        // The control is destroyed at the end of the block but keeps its slot at index 1, hence
        // the count of three. A null handle must not match that dead slot.
        CWSkinCtrl own;
        own.Create(Skin(), List()->GetContent());
        List()->GetContent()->AddChild(&own, 1);
    }
    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(List()->FindIndexByItem(nullptr), -1);
    EXPECT_EQ(List()->FindIndexByItem(Row(2)), 2);
}

TEST_F(CtrlListTest, ARightClickMaySpareAMultiSelection) {
    Fill(4);
    List()->EnableMulSel(1);
    List()->SetSelOnBtnUp(1);
    List()->SetSelOnMulRbutton(0);
    List()->SetMulSel({0, 1});
    // Row 1 belongs to the multi-selection, so the right click leaves it whole. Row 2 does not,
    // and replaces it.
    mouse.Click(At(30), Mouse::kRight);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0, 1));
    mouse.Click(At(50), Mouse::kRight);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(2));
}

TEST_F(CtrlListTest, ALayoutReportsEverySelectedRowAsPressed) {
    Fill(4);
    List()->EnableMulSel(1);
    List()->SetMulSel({0, 2});
    mouse.MoveTo(At(70));
    listener.Forget();
    List()->UpdateContentEx();
    // Both selected rows report 3, the row under the mouse reports 2 and the remaining one 1.
    EXPECT_THAT(Numbers("OnCtrlListBtnStateChange"), ElementsAre(3, 1, 3, 2));
}

TEST_F(CtrlListTest, AClearedSelectionLosesItsLookSilently) {
    Fill(4);
    List()->SetClearSelOnKillFocus(1);
    mouse.Click(At(10));
    listener.Forget();
    Skin()->SetCtrlFocus({});
    Pump();
    EXPECT_EQ(List()->GetSel(), -1);
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), IsEmpty());
    EXPECT_THAT(Heard("OnList"), IsEmpty());

    List()->SetSel(2);
    // Row 2 is hidden while selected, and must come back without its selected look.
    List()->HideItem(Row(2));
    List()->HideItem(Row(1));
    EXPECT_THAT(Ids(), ElementsAre(0, 3));
    // The row hidden first returns at the top, not at its old place. Clearing then forgets the
    // other one, so the second call brings nothing back.
    List()->ShowHiddenItem(0);
    List()->ClearHiddenItem();
    List()->ShowHiddenItem(0);
    EXPECT_THAT(Ids(), ElementsAre(2, 0, 3));
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), IsEmpty());
}

TEST_F(CtrlListTest, TheSelectionFollowsInsertsAndDeletesOnlyIfAsked) {
    Fill(6);
    List()->SetSel(5);
    List()->DeleteItem(0);
    // By default the index is left alone, even though 5 is now past the last of five rows.
    EXPECT_EQ(List()->GetSel(), 5);

    List()->SetUpdateSelOnInsertOrDelete(1);
    List()->SetSel(3);
    // Inserting at the selected index pushes the selected row from 3 to 4; the one added with -1
    // goes to the end and shifts nothing.
    List()->InsertColorItem(3, kRowHeight);
    List()->InsertColorItem(-1, kRowHeight);
    EXPECT_EQ(List()->GetSel(), 4);
    List()->DeleteItem(0);
    // The first deletion moved the selection to 3, so this one removes the selected row. Its
    // successor, id 5, slides into the index and is selected.
    List()->DeleteItem(3);
    EXPECT_EQ(List()->GetSelItem()->GetId(), 5);
    List()->SetSel(4);
    // The last row has no successor, so the selection falls back to the new last row, 3.
    List()->DeleteItem(4);
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), ElementsAre(3));
}

TEST_F(CtrlListTest, SoDoesAMultiSelectionWithItsAnchor) {
    Fill(5);
    List()->EnableMulSel(1);
    List()->SetUpdateSelOnInsertOrDelete(1);
    for (const int index : {0, 1, 3})
        ClickWith(VK_CONTROL, index);
    List()->DeleteItem(1);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0, 2));
    // The row clicked last, with Ctrl, is the anchor: it goes from 3 to 2 by the deletion and to 4
    // by two insertions, where the Shift span below starts.
    List()->InsertColorItem(1, kRowHeight);
    List()->InsertColorItem(1, kRowHeight);
    List()->UpdateContent();
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0, 4));
    ClickWith(VK_SHIFT, 2);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(4, 3, 2));
}

TEST_F(CtrlListTest, TheRepairAfterADeletionIgnoresTheKeysOfTheHostsShortcut) {
    List()->EnableMulSel(1);
    List()->SetUpdateSelOnInsertOrDelete(1);
    const struct {
        int key;
        std::vector<int> chosen;
        std::vector<int> afterHostPicksRow3;
    } cases[] = {
        {0, {2}, {3}},
        {VK_SHIFT, {2}, {2, 3}},
        {VK_CONTROL, {2, 3}, {2, 3}},
    };
    for (const auto& [key, chosen, afterHostPicksRow3] : cases) {
        List()->DeleteAllItem();
        Fill(5);
        List()->SetMulSel(chosen);
        if (key)
            keys.Down(key);
        // The repair selects the row that takes the deleted one's place. If it obeyed the held
        // keys, Ctrl could toggle that row off, as it was already chosen in the last case.
        List()->DeleteItem(2);
        EXPECT_THAT(List()->GetMulSel(), ElementsAre(2)) << key;
        EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), ElementsAre(2)) << key;
        EXPECT_EQ(List()->GetSelItem()->GetId(), 3) << key;
        // The same held key does count when the host itself selects: Shift spans 2 to 3 and Ctrl
        // adds 3.
        List()->SetSel(3);
        EXPECT_EQ(List()->GetMulSel(), afterHostPicksRow3) << key;
        keys.ReleaseAll();
    }
}

TEST_F(CtrlListTest, AMultiSelectionGivenByTheHostKeepsEachRowOnce) {
    Fill(3);
    List()->EnableMulSel(1);
    // Repeats and indexes outside 0 to 2 are dropped, the given order is kept, and the first valid
    // row becomes the current one.
    EXPECT_TRUE(List()->SetMulSel({1, 5, 1, -1, 0}));
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(1, 0));
    EXPECT_EQ(List()->GetSel(), 1);
    List()->RemoveFromMulSel(1);
    EXPECT_FALSE(List()->HasSelInMulSel(1));

    // With no valid index the call fails and changes nothing.
    EXPECT_FALSE(List()->SetMulSel({99}));
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0));
    EXPECT_EQ(List()->GetSel(), 1);
}

TEST_F(CtrlListTest, TheSelectionStaysOnItsRowWhenRowsMove) {
    Fill(6);
    List()->SetSel(3);
    const CWSCtrl selected = Row(3);
    // Index 3 of the selected row becomes 4, 3, 0 and 1 over the first four moves. Targets 6 and
    // -1 are refused, and the last move brings it back to 0.
    constexpr std::pair<int, int> kMoves[] = {{5, 1}, {1, 5}, {3, 0}, {4, 0}, {0, 6}, {4, -1}, {0, 1}};
    for (const auto& [from, to] : kMoves) {
        const CWSCtrl moved = Row(from);
        List()->MoveItemToPos(moved, to);
        EXPECT_EQ(List()->FindIndexByItem(moved), to >= 0 && to < 6 ? to : from);
        EXPECT_EQ(List()->GetSelItem(), selected) << from << " to " << to;
    }
}

TEST_F(CtrlListTest, APostedClickDiesWithItsList) {
    Fill(2);
    List()->SetSel(1);
    // Removing the list before pumping matters: pumping first would deliver the notification while
    // its list still exists.
    Remove(list);
    Pump();
    EXPECT_THAT(Heard("OnList"), IsEmpty());
}
