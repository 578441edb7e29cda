#include <climits>

#include "ListFixture.h"

using namespace testing;
using namespace wnd_lib;

namespace {

using ListRowsTest = BothLists;
INSTANTIATE_FOR_BOTH_LISTS(ListRowsTest);

TEST_P(ListRowsTest, RowsGoWhereTheyAreInsertedAndWildIndicesChangeNothing) {
    MakeList(2);
    EXPECT_TRUE(Insert(0));
    EXPECT_TRUE(Insert(3));
    EXPECT_THAT(spy.Take("Insert"), ElementsAre(2, 3));

    for (const int index : {-2, 5, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(Insert(index));
        List()->DeleteItem(index);
        EXPECT_FALSE(List()->SetSel(index, 1));
        List()->MakeLineVisible(index);
    }
    List()->DeleteItem(4);
    EXPECT_THAT(DrawnRows(), ElementsAre(2, 0, 1, 3));
    EXPECT_THAT(spy.Take("Insert"), IsEmpty());
    EXPECT_EQ(Clicks(), "");
}

TEST_P(ListRowsTest, ASelectionKeepsItsIndexAndAnyDeletionEmptiesTheMultiSelection) {
    MakeList(6);
    List()->EnableMulSel(1);
    List()->SetMulSel({3, 4});
    Insert(0);
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(3, 4));

    List()->DeleteItem(1);
    EXPECT_THAT(spy.Take("Delete"), ElementsAre(0));
    EXPECT_THAT(spy.Take("End"), ElementsAre(0));
    EXPECT_EQ(List()->GetSel(), 3);
    EXPECT_EQ(List()->GetMulSelCount(), 0);
    List()->DeleteItem(3);
    EXPECT_EQ(List()->GetSel(), -1);
}

TEST_P(ListRowsTest, AMultiSelectionGivenByTheHostKeepsEachRowOnce) {
    MakeList(3);
    List()->EnableMulSel(1);
    const struct {
        std::vector<int> given;
        std::vector<int> kept;
    } cases[] = {
        {{1, 1}, {1}},
        {{0, 0, 0}, {0}},
        {{2, -1, 0, 2, 3}, {2, 0}},
    };
    for (const auto& [given, kept] : cases) {
        EXPECT_TRUE(List()->SetMulSel(given));
        EXPECT_EQ(List()->GetMulSel(), kept);
        EXPECT_EQ(List()->GetSel(), kept.front());
        EXPECT_FALSE(List()->IsAllSel());
        List()->RemoveFromMulSel(kept.front());
        EXPECT_FALSE(List()->IsItemSel(kept.front()));
    }

    EXPECT_FALSE(List()->SetMulSel({99, -1}));
    EXPECT_THAT(List()->GetMulSel(), ElementsAre(0));
    EXPECT_EQ(List()->GetSel(), 2);
}

TEST_P(ListRowsTest, DeletingRowsBringsTheTopBack) {
    MakeList(6);
    List()->SetFV(2, 1);
    List()->DeleteItem(5);
    EXPECT_EQ(List()->GetFV(), 1);
    EXPECT_EQ(Bar()->QueryScrollBar()->GetPos(), 1);
    List()->DeleteAllItem();
    EXPECT_EQ(List()->GetFV(), 0);
    EXPECT_FALSE(Bar()->GetVisible());
    EXPECT_THAT(spy.Take("Delete"), ElementsAre(5, 0, 1, 2, 3, 4));
}

TEST_P(ListRowsTest, TheEndOfTheListReleasesItsRowsUntoldAndDropsItsNotifications) {
    MakeList(2);
    List()->SetSel(1, 0);
    RemoveList();
    EXPECT_THAT(spy.Take("Delete"), IsEmpty());
    EXPECT_THAT(spy.Take("End"), ElementsAre(0, 1));
    EXPECT_EQ(Clicks(), "");
}

TEST_P(ListRowsTest, DelayedInsertsAskOnlyTheNewRowAndCatchUpWithTheFirstGuardToGo) {
    MakeList(0);
    CImObj first = List()->CreateDelayUpdate();
    const CImObj second = List()->CreateDelayUpdate();
    CImObj copy = first;
    for (int i = 0; i < 1000; ++i)
        Insert(-1);
    first.Clear();
    EXPECT_FALSE(Bar()->GetVisible());

    copy.Clear();
    EXPECT_EQ(spy.loadingQueries, 2000);
    EXPECT_TRUE(Bar()->GetVisible());
    EXPECT_EQ(Bar()->QueryScrollBar()->GetMax(), 1000);
    Insert(-1);
    EXPECT_EQ(Bar()->QueryScrollBar()->GetMax(), 1001);
}

TEST_P(ListRowsTest, AGuardMayOutliveItsList) {
    MakeList(0);
    CImObj guard = List()->CreateDelayUpdate();
    Insert(-1);
    RemoveList();
    EXPECT_THAT(spy.Take("End"), ElementsAre(0));
    guard.Clear();
}

TEST_P(ListRowsTest, ThePollRepaintsOnlyWhenAPictureHasArrivedAndThenStops) {
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        MakeList(0);
        spy.loading = {0, 1};
        {
            const CImObj guard = delayed ? List()->CreateDelayUpdate() : CImObj();
            Insert(-1);
            Insert(-1);
        }
        const auto tickRepaints = [&] {
            Pump();
            spy.Take("Draw");
            clock.Advance(500);
            return !spy.Take("Draw").empty();
        };
        tickRepaints();
        EXPECT_FALSE(tickRepaints());
        spy.loading = {1};
        EXPECT_TRUE(tickRepaints());
        EXPECT_FALSE(tickRepaints());
        spy.loading = {};
        EXPECT_TRUE(tickRepaints());

        spy.loadingQueries = 0;
        clock.Advance(2000);
        EXPECT_EQ(spy.loadingQueries, 0);
        Insert(-1, 1);
        EXPECT_TRUE(tickRepaints());
    }
}

TEST_P(ListRowsTest, EveryRowHookMayDeleteRowsOrTheList) {
    const std::function<void()> blows[] = {
        [&] { List()->DeleteItem(1); },
        [&] { List()->DeleteAllItem(); },
        [&] { RemoveList(); },
    };
    for (const char* hook :
         {"Draw", "DrawX", "Tip", "Move", "LDown", "LUp", "RDown", "RUp", "Insert", "Delete", "End"}) {
        for (const auto& blow : blows) {
            SCOPED_TRACE(hook);
            MakeList(6);
            List()->SetShowHover(1);
            spy.Inside(hook, blow);
            mouse.MoveTo(Line(0));
            mouse.Click(Line(1));
            mouse.Click(Line(1), Mouse::kRight);
            Insert(1);
            List()->DeleteItem(1);
            List()->DeleteAllItem();
            EXPECT_FALSE(spy.action) << "the hook was never reached";
            EXPECT_EQ(List()->GetItemCount(), 0);
        }
    }
}

using PlainListTest = ListFixture;

TEST_F(PlainListTest, FindsRowsAndRefusesANullOne) {
    MakeList(3);
    IWSListCtrl* list = ctrl->QueryListCtrl();
    EXPECT_FALSE(list->InsertItem(-1, nullptr, 0));
    list->FindItemByIndex(2)->m_lItemData = 77;
    EXPECT_EQ(list->GetItemData(2), 77);
    EXPECT_EQ(list->GetItemData(3), 0);
    EXPECT_EQ(list->FindItemByIndex(-1), nullptr);
    EXPECT_EQ(list->FindIndexByItem(list->FindItemByIndex(1)), 1);
    EXPECT_EQ(list->FindIndexByItem(nullptr), -1);
}

TEST_F(PlainListTest, WorksWithoutAWindowAndKeepsRowsInsertedBeforeItsFirstLifeOnly) {
    CWSListCtrl list;
    list.SetVisible(0);
    list.InsertItem(-1, CWSListItem::New({}), 0);
    ASSERT_TRUE(list.Create(nullptr, {}));
    list.SetVisible(0);
    EXPECT_EQ(list.GetItemCount(), 1);

    list.SetItemHeight(30);
    list.Create(nullptr, {});
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetItemHeight(), 20);
}

TEST_F(PlainListTest, HostedControlsStayOnTheirRowsInAMixedList) {
    MakeList(0);
    IWSListCtrl* list = ctrl->QueryListCtrl();
    list->InsertItem(-1, CReleaseObj<WLListCtrlItem>::New(), 0);
    spy.hosting = {0, 2, 28};
    for (int i = 0; i < 29; ++i)
        Insert(-1);
    list->InsertItem(-1, CReleaseObj<WLListCtrlItem>::New(), 0);
    EXPECT_EQ(list->GetItemParent()->GetSize().cy, 30 * kRow);

    const auto isOnItsRow = [&](int index) {
        WLRect row;
        list->CalcItemRect(index, row);
        return list->FindItemByIndex(index)->GetItemCtrl()->GetRect() == row;
    };
    EXPECT_TRUE(isOnItsRow(1) && isOnItsRow(3));
    mouse.Wheel(Line(1), -1);
    ASSERT_EQ(list->GetFV(), 1);
    EXPECT_TRUE(isOnItsRow(1) && isOnItsRow(3));
    EXPECT_TRUE(list->FindItemByIndex(29)->GetItemCtrl()->GetIgnoreRectChange());
    list->MakeLineVisible(29);
    ctrl->SetPos(30, 40, 1);
    EXPECT_TRUE(isOnItsRow(29));

    const CWSCtrl hosted = list->FindItemByIndex(1)->GetItemCtrl();
    list->DeleteItem(1);
    EXPECT_TRUE(hosted.IsNull());
    EXPECT_TRUE(isOnItsRow(28));
}

TEST_F(PlainListTest, RowsNearTheViewAreToldThatTheyShow) {
    MakeList(30);
    ctrl->QueryListCtrl()->SetNotifyItemShow(1);
    List()->SetFV(10, 1);
    EXPECT_THAT(spy.Take("Show"), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16));

    spy.Inside("Show", [&] { RemoveList(); });
    mouse.Wheel(Line(1), -1);
    EXPECT_THAT(spy.Take("Show"), ElementsAre(8));
}

class CountedListTest : public ListFixture {
    bool IsCounted() const override { return true; }
};

TEST_F(CountedListTest, SharesItsRowsAndItsVectorWithTheHost) {
    spy.hosting = {1};
    MakeList(3);
    IWSListCtrlEx* list = ctrl->QueryListCtrlEx();
    EXPECT_TRUE(ctrl->QueryListCtrl()->IsNull());
    EXPECT_TRUE(list->FindItemByIndex(3).IsNull());
    const CImObT<IImStlVector> rows = list->GetItemArray();
    const CImObT<CWSListCtrlExItem> kept = list->FindItemByIndex(1);
    EXPECT_EQ(list->FindIndexByItem(kept), 1);
    EXPECT_EQ(kept->m_pItemCtrl->GetParent(), list->GetItemParent());
    EXPECT_EQ(kept->m_pItemCtrl->GetPos().y, 0);
    EXPECT_EQ(list->GetItemParent()->GetSize().cy, 0);

    list->DeleteItem(1);
    EXPECT_EQ(rows->GetCount(), 2);
    EXPECT_EQ(list->FindIndexByItem(kept), -1);
    EXPECT_EQ(list->GetItemParent()->GetChildren()->GetCount(), 0);
    EXPECT_THAT(spy.Take("End"), IsEmpty());

    EXPECT_TRUE(list->InsertItem(0, {}, 0));
    EXPECT_THAT(DrawnRows(), ElementsAre(0, 2));
}

}  // namespace
