/*
 * Checks the vertical arithmetic of the control list: converting between lines and heights,
 * scrolling, showing rows in view, pinning headers and painting. The list is 104 pixels high and
 * its borders take 2 at each end, which leaves the view of 100 that the expected numbers rest on.
 * Most tests fill the list, scroll it and compare positions or the numbers reported to the
 * listener. Others remove rows, the content or the whole list while it is at work, or call it by
 * number as scripts do.
 */
#include <climits>

#include "CtrlListFixture.h"
#include "wskinlib/IWSkinRText.h"

using wnd_lib::WLRect;

TEST_F(CtrlListTest, LinesAndHeightsConvertBothWays) {
    Fill({20, 30, 25});
    EXPECT_EQ(List()->CalcLineY(1, IWSCtrlList::kSlotTop), 20);
    EXPECT_EQ(List()->CalcLineY(1, IWSCtrlList::kSlotBottom), 50);
    EXPECT_EQ(List()->CalcLineY(3, IWSCtrlList::kSlotTop), 0);
    // The rows take 75 pixels and the two borders 4.
    EXPECT_EQ(List()->CalcMaxViewHeight(), 79);

    // Mode 0 finds the row that holds y. Mode 1 splits at the middle of a row: the middle of row 1
    // is 35, so 34 gives 1 and 35 gives 2. Past the last row, or past its middle in mode 1, the
    // answer is -1.
    constexpr struct {
        int y, mode, line;
    } kCases[] = {{-5, 0, 0}, {49, 0, 1}, {50, 0, 2}, {75, 0, -1}, {34, 1, 1}, {35, 1, 2}, {62, 1, -1}};
    for (const auto& [y, mode, line] : kCases)
        EXPECT_EQ(List()->CalcLineFromY(y, mode), line) << y << " in mode " << mode;
}

TEST_F(CtrlListTest, TheBarComesWithTheRowsThatDoNotFitAndGoesWithThem) {
    // Five rows of 20 fill the view exactly, which does not call for a bar yet.
    Fill(5);
    const CWSCtrl bar = List()->GetScrollBar();
    EXPECT_FALSE(bar->GetVisible());
    EXPECT_EQ(Row(4)->GetRect(), WLRect(12, 92, 208, 112));

    Fill(1);
    EXPECT_TRUE(bar->GetVisible());
    // The rows give up the width of the bar and one pixel between the two.
    EXPECT_EQ(Row(0)->GetSize().cx, 196 - bar->GetSize().cx - 1);
    EXPECT_EQ(bar->QueryScrollBar()->GetMax(), 120);
    EXPECT_EQ(bar->QueryScrollBar()->GetPage(), 100);
    // The return value says whether the position changed. The 500 is cut to 120 - 100 = 20, so
    // asking again changes nothing.
    EXPECT_TRUE(List()->SetFV(500));
    EXPECT_FALSE(List()->SetFV(500));
    EXPECT_EQ(List()->GetFV(), 20);

    List()->DeleteItem(0);
    EXPECT_FALSE(bar->GetVisible());
    // The rows fit again after the deletion, which takes the position back to 0. The calls to
    // SetFV above reported nothing themselves.
    EXPECT_THAT(Numbers("OnCtrlListScroll"), ElementsAre(0));
}

// A chat's messages, sized as the host's guide shows: for their text wrapped at the width that the list gives its
// rows, and again each time the list says that this width has changed.
TEST_F(CtrlListTest, RowsOfWrappedTextFitTheWidthThatTheirListGivesThem) {
    struct Chat : CWSkinEvent {
#include "guide/refit-rows.inc"
    } chat;
    list->SetSkinEvent(&chat);

    std::wstring message;
    for (int i = 0; i < 40; ++i) {
        // Each message is one character longer than the last, wide and narrow in turn, so the rows
        // wrap at many different lengths.
        message += L"字a"[i % 2];
        const CWSCtrl row = List()->InsertColorItem(-1, 0);
        const CWSCtrl text = g_skinRes->CreateRTextCtrl(Skin(), row, 0);
        text->QueryRText()->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
        text->QueryRText()->SetTextW(message.c_str());
        text->SetFromLTRB(0, 0, 0, 0, 1);
        chat.FitRow(List(), row);
        List()->UpdateContent();
    }
    const auto everyTextFits = [&] {
        // The bar narrows the rows when it appears, so without it the refitting would not have
        // been put to the test.
        ASSERT_TRUE(List()->GetScrollBar()->GetVisible());
        for (int i = 0; i < List()->GetItemCount(); ++i) {
            const CWSCtrl row = Row(i);
            EXPECT_EQ(row->GetSize().cx, List()->GetContent()->GetSize().cx) << i;
            EXPECT_LE(row->GetChild(0)->QueryRText()->CalcTextHeight(nullptr, 1), row->GetSize().cy) << i;
        }
    };
    everyTextFits();
    list->SetSize(150, kListRect.Height(), 1);
    everyTextFits();
    // The chat is a local object that dies before the list, so the list must stop pointing at it.
    list->SetSkinEvent(&listener);
}

TEST_F(CtrlListTest, RowsTallerTogetherThanAnIntStillScroll) {
    constexpr int kHuge = 1'000'000'000;
    Fill(std::vector(5, kHuge));
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::GetVisible), ElementsAre(0));
    EXPECT_EQ(List()->CalcMaxItemsHeight(), INT_MAX);
    EXPECT_EQ(List()->CalcMaxViewHeight(), INT_MAX);
    // Two rows end at 2,000,000,000, which still fits in an int. Three would not, so the next line
    // expects the largest int.
    EXPECT_EQ(List()->CalcLineY(2, IWSCtrlList::kSlotTop), 2 * kHuge);
    EXPECT_EQ(List()->CalcLineY(3, IWSCtrlList::kSlotTop), INT_MAX);
    const CWSCtrl bar = List()->GetScrollBar();
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_EQ(bar->QueryScrollBar()->GetMax(), INT_MAX);
    EXPECT_EQ(List()->CalcMaxFV(), INT_MAX - 100);

    List()->MakeLineVisible(1, IWSCtrlList::kScrollToCenter);
    // The middle of row 1 is at 1,500,000,000, and half the view is taken off to centre it.
    EXPECT_EQ(List()->GetFV(), kHuge + kHuge / 2 - 50);
    List()->MakeLineVisible(3, IWSCtrlList::kScrollToTop);
    EXPECT_EQ(List()->GetFV(), INT_MAX - 100);
    // The position was cut to 2,147,483,547, which lies between the 2,000,000,000 and
    // 3,000,000,000 of row 2.
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::GetVisible), ElementsAre(2));
    EXPECT_EQ(List()->CalcLineFromY(List()->GetFV(), IWSCtrlList::kInSlot), 2);
}

TEST_F(CtrlListTest, OnlyTheRowsInViewAreShownAndReported) {
    Fill(20);
    ScrollTo(40);
    // The view shows 40 to 139. Row 7 starts at 140, right at the lower edge, and still counts as
    // shown, while row 1 ends at 40 and does not.
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::GetVisible), ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_THAT(Numbers("OnCtrlListItemShow"), ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_EQ(List()->FindItemByPoint(At(25).x, At(25).y), Row(3));
}

TEST_F(CtrlListTest, ALineIsBroughtIntoView) {
    Fill(20);
    constexpr struct {
        int line;
        unsigned char mode;
        int fv;
    } kCases[] = {{6, 0, 100}, {2, 0, 40},  {12, 0, 160}, {10, 1, 160},
                  {1, 1, 0},   {7, 2, 140}, {19, 2, 300}, {20, 2, 100}};
    for (const auto& [line, mode, fv] : kCases) {
        ScrollTo(100);
        listener.Forget();
        List()->MakeLineVisible(line, mode);
        EXPECT_EQ(List()->GetFV(), fv) << line;
        EXPECT_EQ(listener.Count("OnCtrlListScroll"), fv == 100 ? 0 : 1) << line;
    }

    List()->ShowLineAtTop(19);
    // The listener hears the position asked for, 19 * 20 = 380, and then the one it was cut to.
    EXPECT_THAT(Numbers("OnCtrlListScroll"), ElementsAre(380, 300));
}

TEST_F(CtrlListTest, TheWheelScrollsByRowsOrSilentlyByPixels) {
    Fill(std::vector(10, 30));
    List()->SetToMouseWheelMgr(1);
    mouse.Wheel(At(50), -1);
    mouse.Wheel(At(50), -1);
    mouse.Wheel(At(50), 1);
    EXPECT_THAT(Numbers("OnCtrlListScroll"), ElementsAre(30, 60, 30));

    listener.Forget();
    // From here on the wheel moves by pixels. Even the largest int must stop at 300 - 100 = 200
    // without overflowing, and no scroll is reported.
    List()->SetWheelRot(INT_MAX);
    mouse.Wheel(At(50), -1);
    EXPECT_EQ(List()->GetFV(), 200);
    mouse.Wheel(At(50), 1);
    EXPECT_EQ(List()->GetFV(), 0);
    EXPECT_EQ(listener.Count("OnCtrlListScroll"), 0);
}

TEST_F(CtrlListTest, TheRowThatScrollsUnderAStillPointerIsHovered) {
    Fill(20);
    mouse.MoveTo(At(30));
    ScrollTo(40);
    // The pointer is 30 below the top and the list has moved by 40, so it is now over 70, inside
    // row 3.
    EXPECT_EQ(Row(3)->QueryBtn()->GetState(), IWSkinBtn::STATE_HOVER);
    EXPECT_EQ(Row(1)->QueryBtn()->GetState(), IWSkinBtn::STATE_NORMAL);
}

TEST_F(CtrlListTest, ALiftedRowGoesWithItsListWhenTheContentWasRemovedUnderIt) {
    Fill(3);
    const CWSCtrl row = Row(1);
    List()->StartDrag(1);
    // The lifted row is outside the content at this point, so it survives the removal and has
    // nowhere to return to when the drag stops.
    Remove(List()->GetContent());
    List()->StopDrag(0);
    Remove(list);
    EXPECT_TRUE(row.IsNull());
}

TEST_F(CtrlListTest, AListenerMayRemoveTheListWhileItLooksForThePointer) {
    Fill(3);
    mouse.MoveTo(At(30));
    // The listener removes the list while UpdateContent is still running on it.
    listener.On("OnSkinPreProcessMessage", [&](const Notification&) { Remove(list); });
    List()->UpdateContent();
    EXPECT_TRUE(list.IsNull());
}

TEST_F(CtrlListTest, TheScrollBarPagesTracksAndReportsItsButtons) {
    Fill(20);
    const WLRect bar = List()->GetScrollBar()->GetRect();
    const int x = bar.left + 5;
    List()->SetScrollPageSize(7);
    mouse.Click({x, bar.bottom - 35});
    // A click on the track below the thumb moves by one page, the same 84 that the list gives as
    // its page size.
    EXPECT_EQ(List()->GetFV(), 84);
    EXPECT_EQ(List()->GetScrollRageSize(), 84);

    ScrollTo(0);
    mouse.Drag({x, bar.top + 35}, {x, bar.bottom});
    EXPECT_EQ(List()->GetFV(), 300);

    listener.Forget();
    Concrete().OnBtnTopClickDown(List()->GetScrollBar(), 0, 0);
    Pump();
    EXPECT_THAT(Numbers("OnBtnTopClickDown"), ElementsAre(300, 300));
    EXPECT_EQ(Concrete().ScrollLineDown({}), 0);
}

TEST_F(CtrlListTest, AListAtItsEndStaysThereWhenItShrinksIfAsked) {
    Fill(20);
    for (const int stay : {0, 1}) {
        list->SetSizeY(104, 1);
        ScrollTo(300);
        List()->StateBottomOnRectChange(stay);
        list->SetSizeY(64, 1);
        // Shrinking by 40 leaves a view of 60 and moves the end from 300 to 340. The list follows
        // it if asked and otherwise keeps its position.
        EXPECT_EQ(List()->GetFV(), stay ? 340 : 300);
    }
}

TEST_F(CtrlListTest, PaintsItsGroundAndBorder) {
    List()->SetBkColor(kYellow);
    List()->SetBoderColor(kRed);
    EXPECT_EQ(Paint()->BoundsOf(kRed), kListRect);
    EXPECT_EQ(Paint()->Pixel(At(50)), kYellow);

    List()->SetBkAlpha(0.5F);
    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    // With an alpha the ground is expected to be a blend of the two theme colours, and no longer
    // the yellow set above.
    EXPECT_EQ(Paint()->Pixel(At(50)), g_skinRes->BlendColor(theme.m_color, theme.m_color2, 0.5F));
}

TEST_F(CtrlListTest, AHeaderIsPinnedUntilTheNextPushesItOut) {
    Fill(std::vector(12, 30));
    // Rows 0, 3 and 4 become headers. Row 3 is followed directly by another header, so its group
    // has no rows.
    for (const int header : {0, 3, 4})
        Row(header)->QueryBtn()->SetCaseIndex(1);
    Row(0)->QueryBtnColor()->SetBkColor(kRed, kRed, kRed, kRed);
    const CWSCtrl pin = List()->GetTopBerthBtn();

    ScrollTo(45);
    EXPECT_EQ(List()->GetTopBerthItem(), Row(0));
    // The text names the pinned header and the one after it. At the last header the second number
    // is -1.
    EXPECT_STREQ(pin->QueryText()->GetTextW()->GetStr(), L"0,3");
    EXPECT_TRUE(pin->GetChild(0)->GetVisible());
    EXPECT_EQ(Paint()->Pixel(At(25)), kRed);
    mouse.Click(At(10));
    EXPECT_THAT(Numbers("OnCtrlListTopBerthClickUp"), ElementsAre(0));
    // The click on the pin must not reach the row that lies under it.
    EXPECT_EQ(List()->GetSel(), -1);

    ScrollTo(78);
    // The next header starts at 90, which is 12 below the top at position 78, so the pin is pushed
    // up until it ends there.
    EXPECT_EQ(pin->GetRect().bottom, kViewTop + 12);
    EXPECT_FALSE(pin->GetChild(0)->GetVisible());

    ScrollTo(100);
    EXPECT_TRUE(List()->GetTopBerthItem().IsNull()) << "the group is empty";

    ScrollTo(130);
    EXPECT_STREQ(pin->QueryText()->GetTextW()->GetStr(), L"4,-1");
    List()->MakeLineVisible(6, IWSCtrlList::kScrollLeast);
    EXPECT_EQ(Row(6)->GetRect().top, pin->GetRect().bottom);
}

TEST_F(CtrlListTest, ARowDeletedWhileItIsBeingPlacedLeavesNoHole) {
    Fill(10);
    listener.On("OnCtrlListItemShow", [&](const Notification& heard) {
        // The row is deleted from inside the notification that announces it, while the list is
        // still placing the others.
        if (heard.ctrls[1]->GetId() == 1)
            List()->DeleteItem(heard.ctrls[1]);
    });
    List()->UpdateContent();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Row(i)->GetRect().top, kViewTop + i * kRowHeight);
    EXPECT_EQ(List()->GetScrollBar()->QueryScrollBar()->GetMax(), 180);
}

TEST_F(CtrlListTest, CreatingAgainStartsAfresh) {
    List()->EnableMulSel(1);
    Fill(3);
    List()->SetSel(1);
    const int parts = list->GetChildren()->GetCount();
    CWSkinCtrlList& concrete = Concrete();
    // Takes the list out of its parent without destroying it, so that it can be created a second
    // time.
    Root()->GetChildren()->EraseAt(0);

    ASSERT_TRUE(concrete.Create(Skin(), Root()));
    Root()->AddChild(&concrete, -1);
    // Creating must replace the parts made the first time and not add a second set.
    EXPECT_EQ(concrete.GetChildren()->GetCount(), parts);
    EXPECT_EQ(concrete.GetItemCount(), 0);
    EXPECT_EQ(concrete.GetMulSelCount(), 0);
}

TEST_F(CtrlListTest, ARowMayOutliveItsList) {
    Fill(1);
    const CWSCtrl row = Row(0);
    // This reference keeps the row alive after its list has gone.
    const CImObj held = row.GetCtrlObj();
    Remove(list);
    row->SetPos(5, 5, 1);
    // The row got its events through the list, so it must fall back to the default receiver and
    // not keep a dead one.
    EXPECT_EQ(row->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
}

TEST_F(CtrlListTest, ScriptsPassPairsBackwardsAndRowsOrIndices) {
    Fill(20);
    // The height comes first and the index second, the reverse of InsertColorItem.
    const CWSCtrl inserted = list.Call(1034, CImObj::ListOf({30, 2}));
    EXPECT_EQ(inserted, Row(2));
    EXPECT_EQ(list.Call(1005, CImObj::ListOf({7, 3})).GetInt(), 70);
    list.Call(1011, CImObj::ListOf({1, 10}));
    EXPECT_EQ(List()->GetFV(), 170);
    EXPECT_TRUE(list.Call(1009, 5).IsNull());

    list.Call(1001, inserted);
    list.Call(1001, inserted);  // dead by now, which is not index 0
    list.Call(1001, 1);
    EXPECT_EQ(list.Call(1004).GetInt(), 19);
    // The row with id 1 was deleted by its index, so the one with id 2 has moved up.
    EXPECT_EQ(Row(1)->GetId(), 2);

    list.Call(1032, 5);
    list.Call(1027, CImObj::ListOf({4, 2}));
    list.Call(1027, 9);
    // The pair is kept in the order given, and the single 9 passed after it changes nothing.
    EXPECT_THAT(CImObT<IImList>(list.Call(1026))->Snapshot(), ElementsAre(CImObj(4), CImObj(2)));
    EXPECT_EQ(list.Call(1028, 2).GetInt(), 1);

    list.Call(1, 77);
    EXPECT_EQ(list->GetId(), 77);
}
