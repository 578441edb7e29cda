/*
 * Drives a live table control with mouse, keys and direct calls, then reads back its columns,
 * rows, bars, pixels and notifications. Unless a test builds its own table, it works on the
 * fixture's, 300 by 200 pixels with columns of 100, 80 and 60, and the expected numbers follow
 * from those sizes. Rows go in through the control's list interface; columns, sorting and bars go
 * through its table interface. Several tests change or remove the table from inside its own
 * callbacks, which it has to survive.
 */
#include <climits>
#include <functional>

#include "support/SkinTest.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSTableItem.h"

using namespace wnd_lib;

namespace {

// In window coordinates, like the mouse positions, so a column edge at 100 in the table lies at x
// = 110 here.
constexpr RECT kArea = {10, 10, 310, 210};
constexpr int kHeaderY = 20;

/// A row that passes on what the table asks and tells it.
struct SpiedRow : CWSTableTextItem {
    // onWidths must be set before the table calls this, because calling an empty std::function
    // throws.
    void OnLableWidthUpdate(CWSTableCtrlCol* columns, int count) override {
        onWidths(CWSTableCtrlCol::CalcTotalWidth(columns, count));
    }
    CImObT<IImWStr> GetTipStrWX(int column) override {
        CImObT<IImWStr> tip = CWSTableTextItem::GetTipStrWX(column);
        // Tips are joined in the order they are asked for, so a repeated request shows as a
        // repeated letter.
        tips += tip->GetStr();
        return tip;
    }

    std::function<void(int total)> onWidths;
    std::wstring tips;
};

class TableTest : public SkinTest {
protected:
    TableTest() : ctrl(Place(g_skinRes->CreateTableCtrl(Skin(), {}, {}), kArea)) { SetWidths({100, 80, 60}); }

    IWSTableCtrl* Table() const { return ctrl->QueryTableCtrl(); }
    IWSListCtrl* List() const { return ctrl->QueryListCtrl(); }

    static std::vector<CWSTableCtrlCol> Columns(std::initializer_list<int> widths) {
        std::vector<CWSTableCtrlCol> columns;
        for (const int width : widths)
            columns.emplace_back().m_iWidth = width;
        return columns;
    }
    void SetWidths(std::initializer_list<int> widths) {
        // The temporary vector dies at the end of this statement, so the pointer is good only
        // during the call.
        Table()->SetColumns(Columns(widths).data(), static_cast<int>(widths.size()), 0);
    }
    std::vector<int> Widths() const {
        std::vector<CWSTableCtrlCol> columns(Table()->GetColCount());
        Table()->GetColumns(columns.data(), Table()->GetColCount());
        std::vector<int> widths;
        for (const CWSTableCtrlCol& column : columns)
            widths.push_back(column.m_iWidth);
        return widths;
    }
    CWSTableTextItem* AddRow(const std::wstring& first, const std::wstring& second = {}) {
        CWSTableTextItem* row = CWSTableTextItem::New(ctrl);
        row->SetTextW(0, first.c_str());
        row->SetTextW(1, second.c_str());
        List()->InsertItem(List()->GetItemCount(), row, 0);
        return row;
    }
    SpiedRow* AddSpiedRow() {
        auto* row = new SpiedRow;
        row->Create(ctrl);
        List()->InsertItem(-1, row, 0);
        return row;
    }
    void AddRows(int count) {
        for (int i = 0; i < count; ++i)
            AddRow(std::to_wstring(i));
        Table()->UpdateScrollBars();
    }
    // Joins one column's texts from the top row down, so that a whole order compares as one
    // string. The cast is unchecked: every row must be a CWSTableItem by the time this is called.
    std::wstring Column(int column) const {
        std::wstring texts;
        for (WLListCtrlItem* row : List()->GetItemArray())
            texts += static_cast<CWSTableItem*>(row)->GetItemText(column);
        return texts;
    }
    // Looks through the top-level windows for a visible one, other than the test's own, for which
    // the library finds a skin.
    bool ShowsPopup() const {
        for (HWND wnd = GetTopWindow(nullptr); wnd; wnd = GetWindow(wnd, GW_HWNDNEXT)) {
            if (wnd != window.Handle() && IsWindowVisible(wnd) && g_skinLib->GetSkinFromWnd(wnd))
                return true;
        }
        return false;
    }
    /// Drags the splitter that ends at `from`, in the table's coordinates, and lets it go after `wait`.
    void DragSplitter(int from, int to, DWORD wait = 100) {
        // Two pixels left of the column's end is inside its splitter. Both points carry the same
        // offset, so the drag asks for a change of exactly to - from.
        mouse.Press({kArea.left + from - 2, kHeaderY});
        mouse.MoveTo({kArea.left + to - 2, kHeaderY});
        // With a wait of 0 the release comes before the splitter has followed the cursor, so the
        // whole change happens as it is let go.
        Wait(wait);
        mouse.Release();
    }

    CWSCtrl ctrl;
};

TEST_F(TableTest, AHeaderClickSortsStablyAndASecondOneReverses) {
    for (const wchar_t* cells : {L"b1", L"a2", L"b3", L"a4"})
        AddRow({cells[0]}, {cells[1]});
    Heard();
    mouse.Click({50, kHeaderY});
    EXPECT_EQ(Column(1), L"2413");
    EXPECT_THAT(Heard("OnTable"),
                ElementsAre("OnTableHeaderClick", "OnTableSortChanging", "OnTableSortChange", "OnTableSorted"));
    mouse.Click({50, kHeaderY});
    // Equal cells keep their order in the reversed sort too: from 2413 the b rows move ahead as 1,
    // 3 and the a rows follow as 2, 4. Reading the rows backwards would give 3142 instead.
    EXPECT_EQ(Column(1), L"1324");

    listener.Answer("OnTableHeaderClick", 1);
    // This is in the second column, which spans 110 to 190 in the window.
    mouse.Click({150, kHeaderY});
    EXPECT_EQ(Table()->GetSortColumn(nullptr), 0) << "the listener took the click";
    listener.Reset();
    Table()->LockColumnLabels(1);
    mouse.Click({150, kHeaderY});
    EXPECT_EQ(Column(1), L"1324");
}

TEST_F(TableTest, SortTextsWinAndForeignRowsSortAsEmpty) {
    // Compared as texts, "9" comes after "10". The sort text "09" puts the row first while its
    // cell still reads 9.
    AddRow(L"9")->SetSortTextW(0, L"09");
    AddRow(L"10");
    CWSListItem* foreign = CReleaseObj<CWSListItem>::New();
    List()->InsertItem(2, foreign, 0);
    Table()->SortByColumn(0, 0);
    EXPECT_EQ(List()->FindItemByIndex(0), foreign);
    // Column casts every row to CWSTableItem, so the foreign row has to go before it is called.
    List()->DeleteItem(0);
    EXPECT_EQ(Column(0), L"910");
}

TEST_F(TableTest, AnInconsistentOrDestructiveComparisonLosesNoRow) {
    AddRows(200);
    const std::vector<WLListCtrlItem*> before = List()->GetItemArray();
    // Random answers are no valid ordering, so the resulting order is open and only the set of
    // rows can be checked.
    Table()->SetSortCompare([](WLListCtrlItem*, WLListCtrlItem*, int) { return std::rand() % 3 - 1; });
    Table()->SortByColumn(0, 0);
    EXPECT_TRUE(std::ranges::is_permutation(before, List()->GetItemArray()));

    // A lambda without captures can still reach a static local. It outlives the test body, so it
    // is set to 0 before use.
    static int calls;
    calls = 0;
    Table()->SetSortCompare([](WLListCtrlItem* a, WLListCtrlItem*, int) {
        const CWSCtrl table = static_cast<CWSTableItem*>(a)->m_pTabCtrl;
        table->QueryListCtrl()->InsertItem(-1, CWSTableTextItem::New(table), 0);
        table->QueryListCtrl()->DeleteItem(2);
        return ++calls;
    });
    Table()->ReSort();
    EXPECT_EQ(calls, 1) << "the next pair has lost a row, although the count is the same";

    // Emptying the table in the middle of a comparison must end the sort with the rows still gone,
    // not put them back.
    Table()->SetSortCompare([](WLListCtrlItem* a, WLListCtrlItem*, int) {
        static_cast<CWSTableItem*>(a)->m_pTabCtrl->QueryListCtrl()->DeleteAllItem();
        return 0;
    });
    Table()->ReSort();
    EXPECT_EQ(List()->GetItemCount(), 0);
}

TEST_F(TableTest, SplittersSizeColumnsWithinTheirLimits) {
    DragSplitter(100, 130);
    EXPECT_THAT(Widths(), ElementsAre(130, 80, 60));
    // The second column now ends at 130 + 80 = 210. The drag asks for a width of 20 - 130 = -110,
    // and the column stops at 40.
    DragSplitter(210, 20);
    EXPECT_THAT(Widths(), ElementsAre(130, 40, 60));

    Table()->SetWidenLimit(3, 0);
    DragSplitter(130, 135);
    // The first column would become 380 wide. The other two give way down to 40 each, so it gets
    // 300 - 15 - 40 - 40 = 205, where 15 is the width of the bar.
    DragSplitter(135, 380);
    EXPECT_THAT(Widths(), ElementsAre(205, 40, 40)) << "together they leave room for the bar";

    SetWidths({50});
    DragSplitter(50, 70);
    EXPECT_THAT(Widths(), ElementsAre(70));
    Table()->LockColumnSplitters(1);
    DragSplitter(70, 90);
    EXPECT_THAT(Widths(), ElementsAre(70));
}

TEST_F(TableTest, ASplitterEndsWhereItIsLetGo) {
    // The release follows the last move before the splitter's next step.
    const struct {
        const char* story;
        int step, steps;
        int width;
    } cases[] = {
        {"one quick move", 50, 1, 150},
        {"many small moves", -2, 25, 50},
        {"past the column's minimum", -200, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        SetWidths({100, 80, 60});
        // The steps add up from 100: one of 50 gives 150, 25 of -2 give 50, and -200 is held at
        // the minimum of 40.
        DragInSteps({kArea.left + 100 - 2, kHeaderY}, {c.step, 0}, c.steps, 10);
        EXPECT_THAT(Widths(), ElementsAre(c.width, 80, 60));
    }
}

TEST_F(TableTest, RowsHearOfADragAndMayRemoveTheTable) {
    int total = 0;
    AddSpiedRow()->onWidths = [&](int now) { total = now; };
    DragSplitter(100, 130);
    // 130 + 80 + 60, so the row hears the widths after the change.
    EXPECT_EQ(total, 270);

    Remove(ctrl);
    for (const DWORD wait : {100, 0}) {
        SCOPED_TRACE(wait ? "while it follows the cursor" : "as it is let go");
        ctrl = Place(g_skinRes->CreateTableCtrl(Skin(), {}, {}), kArea);
        SetWidths({100, 80, 60});
        // ctrl is captured by reference, so Remove also empties the fixture's handle, which the
        // check after the drag relies on.
        AddSpiedRow()->onWidths = [&](int) { Remove(ctrl); };
        // Further rows behind the spied one leave the table with some still to tell at the moment
        // it is removed.
        AddRows(2);
        DragSplitter(100, 80, wait);
        EXPECT_TRUE(ctrl.IsNull());
    }
}

TEST_F(TableTest, EachRowHearsOfADragOnceWhateverTheRowsDo) {
    // The second row changes the rows as it hears; the first splitter is let go at once, which is one step.
    const std::pair<const char*, std::function<void(int index)>> deeds[] = {
        {"removes itself", [&](int index) { List()->DeleteItem(index); }},
        {"removes the row before it", [&](int index) { List()->DeleteItem(index - 1); }},
        {"inserts a row before itself", [&](int index) { List()->InsertItem(index, CWSTableTextItem::New(ctrl), 0); }},
    };
    for (const auto& [story, act] : deeds) {
        SCOPED_TRACE(story);
        const std::function<void(int index)>& deed = act;
        SetWidths({100, 80, 60});
        List()->DeleteAllItem();
        std::vector<int> heard(4), totals(4);
        for (int i = 0; i < 4; ++i) {
            SpiedRow* row = AddSpiedRow();
            row->onWidths = [&, i, row](int total) {
                totals[i] = total;
                // Hearings are counted by a row's place at the start, not by its current index.
                // The limit of 50 stops the changes if a row is told again and again, so that a
                // failure shows as a wrong count and not as an endless loop.
                if (++heard[i] < 50 && i == 1)
                    deed(List()->FindIndexByItem(row));
            };
        }
        DragSplitter(100, 140, 0);
        EXPECT_THAT(heard, ElementsAre(1, 1, 1, 1));
        // 140 + 80 + 60, also for the rows behind the one that changes the list.
        EXPECT_THAT(totals, testing::Each(280));
    }
}

TEST_F(TableTest, ColumnsCanBeFittedToTheTable) {
    Table()->FitLastColumn();
    // The last column gets what the others leave: 300 - 100 - 80 = 120.
    EXPECT_THAT(Widths(), ElementsAre(100, 80, 120));
    Table()->SetVScrollBar(0);
    AddRows(50);
    Table()->ShareColumnWidths();
    // The vertical bar takes 15 pixels, and the remaining 285 are split in three.
    EXPECT_THAT(Widths(), ElementsAre(95, 95, 95));
    EXPECT_FALSE(Table()->FitLastColumnWidth(Columns({1}).data(), 0));

    // A count other than the table's own is refused and logged, and the old widths stay. Further
    // down, a null array with the right count is refused in the same way, for writing as well as
    // for reading.
    Table()->UpdateColumns(Columns({50, 50}).data(), 2);
    EXPECT_THAT(Widths(), ElementsAre(95, 95, 95));
    EXPECT_TRUE(log.Contains("iCount != GetColCount()"));

    log.Clear();
    Table()->UpdateColumns(nullptr, 3);
    EXPECT_FALSE(Table()->GetColumns(nullptr, 3));
    EXPECT_THAT(Widths(), ElementsAre(95, 95, 95));
    EXPECT_THAT(log.Texts(), ElementsAre(testing::StartsWith("columns "), testing::StartsWith("columns ")));
}

TEST_F(TableTest, BarsComeAndGoWithTheContentAndTheSize) {
    const CWSCtrl vertical = Table()->SetVScrollBar(1);
    const CWSCtrl horizontal = Table()->SetHScrollBar();
    AddRows(2);
    EXPECT_FALSE(vertical->GetVisible() || horizontal->GetVisible());

    AddRows(50);
    // Columns of 600 pixels in a table of 300, with 52 rows by now, call for both bars.
    Table()->UpdateColumns(Columns({300, 200, 100}).data(), 3);
    ASSERT_TRUE(vertical->GetVisible() && horizontal->GetVisible());
    EXPECT_EQ(vertical->QueryScrollBar()->GetCellWidth(), 15);
    EXPECT_EQ(horizontal->QueryScrollBar()->GetCellHeight(), 15);
    EXPECT_EQ(horizontal->GetSize().cy, 15);
    const int unscrolled = Table()->GetListCtrl()->GetRect().left;
    mouse.Click({horizontal->GetRect().right - 20, CentreOf(horizontal).y});
    // Scrolling to the right moves the list's left edge to the left.
    EXPECT_LT(Table()->GetListCtrl()->GetRect().left, unscrolled);

    // The columns now fit, 600 in 700, so the bars go and the sideways scroll has to return to 0
    // with them. Otherwise part of the first column would stay out of reach.
    ctrl->SetFromLTWH(kArea.left, kArea.top, 700, 2000, 1);
    EXPECT_FALSE(vertical->GetVisible() || horizontal->GetVisible());
    EXPECT_EQ(Table()->GetListCtrl()->GetRect().left, unscrolled);
}

TEST_F(TableTest, ColumnsWiderTogetherThanAnIntStillScroll) {
    constexpr int kHuge = 1'000'000'000;
    const CWSCtrl horizontal = Table()->SetHScrollBar();
    const std::vector<CWSTableCtrlCol> columns = Columns({kHuge, kHuge, kHuge});
    // The sum of 3,000,000,000 does not fit into an int. It stops at INT_MAX, 2,147,483,647,
    // instead of wrapping to a negative total that would seem to need no bar.
    EXPECT_EQ(CWSTableCtrlCol::CalcTotalWidth(columns.data(), 3), INT_MAX);
    Table()->UpdateColumns(columns.data(), 3);
    EXPECT_THAT(Widths(), ElementsAre(kHuge, kHuge, kHuge));
    ASSERT_TRUE(horizontal->GetVisible());
    EXPECT_EQ(horizontal->QueryScrollBar()->GetMax(), INT_MAX);

    const int unscrolled = Table()->GetListCtrl()->GetRect().left;
    mouse.Click({horizontal->GetRect().right - 20, CentreOf(horizontal).y});
    EXPECT_LT(Table()->GetListCtrl()->GetRect().left, unscrolled);
    EXPECT_THAT(Widths(), ElementsAre(kHuge, kHuge, kHuge));
}

TEST_F(TableTest, TheCornerSitsAboveABarThatStartsBelowTheHeader) {
    Remove(ctrl);
    ctrl = Place(g_skinRes->CreateTableCtrl(Skin(), {}, 30), kArea);
    SetWidths({100});
    EXPECT_EQ(Table()->GetListCtrl()->GetRect().top, kArea.top + 30);
    const CWSCtrl bar = Table()->SetVScrollBar(1);
    AddRows(50);
    // The header ends at 40 and the bar starts one pixel below that.
    EXPECT_EQ(bar->GetRect().top, kArea.top + 31);

    std::vector<WLRect> shown;
    for (const CWSCtrl& part : ctrl->GetChildren()->Walk()) {
        if (part->GetVisible())
            shown.push_back(part->GetRect());
    }
    // The corner fills the space above the bar, as wide as the bar and as tall as the header: from
    // 295, 10 to 310, 40. It must be there exactly once, so a second one left over from an update
    // fails as well.
    EXPECT_THAT(shown, testing::Contains(WLRect(kArea.right - 15, kArea.top, kArea.right, kArea.top + 30)).Times(1));
}

TEST_F(TableTest, SidewaysStepsStopAtTheEndsAndCellsKeepTheirTips) {
    const CWSCtrl bar = Table()->SetHScrollBar();
    // 402 pixels of columns in a table of 300 leave 102 to scroll, which is less than a page.
    Table()->UpdateColumns(Columns({100, 100, 202}).data(), 3);
    SpiedRow* row = AddSpiedRow();
    row->SetTip(0, L"a");
    row->SetTip(1, L"b");
    row->SetTip(2, L"c");
    const auto scrolled = [&] { return kArea.left - Table()->GetListCtrl()->GetRect().left; };
    CWSkinEvent* steps = bar->GetSkinEvent();

    mouse.MoveTo({50, 40});
    // A step returns whether anything moved, so it is false at the left end here and at the right
    // end below.
    EXPECT_FALSE(steps->ScrollLineUp(bar));
    EXPECT_TRUE(steps->ScrollPageDown(bar));
    EXPECT_EQ(scrolled(), 102);
    EXPECT_FALSE(steps->ScrollLineDown(bar));
    // With 102 pixels scrolled off, x = 51 falls on 41 + 102 = 143, in the second column, and x =
    // 150 on 242, in the third. The first move was over the first column before the scroll, hence
    // "abc".
    mouse.MoveTo({51, 40});
    mouse.MoveTo({150, 40});
    EXPECT_EQ(row->tips, L"abc");
    EXPECT_FALSE(ShowsPopup());
    Wait(1000);
    EXPECT_TRUE(ShowsPopup());

    EXPECT_TRUE(steps->ScrollLineUp(bar));
    // One line is 5 pixels, so 102 becomes 97.
    EXPECT_EQ(scrolled(), 97);
    Table()->RemoveHScrollBar();
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(TableTest, AScrollFromNoBarMovesNothingEvenWhenABarHasGone) {
    const CWSCtrl vertical = Table()->SetVScrollBar(1);
    const CWSCtrl horizontal = Table()->SetHScrollBar();
    Table()->UpdateColumns(Columns({300, 200, 100}).data(), 3);
    AddRows(50);
    CWSkinEvent* steps = vertical->GetSkinEvent();
    // The event object taken from the vertical bar scrolls sideways here: the control passed in
    // decides the direction.
    steps->ScrollPageDown(horizontal);
    Remove(horizontal);
    const WLRect rows = Table()->GetListCtrl()->GetRect();
    // Taking away the bar alone leaves the list scrolled, so a wrong step below would have
    // something to move.
    ASSERT_LT(rows.left, kArea.left);

    // An empty control must not be taken for the horizontal bar that has gone.
    steps->ScrollLineUp({});
    steps->ScrollPageUp({});
    steps->ScrollTrack({}, 0);
    steps->ScrollPos({}, 0);
    EXPECT_EQ(Table()->GetListCtrl()->GetRect(), rows);
    EXPECT_EQ(List()->GetFV(), 0);
}

TEST_F(TableTest, TheReportingTableTellsOfStepsAndItsListenerMayRemoveIt) {
    Remove(ctrl);
    ctrl = Place(g_skinRes->CreateTableCtrlEx(Skin(), {}, {}), kArea);
    SetWidths({100});
    const CWSCtrl bar = Table()->SetVScrollBar(0);
    AddRows(50);
    mouse.Click({50, 100});
    Heard();
    for (const int key : {VK_NEXT, VK_END, VK_NEXT, VK_PRIOR})
        keys.Tap(key);
    // The second VK_NEXT finds the list at its end already and reports nothing, so four keys give
    // three notifications.
    EXPECT_THAT(Heard("Scroll"), ElementsAre("ScrollLineDown", "ScrollPos", "ScrollLineUp"));

    listener.On("ScrollLineUp", [&](const Notification&) { Remove(ctrl); });
    // After the keys the list is still away from its top, so a press near the top of the bar can
    // step up. The button then stays down through the wait, although the table has gone.
    mouse.Press({CentreOf(bar).x, bar->GetRect().top + 30});
    Wait(1000);
    mouse.Release();
    EXPECT_TRUE(ctrl.IsNull());
}

TEST_F(TableTest, LabelsThatAHostKeepsNoLongerReportToTheTable) {
    const auto firstLabel = [&] {
        return CWSCtrl(CImObT<CWSTableCtrl>(ctrl.GetCtrlObj())->GetLabBtns()->GetAt(0)).GetCtrlObj();
    };
    // One label belongs to the header that SetWidths replaces, the other to the header that goes
    // with the table. The references held here keep both alive, and neither may go on using the
    // table's event object.
    std::vector<CImObj> held = {firstLabel()};
    SetWidths({100});
    held.push_back(firstLabel());
    Remove(ctrl);
    for (const CImObj& part : held) {
        ASSERT_TRUE(CWSCtrl(part).IsNotNull());
        EXPECT_EQ(CWSCtrl(part)->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
    }
}

TEST_F(TableTest, TheWheelAndTheKeysScrollRowsAndBarTogether) {
    IWSkinScrollBar* bar = Table()->SetVScrollBar(0)->QueryScrollBar();
    AddRows(100);
    mouse.Click({50, 100});
    mouse.Wheel({50, 100}, -1);
    EXPECT_GT(List()->GetFV(), 0);
    EXPECT_GT(bar->GetPos(), 0);
    keys.Tap(VK_END);
    EXPECT_EQ(List()->GetFV(), List()->CalcMaxFV());
    keys.Tap(VK_HOME);
    EXPECT_EQ(List()->GetFV(), 0);
    EXPECT_EQ(bar->GetPos(), 0);

    WLRect thumb;
    bar->GetThumbRect(&thumb, nullptr);
    mouse.Press({thumb.left + 5, thumb.top + 5});
    mouse.MoveTo({thumb.left + 5, kArea.bottom - 5});
    Wait(100);
    mouse.Release();
    EXPECT_EQ(List()->GetFV(), List()->CalcMaxFV()) << "the thumb was dragged to the end";
}

TEST_F(TableTest, RowsTallerThanTheTableStillBringTheLastOneIntoView) {
    IWSkinScrollBar* bar = Table()->SetVScrollBar(0)->QueryScrollBar();
    AddRows(5);
    // Rows of 300 pixels in a table of 200: not even one fits whole. The end must still be
    // position 4, the index of the fifth row, and the bar's range has to reach it.
    List()->SetItemHeight(kArea.bottom - kArea.top + 100);
    Table()->UpdateScrollBars();
    mouse.Click({50, 100});
    keys.Tap(VK_END);
    EXPECT_EQ(List()->GetFV(), 4);
    EXPECT_EQ(bar->GetPos(), 4);
    EXPECT_EQ(bar->GetMax() - bar->GetPage(), 4);
}

TEST_F(TableTest, RowsThatFitMoreToAPageLeaveTheEndWithinReach) {
    const CWSCtrl bar = Table()->SetVScrollBar(0);
    AddRows(50);
    struct Change {
        const char* name;
        // A pointer to the setter lets both changes run through the same checks.
        void (IWSListCtrl::*set)(int);
        int before;
        int after;
    };
    for (const auto& [name, set, before, after] :
         {Change{"lower rows", &IWSListCtrl::SetItemHeight, 20, 10},
          Change{"a thinner edge", &IWSListCtrl::SetContentEdgeWidth, 30, 0}}) {
        (List()->*set)(before);
        Table()->UpdateScrollBars();
        List()->SetFV(List()->CalcMaxFV(), 1);
        const int end = List()->GetFV();
        (List()->*set)(after);
        // A page now holds more rows, so the last possible position is smaller. The list has to
        // draw back by itself, before the bars are updated.
        EXPECT_LT(List()->GetFV(), end) << name;
        EXPECT_EQ(List()->GetFV(), List()->CalcMaxFV()) << name;

        Table()->UpdateScrollBars();
        // A step up lands one row before the end only if the bar has taken over the list's new
        // position.
        bar->GetSkinEvent()->ScrollLineUp(bar);
        EXPECT_EQ(List()->GetFV(), List()->CalcMaxFV() - 1) << name;
    }
}

TEST_F(TableTest, CellsArePaintedInTheirColumnsInsideTheFrame) {
    AddRow(L"", L"■■■■■■■■■■■■■■■■■■■■")->m_clrText = kRed;
    Table()->SetFrameColor(kBlue);
    const auto canvas = Paint();
    // The first cell is empty, so red can only come from the second, whose column spans 110 to
    // 190. Its text has to be cut off there; the check on the right allows two pixels more.
    EXPECT_GE(canvas->BoundsOf(kRed).left, kArea.left + 100);
    EXPECT_LE(canvas->BoundsOf(kRed).right, kArea.left + 182);
    EXPECT_EQ(canvas->BoundsOf(kBlue), WLRect(kArea));

    ctrl->Invalidate();
    mouse.MoveTo({50, 100});
    Pump();
    mouse.MoveTo({50, 40});
    // This reads the window itself, at a frame pixel level with the row under the cursor.
    EXPECT_EQ(WLClientDC(window.Handle()).GetPixel(kArea.left, 40), kBlue) << "a hover redraws the rows alone";
}

TEST_F(TableTest, NewColumnsReplaceTheOldHeaderAndOldRowsGrow) {
    CWSTableTextItem* row = AddRow(L"a");
    const int parts = ctrl->GetChildren()->GetCount();
    SetWidths({50, 50, 50, 50, 50});
    // Five columns take the place of three, yet the table has no more direct children than before,
    // so nothing of the old header is left among them.
    EXPECT_EQ(ctrl->GetChildren()->GetCount(), parts);
    Paint();
    // The row was made when the table had three columns. Index 4 is new to it and can be written,
    // while index 5 is past the last column and reads as empty.
    row->SetTextW(4, L"e");
    EXPECT_STREQ(row->GetItemText(4), L"e");
    EXPECT_TRUE(g_strHelp->IsEmpty(row->GetItemText(5)));
}

TEST_F(TableTest, TheSelectAllBoxReportsAndTheHeaderCanHide) {
    Table()->SetSelAllBox(1, 1);
    Heard();
    mouse.Click(CentreOf(Table()->GetSelAllBox()));
    EXPECT_THAT(Heard("OnTable"), ElementsAre("OnTableBtnClickUp"));
    Table()->HideHeader(1);
    EXPECT_EQ(Table()->GetListCtrl()->GetRect().top, kArea.top);
}

TEST_F(TableTest, TheSelectAllBoxIsDrawnWhole) {
    Table()->SetSelAllBox(1, 0);
    const WLRect box = Table()->GetSelAllBox()->GetRect();
    const auto canvas = Paint();
    // The right and bottom of a rectangle lie just outside it, so the last pixels checked below
    // are at - 1.
    const int middleX = box.left + box.Width() / 2;
    const int middleY = box.top + box.Height() / 2;
    // The stock box is symmetrical, so its right and bottom edges match its left and top ones unless it is cut off.
    EXPECT_EQ(canvas->Pixel(box.right - 1, middleY), canvas->Pixel(box.left, middleY));
    EXPECT_EQ(canvas->Pixel(middleX, box.bottom - 1), canvas->Pixel(middleX, box.top));
    // Without this check a box that is not drawn at all would pass, since its pixels would all be
    // alike.
    EXPECT_NE(canvas->Pixel(box.left, middleY), canvas->Pixel(middleX, middleY)) << "the edge is not the face";
}

TEST_F(TableTest, AnInfoButtonSitsInItsColumnAndShowsItsBalloon) {
    // Columns are counted from 1 here: 2 is the one from 100 to 180, where the button is found,
    // while 0 and 4 lie just outside the three columns and add nothing there.
    Table()->SetColumnInfoBtn(0, L"none");
    Table()->SetColumnInfoBtn(4, L"none");
    Table()->SetColumnInfoBtn(2, L"Hint");
    const CWSCtrl button = Root()->FindProcessMouseMsgCtrlByXY(kArea.left + 165, kHeaderY);
    EXPECT_EQ(button->GetRect(), WLRect::FromSize(kArea.left + 159, kArea.top + 3, 15, 15));
    EXPECT_STREQ(button->QueryInfoBtn()->GetTipText(), L"Hint");
    mouse.MoveTo(CentreOf(button));
    Wait(1000);
    EXPECT_TRUE(IsWindowVisible(button->QueryInfoBtn()->GetTipWnd()));
}

TEST_F(TableTest, AListenerMayRemoveTheTableWhileItSorts) {
    for (const char* name : {"OnTableHeaderClick", "OnTableSortChanging", "OnTableSortChange", "OnTableSorted"}) {
        // The handler of the last round is still set and would act on the new table while it is
        // being built, so it goes first.
        listener.Reset();
        Remove(ctrl);
        ctrl = Place(g_skinRes->CreateTableCtrlEx(Skin(), {}, {}), kArea);
        SetWidths({100, 100});
        AddRows(3);
        listener.On(name, [&](const Notification&) { Remove(ctrl); });
        mouse.Click({50, kHeaderY});
        EXPECT_TRUE(ctrl.IsNull()) << name;
    }
}

}  // namespace
