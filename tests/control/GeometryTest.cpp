#include "control/Probe.h"

using namespace wnd_lib;

namespace {

using GeometryTest = ControlTest;

TEST_F(GeometryTest, AChangeTravelsDownBeforeTheListenerHearsIt) {
    const CWSCtrl parent = AddProbe("p", {10, 10, 110, 110});
    const CWSCtrl child = AddProbe("c", {5, 5, 25, 25}, parent);
    const CWSCtrl stubborn = AddProbe("s", {0, 0, 5, 5}, parent);
    stubborn->SetIgnoreRectChange(1);
    listener.On("OnSkinCtrlRectChange", [&](const Notification& n) { hooks.emplace_back(n.Sender()->GetName()); });

    parent->SetPos(20, 30, 2);
    EXPECT_THAT(Hooks(), IsEmpty()) << "only 1 updates";
    parent->UpdateCtrlRect();
    parent->UpdateCtrlRect();
    EXPECT_THAT(Hooks(), ElementsAre("p rect", "c rect", "c", "p"));
    EXPECT_EQ(child->GetRect(), WLRect(25, 35, 45, 55));
    EXPECT_EQ(stubborn->GetRect(), WLRect(10, 10, 15, 15));
}

TEST_F(GeometryTest, TheSixteenAnchors) {
    // The arguments 1, 2, 30, 40 in a parent of 201 x 101.
    const struct {
        void (IWSkinPos::*set)(int, int, int, int, int);
        WLRect rect;
    } cases[] = {
        {&IWSkinPos::SetFromLTWH, {1, 2, 31, 42}},        {&IWSkinPos::SetFromRTWH, {170, 2, 200, 42}},
        {&IWSkinPos::SetFromLBWH, {1, 59, 31, 99}},       {&IWSkinPos::SetFromRBWH, {170, 59, 200, 99}},
        {&IWSkinPos::SetFromLTRH, {1, 2, 171, 42}},       {&IWSkinPos::SetFromLBRH, {1, 59, 171, 99}},
        {&IWSkinPos::SetFromLTWB, {1, 2, 31, 61}},        {&IWSkinPos::SetFromRTWB, {170, 2, 200, 61}},
        {&IWSkinPos::SetFromHCenterTH, {99, 2, 130, 42}}, {&IWSkinPos::SetFromHCenterBH, {99, 59, 130, 99}},
        {&IWSkinPos::SetFromVCenterLW, {1, 48, 31, 90}},  {&IWSkinPos::SetFromVCenterRW, {170, 48, 200, 90}},
        {&IWSkinPos::SetFromCenter, {99, 48, 130, 90}},   {&IWSkinPos::SetFromLTRB, {1, 2, 171, 61}},
        {&IWSkinPos::SetFromHCenterTB, {99, 2, 130, 61}}, {&IWSkinPos::SetFromVCenterLR, {1, 48, 171, 90}},
    };
    const CWSCtrl parent = AddProbe("p", {});
    const CWSCtrl child = AddProbe("c", {}, parent);
    for (const auto& test : cases) {
        parent->SetSize(77, 33, 1);
        (child.GetCtrl()->*test.set)(1, 2, 30, 40, 1);
        parent->SetSize(201, 101, 1);
        EXPECT_EQ(child->GetRect(), test.rect) << "case " << &test - cases;
    }
}

TEST_F(GeometryTest, MovingAnAnchoredControlRebasesItAndALockHoldsIt) {
    const CWSCtrl parent = AddProbe("p", {0, 0, 300, 100});
    const CWSCtrl child = AddProbe("c", {}, parent);
    child->SetFromRTWH(10, 5, 80, 20, 1);
    child->SetPosX(190, 1);
    parent->SetSizeX(400, 1);
    EXPECT_EQ(child->GetRect(), WLRect(290, 5, 370, 25));

    child->SetLockObjPos(1);
    parent->SetSizeX(300, 1);
    EXPECT_EQ(child->GetRect().left, 290);
}

TEST_F(GeometryTest, WithoutAPositionObjectOnlyThePlainSetterWorks) {
    const CWSCtrl ctrl = Add({});
    ctrl->SetFromLTWH(1, 2, 3, 4, 0);
    ctrl->SetFromLTRB(0, 0, 0, 0, 1);
    EXPECT_EQ(ctrl->GetRect(), WLRect(1, 2, 4, 6));
}

TEST_F(GeometryTest, LayoutInRowsAndColumns) {
    // Children of 40 x 20, 30 x 11 and 10 x 10 in 200 x 100 with a padding of 5; the second has margins of 2.
    enum Middle { kPlain, kFills, kWeighted, kHidden, kOwnGravity };
    const struct {
        IWSkinCtrl::ORIENTATION orientation;
        int gravity;
        Middle middle;
        WLRect a, b, c;
    } cases[] = {
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 0, kPlain, {5, 5, 45, 25}, {47, 7, 77, 18}, {79, 5, 89, 15}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 3, kOwnGravity, {5, 5, 45, 25}, {47, 82, 77, 93}, {79, 5, 89, 15}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 32, kFills, {5, 40, 45, 60}, {47, 45, 193, 55}, {195, 45, 195, 55}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 4, kFills, {-35, 5, 5, 25}, {7, 7, 183, 18}, {185, 5, 195, 15}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 24, kPlain, {58, 75, 98, 95}, {100, 82, 130, 93}, {132, 85, 142, 95}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 16, kWeighted, {5, 5, 45, 25}, {47, 7, 77, 18}, {79, 5, 89, 15}},
        {IWSkinCtrl::ORIENTATION_HORIZONTAL, 64, kPlain, {0, 0, 40, 20}, {0, 0, 30, 11}, {0, 0, 10, 10}},
        {IWSkinCtrl::ORIENTATION_VERTICAL, 4, kHidden, {155, 5, 195, 25}, {0, 0, 30, 11}, {185, 25, 195, 35}},
        {IWSkinCtrl::ORIENTATION_VERTICAL, 8, kFills, {5, 5, 45, 5}, {7, 7, 37, 83}, {5, 85, 15, 95}},
        {IWSkinCtrl::ORIENTATION_VERTICAL, 48, kPlain, {80, 27, 120, 47}, {85, 49, 115, 60}, {95, 62, 105, 72}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const CWSCtrl box = AddProbe("box", {0, 0, 200, 100});
        const CWSCtrl a = AddProbe("a", {0, 0, 40, 20}, box);
        const CWSCtrl b = AddProbe("b", {0, 0, 30, 11}, box);
        const CWSCtrl c = AddProbe("c", {0, 0, 10, 10}, box);
        box->SetLayoutOrientation(test.orientation);
        box->SetChildCtrlGravity(test.gravity);
        box->SetLayoutPadding(5, 5, 5, 5);
        b->SetLayoutMargin(2, 2, 2, 2);
        b->SetLayoutFillWidth(test.middle == kFills && box->IsLayoutOrientationHerizontal());
        b->SetLayoutFillHeight(test.middle == kFills && box->IsLayoutOrientationVertical());
        b->SetLayoutWeight(test.middle == kWeighted);
        b->SetVisible(test.middle != kHidden);
        b->SetLayoutGravity(test.middle == kOwnGravity ? WSKIN_GRAVITY_BOTTOM : 0);

        Root()->UpdateLayoutOrientation(1);
        EXPECT_THAT((std::vector{a->GetRect(), b->GetRect(), c->GetRect()}), ElementsAre(test.a, test.b, test.c));
    }
}

TEST_F(GeometryTest, GravityIsStoredNormalised) {
    for (const auto& [given, stored] : {std::pair{0, 0}, {5, 3}, {16, 18}, {40, 9}, {63, 3}, {64, 64}, {65, 65}}) {
        Root()->SetLayoutGravity(given);
        EXPECT_EQ(Root()->GetLayoutGravity(), stored) << given;
    }
}

}  // namespace
