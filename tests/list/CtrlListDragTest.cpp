/*
 * Checks how rows are dragged within a control list: the animated gaps, the places where a dropped
 * row lands, scrolling at the edges and the ways a drag can be cut short. Rows carry their first
 * index as their id, so Ids() shows how far the order has changed. A lifted row leaves the list at
 * once and returns when the drag ends, and OnCtrlListDragEnd then gives its new index and its old
 * one. The hostile tests repeat a series of inputs while a listener destroys rows, the list or the
 * window.
 */
#include "CtrlListFixture.h"

namespace {

class CtrlListDragTest : public CtrlListTest {
protected:
    /// Two ticks of the gap timer, which make one step.
    static constexpr DWORD kStepMs = 40;

    void FillDraggable(int count) {
        Fill(count);
        for (int i = 0; i < count; ++i)
            Row(i)->QueryBtn()->EnableDragEvent(1);
    }

    void Lift(int y) {
        mouse.Press(At(y));
        // Moving 15 pixels sideways starts the drag without reaching another row. The button stays
        // down, so the caller has to end the drag.
        mouse.MoveTo({At(y).x + 15, At(y).y});
    }

    int GapAbove(int index) { return Concrete().GetItemTopInterval(Row(index))->m_curHeight; }
};

TEST_F(CtrlListDragTest, AGapOpensInStepsAndHandsItsPixelsToTheNext) {
    Fill(3);
    List()->MakeAnimateInterval(1, 27);
    // Each step adds 6 pixels. The fifth would make 30 and is cut to 27, and the sixth shows that
    // the gap then rests.
    for (const int height : {6, 12, 18, 24, 27, 27}) {
        Wait(kStepMs);
        EXPECT_EQ(GapAbove(1), height);
    }
    EXPECT_EQ(Row(1)->GetRect().top, kViewTop + kRowHeight + 27);

    // There is no row 99, so the new gap opens below the last row while the one above row 1
    // closes.
    List()->MakeAnimateInterval(99, 27);
    for (int step = 0; step < 5; ++step) {
        Wait(kStepMs);
        // What one gap loses the other gains, so the total stays at 60 + 27 = 87 in every step and
        // the rows below do not jump.
        EXPECT_EQ(List()->CalcMaxItemsHeight(), 3 * kRowHeight + 27);
    }
    EXPECT_EQ(GapAbove(1), 0);

    List()->MakeAnimateInterval({}, 0);
    Wait(5 * kStepMs);
    EXPECT_EQ(List()->CalcMaxItemsHeight(), 3 * kRowHeight);
    // No timer may keep running once the gaps have settled.
    EXPECT_EQ(g_imTimerLib->GetTimeToNext(), INFINITE);
}

TEST_F(CtrlListDragTest, ARowIsDraggedToAnotherPlace) {
    FillDraggable(5);
    const CWSCtrl row = Row(1);
    Lift(30);
    // The row is out of the list from the moment it is lifted, so later positions are counted
    // among the four that remain.
    EXPECT_THAT(Ids(), ElementsAre(0, 2, 3, 4));
    const CImObT<IImMouseView> view = List()->GetDragView();
    EXPECT_TRUE(view->HasWnd());
    EXPECT_EQ(view->GetLayerImage(0).GetSize(), row->GetSize());
    // The press at 30 was 10 pixels below the top of row 1, which starts at 20, and the view is
    // held at that same point.
    EXPECT_EQ(view->GetOffsetY(), 10);

    mouse.MoveTo(At(65));
    Wait(10 * kStepMs);
    // The gap opens above the row that now has index 3, which is where the drop will put the
    // lifted one.
    EXPECT_EQ(GapAbove(3), kRowHeight / 2);
    EXPECT_EQ(listener.Count("OnCtrlListDragEnd"), 0);

    mouse.Release();
    EXPECT_THAT(Ids(), ElementsAre(0, 2, 3, 1, 4));
    // The new index comes first, then the index from which the row was lifted.
    EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(3, 1));
    EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), ElementsAre(3));
    EXPECT_EQ(row->GetRect().top, kViewTop + 3 * kRowHeight);
    EXPECT_FALSE(view->HasWnd());
    EXPECT_FALSE(list->HasCtrlCapture());
}

TEST_F(CtrlListDragTest, ADropBelowTheRowsAppendsAndOneOutsideTakesTheLastPlaceInside) {
    FillDraggable(3);
    Lift(10);
    // Two rows remain and end at 40, so 75 is below them and the row is appended.
    mouse.MoveTo(At(75));
    mouse.Release();
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 0));
    EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(2, 0));
    listener.Forget();

    const struct {
        const char* name;
        POINT outside;
        std::vector<int> ids;
    } cases[] = {{"beside the list", {300, 250}, {1, 0, 2}}, {"below the window", {60, 350}, {1, 2, 0}}};
    for (const auto& c : cases) {
        Lift(50);
        mouse.MoveTo(c.outside);
        // Rows lie at 0 and 20 once the third is lifted, so 22 picks place 1. Going out again must
        // keep that place.
        mouse.MoveTo(At(22));
        mouse.MoveTo(c.outside);
        mouse.Release();
        // The second case starts from the order that the first one left, {1, 0, 2}, and again
        // lifts the last row.
        EXPECT_EQ(Ids(), c.ids) << c.name;
        EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(1, 2)) << c.name;
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
        listener.Forget();
    }
}

TEST_F(CtrlListDragTest, ADragCutShortBelowTheRowsAppendsTheRowAndSelectsNothing) {
    FillDraggable(3);
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"stop", [&] { List()->StopDrag(-1); }},
        {"move without the button", [&] { list->OnMouseMove(At(75).x, At(75).y, 0); }},
        {"reset", [&] { list->ResetState(); }},
    };
    for (const auto& [name, end] : endings) {
        // Each ending moves the front row to the back, so the lifted id is 0, then 1, then 2.
        const int lifted = Ids().front();
        Lift(10);
        mouse.MoveTo(At(75));
        // The drag does have a selection while it runs, which makes the -1 afterwards a result of
        // cutting it short.
        ASSERT_NE(List()->GetSel(), -1) << name;
        end();
        EXPECT_EQ(Ids().back(), lifted) << name;
        EXPECT_EQ(List()->GetSel(), -1) << name;
        EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), IsEmpty()) << name;
        // The -1 stands where the new index would be, as nothing was dropped.
        EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(-1, 0)) << name;
        mouse.Release();
        listener.Forget();
    }

    Lift(10);
    mouse.MoveTo(At(75));
    // Removing the list in the middle of a drag must still report the end to the listener.
    Remove(list);
    EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(-1, 0)) << "the end of the list";
}

TEST_F(CtrlListDragTest, TheListenerMayChooseThePictureAndTheDropArea) {
    FillDraggable(5);
    const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
    listener.Answer("OnCtrlListGetDragView", view);
    listener.On("OnCtrlListGetDragView", [&](const Notification&) {
        // Set while the drag is starting. The area takes in the top 50 pixels of the view, so 45
        // is inside it and 65 outside.
        List()->SetDragRect({kListRect.left, kViewTop, kListRect.right, kViewTop + 50});
    });
    Lift(10);
    EXPECT_EQ(List()->GetDragView(), view);

    mouse.MoveTo(At(45));
    mouse.MoveTo(At(65));
    Wait(10 * kStepMs);
    EXPECT_EQ(List()->CalcMaxItemsHeight(), 4 * kRowHeight) << "no gap stays open outside the area";
    mouse.Release();
    // The last place inside was at 45, in the upper half of the third remaining row, so the lifted
    // row goes in front of that one.
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 0, 3, 4));
    // The area lasts for one drag and is cleared at its end.
    EXPECT_TRUE(List()->GetDragRect().IsRectEmpty());
}

TEST_F(CtrlListDragTest, TheEdgesScrollARowAtATime) {
    FillDraggable(10);
    Lift(50);
    // Five pixels above the lower edge of the view, near enough to start the scrolling.
    mouse.MoveTo(At(95));
    Wait(200);
    EXPECT_EQ(List()->GetFV(), 2 * kRowHeight);
    Wait(2000);
    mouse.Release();
    // The press at 50 lifted row 2, and the long wait let the list scroll to its end before the
    // drop.
    EXPECT_EQ(Ids().back(), 2);

    Lift(50);
    mouse.MoveTo(At(3));
    Wait(2000);
    mouse.Release();
    EXPECT_EQ(List()->GetFV(), 0);
    EXPECT_EQ(List()->GetSel(), 0);
}

TEST_F(CtrlListDragTest, ADragWhoseReleaseWasMissedEndsByItself) {
    FillDraggable(3);
    // Started by a call with no button pressed, as if the release had gone elsewhere. The drag
    // notices this and puts the row back at index 1.
    List()->StartDrag(1);
    Wait(100);
    EXPECT_THAT(Ids(), ElementsAre(0, 1, 2));
    EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(1, 1));
    EXPECT_FALSE(list->HasCtrlCapture());
}

TEST_F(CtrlListDragTest, TheDroppedRowIsTheWholeSelectionWhateverKeysAreHeld) {
    for (const int key : {0, VK_CONTROL, VK_SHIFT}) {
        Remove(list);
        MakeList();
        FillDraggable(5);
        List()->EnableMulSel(1);
        Lift(30);
        mouse.MoveTo(At(65));
        if (key)
            keys.Down(key);
        mouse.Release();
        if (key)
            keys.Up(key);
        EXPECT_THAT(Ids(), ElementsAre(0, 2, 3, 1, 4)) << key;
        EXPECT_THAT(List()->GetMulSel(), ElementsAre(3)) << key;
        EXPECT_THAT(RowsWhere(&IWSkinCtrl::IsSel), ElementsAre(3)) << key;
    }
}

TEST_F(CtrlListDragTest, ARowTakenOutDuringItsDragDoesNotComeBack) {
    // The new ids start at 10, so an old row that came back would stand out.
    const auto refill = [&] {
        List()->DeleteAllItem();
        for (const int id : {10, 11, 12, 13})
            List()->InsertColorItem(-1, kRowHeight)->SetId(id);
        List()->UpdateContent();
    };
    const struct {
        const char* name;
        std::function<void()> drag;
        std::vector<int> ids;
    } cases[] = {
        {"a listener refills it while the mouse drags",
         [&] {
             // Further moves send this notification again, and the flag makes the refill happen
             // once.
             listener.On("OnCtrlListDrag", [&, refilled = false](auto&) mutable {
                 if (!std::exchange(refilled, true))
                     refill();
             });
             Lift(30);
             mouse.MoveTo(At(65));
             mouse.Release();
         },
         {10, 11, 12, 13}},
        {"the host empties it between the calls",
         [&] {
             List()->StartDrag(1);
             List()->DeleteAllItem();
             List()->StopDrag(-1);
         },
         {}},
        {"a listener deletes it by its handle while the mouse drags",
         [&] {
             listener.On("OnCtrlListDrag", [&, deleted = false](const Notification& heard) mutable {
                 // The second control in the notification is the dragged row, which is outside the
                 // list at this moment.
                 if (!std::exchange(deleted, true))
                     List()->DeleteItem(heard.ctrls[1]);
             });
             Lift(30);
             mouse.MoveTo(At(65));
             mouse.Release();
         },
         {0, 2, 3, 4}},
        {"the host deletes it by its handle between the calls",
         [&] {
             const CWSCtrl row = Row(1);
             List()->StartDrag(1);
             List()->DeleteItem(row);
             List()->StopDrag(-1);
         },
         {0, 2, 3, 4}},
    };
    for (const auto& [name, drag, ids] : cases) {
        SCOPED_TRACE(name);
        Remove(list);
        MakeList();
        FillDraggable(5);
        const CWSCtrl lifted = Row(1);
        drag();
        EXPECT_EQ(Ids(), ids);
        // The handle turns null when its row is destroyed, which shows that the row was not just
        // left out of the list.
        EXPECT_TRUE(lifted.IsNull());
        EXPECT_EQ(listener.Count("OnCtrlListDragEnd"), 1);
        listener.Reset();
    }
}

TEST_F(CtrlListDragTest, OnlyAColouredRowLeavesItsPlace) {
    // Added straight to the content and not through InsertColorItem, so it has an index like any
    // row but cannot be lifted.
    const CWSCtrl plain = Add({0, 0, 10, kRowHeight}, List()->GetContent());
    Fill(2);
    List()->StartDrag(0);
    List()->StopDrag(2);
    EXPECT_EQ(Row(0), plain);
    // The end is reported with the requested index 2 although the control stayed at 0.
    EXPECT_THAT(Numbers("OnCtrlListDragEnd"), ElementsAre(2, 0));
}

/// Clicks, scrolls and drags while a listener takes something away in one kind of notification.
class CtrlListHostileTest : public CtrlListDragTest, public testing::WithParamInterface<const char*> {
protected:
    void Endure(const std::function<void(const Notification&)>& harm) {
        MakeList();
        // Twelve rows need 240 pixels in a view of 100, so there is something to scroll, and the
        // header set below gives the list a row to pin.
        FillDraggable(12);
        Row(0)->QueryBtn()->SetCaseIndex(1);
        List()->SetToMouseWheelMgr(1);
        bool struck = false;
        listener.On(GetParam(), [&](const Notification& heard) {
            if (!std::exchange(struck, true))
                harm(heard);
        });

        // The steps carry on after the harm is done, so later input also reaches a list or window
        // that has gone.
        mouse.Click(At(30));
        keys.Tap(VK_DOWN);
        mouse.Wheel(At(50), -1);
        mouse.Click(At(5));
        Lift(50);
        mouse.MoveTo(At(95));
        Wait(300);
        mouse.Release();
        list->SetSizeY(90, 1);
        // The listener refers to variables of this call, so it must be dropped before they go out
        // of scope.
        listener.Reset();

        // Without this check a notification that the steps no longer cause would pass as survived.
        EXPECT_TRUE(struck);
        EXPECT_FALSE(List()->IsAutoScrollOnEdge());
        Remove(list);
    }
};

TEST_P(CtrlListHostileTest, SurvivesTheLossOfRowsListAndWindow) {
    Remove(list);
    Endure([&](const Notification& heard) {
        // Some notifications carry no row of their own, and then row 1 is taken away.
        const CWSCtrl row = heard.ctrls.size() > 1 ? heard.ctrls[1] : Row(1);
        Remove(row);
    });
    Endure([&](const Notification&) { List()->DeleteAllItem(); });
    Endure([&](const Notification&) { Remove(list); });
    // Comes last, because each call makes a list in this window first.
    Endure([&](const Notification&) { window.Close(); });
}

INSTANTIATE_TEST_SUITE_P(, CtrlListHostileTest,
                         testing::Values("OnBtnStateChange", "OnCtrlListBtnStateChange", "OnCtrlListItemShow",
                                         "OnCtrlListScroll", "OnCtrlListRectChange", "OnCtrlListItemMouseEnter",
                                         "OnCtrlListItemMouseLeave", "OnListSelChange", "OnSkinCtrlMouseWheel",
                                         "OnCtrlListTopBerthClickDown", "OnCtrlListGetDragView", "OnCtrlListDrag",
                                         "OnCtrlListDragEnd"),
                         [](const auto& info) { return info.param; });

}  // namespace
