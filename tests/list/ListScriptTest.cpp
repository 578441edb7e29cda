#include "ListFixture.h"
#include "tavlon/imscript.h"

using namespace testing;

namespace {

std::vector<int> IntsOf(const CImObj& value) {
    std::vector<int> numbers;
    const CImObT<IImFetch> reader = value.NewFetch();
    for (CImObj next = reader->Fetch(); next.IsNotNull(); next = reader->Fetch())
        numbers.push_back(next.GetInt());
    return numbers;
}

class ListScriptTest : public ListFixture {
protected:
    CImObj InsertScriptRow(int index) { return ctrl.Call(1014, CImObj::ListOf({index, false})); }
    static void SetCallBack(const CImObj& row, int key, CImPyLib::Function function) {
        row.Call(1, CImObj::ListOf({key, g_pyLib->MakeCallable(std::move(function))}));
    }
};

TEST_F(ListScriptTest, SettersReachTheirGetters) {
    MakeList(20);
    const struct {
        unsigned setter;
        CImObj args;
        unsigned getter;
        int expected;
    } cases[] = {
        {1008, 0x112233U, 1009, 0x112233},
        {1010, 0x445566U, 1011, 0x445566},
        {1023, 7, 1024, 1},
        {1029, CImObj::ListOf({0, 12}), 1030, 12},
        {1027, 9, 1030, 9},
        {1033, CImObj::ListOf({3, 5}), 1030, 3},
        {1033, CImObj::ListOf({20, 1}), 1034, 3},
        {1035, {}, 1034, -1},
        {1031, 4, 1032, 4},
        {1042, 2, 1043, 1},
        {1040, 5, 1041, 1},
        {1039, 5, 1041, 0},
        {1047, 2, 1048, 1},
        {1006, 10, 1007, 10},
        {1012, 40, 1013, 40},
        {1012, -1, 1026, 2},
        {1015, 0, 1028, 17},
        {1016, {}, 1019, 0},
    };
    for (const auto& [setter, args, getter, expected] : cases) {
        EXPECT_TRUE(ctrl.Call(setter, args).IsNull()) << setter;
        EXPECT_EQ(ctrl.Call(getter).GetInt(), expected) << setter;
    }
}

TEST_F(ListScriptTest, RectanglesSetsAndControlsTravelAsValues) {
    MakeList(3);
    EXPECT_STREQ(ctrl.Call(-100).GetAStr(), "qo.skin.listctrl.CImListCtrl");
    EXPECT_THAT(IntsOf(ctrl.Call(1020)), ElementsAre(15, 15, 205, 105));
    EXPECT_THAT(IntsOf(ctrl.Call(1021, 1)), ElementsAre(15, 35, 205, 55));
    EXPECT_EQ(ctrl.Call(1025, CImObj::ListOf({kTop + kRow, 1})).GetInt(), 2);
    EXPECT_EQ(CWSCtrl(ctrl.Call(1005)), Bar());
    EXPECT_EQ(CWSCtrl(ctrl.Call(1049)), List()->GetItemParent());

    EXPECT_TRUE(ctrl.Call(1036).IsNull());
    const CImObT<IImSet> rows = g_tavlon->NewSet();
    rows->SetAt(0, 2);
    rows->SetAt(1, 0);
    ctrl.Call(1037, rows);
    ctrl.Call(1037, L"no set");
    EXPECT_THAT(IntsOf(ctrl.Call(1036)), ElementsAre(2, 0));

    const CWSCtrl counted = g_skinRes->CreateListCtrlEx(Skin(), {});
    EXPECT_STREQ(counted.Call(-100).GetAStr(), "qo.skin.ctrl.CImCtrl");
}

TEST_F(ListScriptTest, OnlyScriptRowsHaveAnObjectAndItOutlivesItsRow) {
    MakeList(1);
    EXPECT_TRUE(InsertScriptRow(2).IsNull());
    const CImObj row = InsertScriptRow(-1);
    EXPECT_STREQ(row.Call(-100).GetAStr(), "qo.skin.listctrl.CImListItem");
    EXPECT_EQ(ctrl.Call(1017, row).GetInt(), 1);
    EXPECT_EQ(ctrl.Call(1017, 1).GetInt(), -1);
    EXPECT_EQ(ctrl.Call(1044, 1), row);
    EXPECT_TRUE(ctrl.Call(1044, 0).IsNull());
    EXPECT_TRUE(ctrl.Call(1044, 2).IsNull());
    const CImObT<IImSet> all = ctrl.Call(1018);
    EXPECT_TRUE(all->GetAt(0).IsNull());
    EXPECT_EQ(all->GetAt(1), row);

    row.Call(3, 42);
    row.Call(1, CImObj::ListOf({9, 5}));
    EXPECT_EQ(ctrl->QueryListCtrl()->FindItemByIndex(1)->m_objItem.GetInt(), 42);
    EXPECT_EQ(row.Call(4).GetInt(), 42);
    ctrl.Call(1015, 1);
    row.Call(3, 43);
    EXPECT_TRUE(row.Call(4).IsNull());
    EXPECT_EQ(row.Call(2, 9).GetInt(), 5);
    EXPECT_EQ(ctrl.Call(1017, row).GetInt(), -1);
}

TEST_F(ListScriptTest, CallBacksDrawTheRowAndGiveItsTip) {
    MakeList(1);
    const CImObj row = InsertScriptRow(-1);
    List()->SetSel(1, 0);
    std::vector<int> numbers;
    SetCallBack(row, 1, [&](const CImObj& args) {
        const CImObT<IImList> values = args;
        EXPECT_EQ(values->RemoveHead(), row);
        CImObT<IImDC>(values->RemoveHead())->FillSolidRect(50, 35, 20, 20, kRed);
        numbers = IntsOf(values);
        return CImObj();
    });
    SetCallBack(row, 2, [](const CImObj&) { return CImObj(L"tip"); });
    EXPECT_EQ(ColorAt(Line(1)), kRed);
    EXPECT_THAT(numbers, ElementsAre(15, 35, 205, 55, 1, kRow, 1, -1, 0));
    EXPECT_EQ(ctrl->QueryListCtrl()->FindItemByIndex(1)->GetTipStrWX(-1)->View(), L"tip");

    row.Call(1, CImObj::ListOf({1, CImObj()}));
    EXPECT_NE(ColorAt(Line(1)), kRed);
}

TEST_F(ListScriptTest, ACallBackMayDeleteItsRowOrTheList) {
    for (const int key : {1, 2}) {
        for (const bool wholeList : {false, true}) {
            MakeList(0);
            SetCallBack(InsertScriptRow(-1), key, [&](const CImObj&) {
                if (wholeList)
                    RemoveList();
                ctrl.Call(1016);
                return CImObj(L"tip");
            });
            mouse.MoveTo(Line(1));
            mouse.MoveTo(Line(0));
            ctrl->GetBitmap(kWhite);
            EXPECT_EQ(List()->GetItemCount(), 0);
        }
    }
}

}  // namespace
