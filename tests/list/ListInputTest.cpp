/*
 * Drives the plain and the reference-counted list through the same mouse, keyboard, focus,
 * scrolling and resizing steps. A test builds its rows with MakeList, sends input in window
 * coordinates from Line, and reads the outcome from the list, from the notification text that
 * Clicks pumps and empties, and from the row hooks that the spy records. Rows are 20 high and
 * start at y 15; four fit whole into the 90 high area, which most scroll figures derive from. The
 * scroll position counts rows, unlike pixels.
 */
#include <climits>

#include "ListFixture.h"

using namespace testing;
using namespace wnd_lib;

namespace {

using ListInputTest = BothLists;
// The parameter feeds IsCounted, so each TEST_P here runs once per kind of list.
INSTANTIATE_FOR_BOTH_LISTS(ListInputTest);

TEST_P(ListInputTest, ClicksSelectAndArePostedWithTheirRow) {
    MakeList(3);
    mouse.DoubleClick(Line(1));
    // The second press reports down before double, and no second "sel" since the row is already
    // selected.
    EXPECT_EQ(Clicks(), "sel down1 up1 down1 double1 up1");
    EXPECT_EQ(spy.pressedRect, WLRect(15, 35, 205, 55));
    EXPECT_TRUE(ctrl->HasCtrlFocus());
    mouse.DoubleClick(Line(2), Mouse::kRight);
    EXPECT_EQ(Clicks(), "sel rdown2 rup2 rdown2 rdouble2 rup2");

    mouse.Click(Line(3));
    EXPECT_EQ(Clicks(), "down-1 up-1");
    // The point is inside the list, which starts at x 10, but left of the rows' area at 15.
    mouse.Click({12, 40});
    EXPECT_EQ(Clicks(), "") << "the margin takes no clicks";
    EXPECT_EQ(List()->GetSel(), 2);
}

TEST_P(ListInputTest, ARowCanClaimThePressButNotTheRelease) {
    MakeList(3);
    spy.claimsPresses = 1;
    mouse.Press(Line(1));
    EXPECT_EQ(Clicks(), "");
    mouse.Release();
    // A claimed press neither selects nor reports, so the selection is made up for on release.
    // Only the row under the press hears it, but every row hears the release.
    EXPECT_EQ(Clicks(), "sel up1");
    EXPECT_THAT(spy.Take("LDown"), ElementsAre(1));
    EXPECT_THAT(spy.Take("LUp"), ElementsAre(0, 1, 2));
}

TEST_P(ListInputTest, CtrlAndShiftBuildAMultiSelectionThatAPressAloneLeaves) {
    MakeList(4);
    List()->EnableMulSel(1);
    mouse.Click(Line(3));
    keys.Down(VK_SHIFT);
    mouse.Click(Line(0));
    keys.Up(VK_SHIFT);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 2, 1, 0));
    EXPECT_TRUE(List()->IsAllSel());
    keys.Down(VK_CONTROL);
    mouse.Click(Line(2));
    keys.Up(VK_CONTROL);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 1, 0));

    mouse.Click(Line(1), Mouse::kRight);
    // A press on a selected row keeps the multi-selection, so that several rows could be dragged.
    // Only a release on the same row reduces it to that row, as the click on row 1 then shows.
    mouse.Press(Line(0));
    mouse.MoveTo(Line(3));
    mouse.Release();
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 1, 0));
    mouse.Click(Line(1));
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(1));
    mouse.Click(Line(2), Mouse::kRight);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(2));
}

TEST_P(ListInputTest, TheFormerlySelectedRowCanStartAMultiSelection) {
    MakeList(3);
    List()->SetSel(1, 0);
    List()->EnableMulSel(1);
    EXPECT_FALSE(List()->IsItemSel(1));
    // Row 1 was the single selection before the mode changed. Treating it as already selected
    // would make this click do nothing.
    mouse.Click(Line(1));
    EXPECT_TRUE(List()->IsItemSel(1));
}

TEST_P(ListInputTest, HoverReachesUnderAHiddenScrollBarButNotAVisibleOne) {
    MakeList(3);
    List()->SetItemBkColor(kNoColor, kGreen, kNoColor);
    // Three rows need 60 of 90 pixels, so the bar is hidden and x 200 still belongs to row 1. With
    // five rows, 100 pixels, the bar shows and takes the mouse.
    mouse.MoveTo(Line(1, 200));
    EXPECT_EQ(ColorAt(Line(1)), kGreen);
    EXPECT_THAT(spy.Take("Move"), ElementsAre(0, 1, 2));
    mouse.MoveTo(Line(1, 100));
    EXPECT_THAT(spy.Take("Tip"), ElementsAre(1)) << "a row is asked for its tip once";
    mouse.MoveTo({250, 40});
    EXPECT_EQ(ColorAt(Line(1)), kWhite);

    Insert(-1);
    Insert(-1);
    spy.Take("Move");
    mouse.MoveTo(Line(1, 200));
    EXPECT_THAT(spy.Take("Move"), IsEmpty());
}

TEST_P(ListInputTest, SelectOnMoveSelectsOncePerRow) {
    MakeList(3);
    List()->SetSelOnMouseMove(1);
    mouse.MoveTo(Line(0));
    mouse.MoveTo(Line(2));
    EXPECT_EQ(Clicks(), "sel sel");
    List()->SetSel(1, 0);
    // The mouse stays in row 2, so the selection made by the host is not overridden. In this mode
    // the rows' own move hook is not called.
    mouse.MoveTo(Line(2, 90));
    EXPECT_EQ(List()->GetSel(), 1);
    EXPECT_THAT(spy.Take("Move"), IsEmpty());
}

TEST_P(ListInputTest, LosingTheFocusClearsTheSelectionOnRequest) {
    MakeList(3);
    mouse.Click(Line(1));
    ctrl->ClearCtrlFocus();
    EXPECT_EQ(List()->GetSel(), 1);

    List()->SetClearSelOnKillFocus(1);
    mouse.Click(Line(2));
    // Discards the click's notifications, so that the "sel" below can only come from the lost
    // focus.
    Clicks();
    ctrl->ClearCtrlFocus();
    EXPECT_EQ(List()->GetSel(), -1);
    EXPECT_EQ(Clicks(), "sel");
}

TEST_P(ListInputTest, GeometryFollowsTheScrollBar) {
    MakeList(4);
    WLRect area;
    List()->GetListRect(area);
    EXPECT_EQ(area, WLRect(15, 15, 205, 105));
    EXPECT_FALSE(Bar()->GetVisible());

    for (int i = 0; i < 6; ++i)
        Insert(-1);
    List()->GetListRect(area);
    // The bar is 15 wide and sits 1 inside the list's edge, from 194 to 209; the rows end 5 before
    // it, at 189.
    EXPECT_EQ(area, WLRect(15, 15, 189, 105));
    EXPECT_EQ(Bar()->GetRect(), WLRect(194, 11, 209, 109));
    EXPECT_EQ(Bar()->QueryScrollBar()->GetCellWidth(), 15);
    EXPECT_NE(ColorAt({194, 60}), kWhite);  // the bar paints all its width
    // Ten rows less the four that fit whole. A larger position is refused, not cut down to 6.
    EXPECT_EQ(List()->CalcMaxFV(), 6);
    EXPECT_FALSE(List()->SetFV(7, 1));

    // Scrolls just far enough for row 8 to be the last whole row: 8 - 4 + 1 = 5.
    List()->MakeLineVisible(8);
    EXPECT_EQ(List()->GetFV(), 5);
    // Rows scrolled out above the view keep their slots; above the first row there is none.
    constexpr struct {
        int y;
        // -1 stands for the list's current first row, 5 here.
        int fv;
        int line;
    } kLines[] = {
        {kTop - kRow - 1, -1, 3},
        {kTop - kRow, -1, 4},
        {kTop - 1, -1, 4},
        {kTop - 1, 0, -1},
        {kTop - 5 * kRow, -1, 0},
        {kTop - 5 * kRow - 1, -1, -1},
        {kTop, -1, 5},
        {kTop + kRow, -1, 6},
        {kTop + kRow, 9, -1},
        {INT_MIN, -1, -1},
        {INT_MAX, -1, -1},
    };
    // Division must round down, not towards zero: 21 above the top is two slots up, 5 - 2 = 3.
    // With row 9 first, one slot down would be row 10, which does not exist.
    for (const auto& [y, fv, line] : kLines)
        EXPECT_EQ(List()->CalcLineFromY(y, fv), line) << y << " with " << fv;
    List()->SetSel(2, 1);
    EXPECT_EQ(List()->GetFV(), 2);
    EXPECT_EQ(Bar()->QueryScrollBar()->GetPos(), 2);

    // A height of zero is not taken over; the page is still 90 / 20 = 4 rows.
    List()->SetItemHeight(0);
    EXPECT_EQ(List()->CalcPageLines(), 4);
}

TEST_P(ListInputTest, RowsTallerThanTheViewStillBringTheLastOneIntoView) {
    for (const int height : {300, 50'000'000}) {
        SCOPED_TRACE(height);
        // A hundred rows of 50,000,000 add up to 5,000,000,000, more than an int holds.
        const int rows = height == 300 ? 10 : 100;
        MakeList(rows);
        List()->SetItemHeight(height);
        ctrl->SetFromLTWH(10, 10, 180, 280, 1);
        // No row fits whole into 270 pixels, yet a page counts as one row; with zero the last
        // position would lie past the last row.
        EXPECT_EQ(List()->CalcPageLines(), 1);
        EXPECT_EQ(List()->CalcMaxFV(), rows - 1);
        EXPECT_FALSE(List()->SetFV(rows, 0));

        WLRect thumb;
        Bar()->QueryScrollBar()->GetThumbRect(&thumb, nullptr);
        mouse.Press({thumb.left + 3, thumb.top + 3});
        mouse.MoveTo({thumb.left + 3, 289});
        mouse.Release();
        EXPECT_EQ(List()->GetFV(), rows - 1);
        EXPECT_THAT(DrawnRows(), ElementsAre(rows - 1));
    }

    // Heights that an int cannot hold stop at its end instead of wrapping round.
    WLRect area;
    List()->GetListRect(area);
    WLRect row;
    List()->CalcItemRect(99, row);
    EXPECT_EQ(row, WLRect(area.left, area.top, area.right, area.top + 50'000'000));
    List()->SetFV(0, 1);
    // 50 * 50,000,000 is 2,500,000,000, above INT_MAX. The view height for two rows fits, and
    // includes 5 of margin above and below.
    List()->CalcItemRect(50, row);
    EXPECT_EQ(row.top, INT_MAX);
    EXPECT_EQ(List()->CalcViewHeight(100), INT_MAX);
    EXPECT_EQ(List()->CalcViewHeight(2), 100'000'010);
}

TEST_P(ListInputTest, KeysWheelAndBarScroll) {
    MakeList(20);
    mouse.Click(Line(0));
    // Paging moves the selection by four and scrolls only as needed: row 4 needs position 1. From
    // 19, Page Up selects 15, and Down selects 16, which is visible already.
    const std::pair<int, int> steps[] = {{VK_NEXT, 1},   {VK_END, 16},  {VK_NEXT, 16},
                                         {VK_PRIOR, 15}, {VK_DOWN, 15}, {VK_HOME, 0}};
    for (const auto& [key, fv] : steps) {
        keys.Tap(key);
        EXPECT_EQ(List()->GetFV(), fv) << key;
        EXPECT_EQ(Bar()->QueryScrollBar()->GetPos(), fv) << key;
    }

    List()->SetWheelRot(3);
    spy.Take("Tip");
    mouse.Wheel(Line(0), -1);
    EXPECT_EQ(List()->GetFV(), 3);
    EXPECT_THAT(spy.Take("Tip"), ElementsAre(3)) << "the hover follows the rows";
    // A huge step must stop at row 0 without overflowing.
    List()->SetWheelRot(INT_MAX);
    mouse.Wheel(Line(0), 1);
    EXPECT_EQ(List()->GetFV(), 0);

    WLRect thumb;
    Bar()->QueryScrollBar()->GetThumbRect(&thumb, nullptr);
    mouse.Press({thumb.left + 3, thumb.top + 3});
    mouse.MoveTo({thumb.left + 3, 105});
    EXPECT_EQ(List()->GetFV(), 16);
    mouse.Release();
    // Dragging the thumb scrolls but leaves the selection from the Home key.
    EXPECT_EQ(List()->GetSel(), 0);
}

TEST_P(ListInputTest, AMoveNeverShiftsTheRowsAndAResizeKeepsTheirShare) {
    MakeList(26);
    List()->SetFV(13, 1);
    EXPECT_FALSE(List()->SetFV(23, 1));
    ctrl->SetPosX(11, 1);
    EXPECT_EQ(List()->GetFV(), 13);

    for (int i = 0; i < 4; ++i)
        Insert(-1);
    // Moving must not reapply the old share of 13 in 22 to the new range of 26, which would give
    // 15.
    ctrl->SetPosX(12, 1);
    EXPECT_EQ(List()->GetFV(), 13);
    // Ten lines fit now, so the range shrinks from 26 to 20 and half of it, 13 of 26, becomes 10.
    ctrl->SetSizeY(List()->CalcViewHeight(10), 1);
    EXPECT_EQ(List()->GetFV(), 10);
    ctrl->SetSizeY(List()->CalcViewHeight(30), 1);
    EXPECT_EQ(List()->GetFV(), 0);
    EXPECT_FALSE(Bar()->GetVisible());
}

/// A host's list whose rows have a left and a right part.
template <class List>
class TSplitList : public List {
    // The result numbers the part: 0 on the left, 1 on the right.
    int HitTestSubItem(int x) override { return x >= 100; }
};

TEST_P(ListInputTest, ARowIsAskedForItsTipAgainInEachOfItsParts) {
    const WLRect place(10, 10, 210, 110);
    // Stored in the fixture's own handle, so that Insert and TearDown work on this list.
    ctrl = IsCounted() ? Add<TSplitList<CWSListCtrlEx>>(place) : Add<TSplitList<CWSListCtrl>>(place);
    Insert(-1);
    for (const int x : {50, 60, 110, 120})
        mouse.MoveTo(Line(0, x));
    // Four moves over row 0 cross between the parts once, hence two requests.
    EXPECT_THAT(spy.Take("Tip"), ElementsAre(0, 0));
}

}  // namespace
