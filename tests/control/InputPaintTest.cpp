#include "control/Probe.h"
#include "wskinlib/WSkinCtrlWnd.h"
#include "wskinlib/WSkinCursorCtrl.h"

using namespace wnd_lib;

namespace {

using CtrlInputTest = ControlTest;
using CtrlPaintTest = ControlTest;

TEST_F(CtrlInputTest, MovesReachEverythingUnderThePointAndTheCaptureAndResetTheRest) {
    AddProbe("under", {0, 0, 50, 50});
    AddProbe("over", {20, 20, 70, 70});
    AddProbe("edge", {0, 0, 30, 30});
    AddProbe("captor", {90, 90, 99, 99})->SetCtrlCapture();
    AddProbe("off", {0, 0, 50, 50})->SetEnable(0);
    Hooks();
    Root()->OnMouseMove(30, 25, 0);
    EXPECT_THAT(Hooks(), ElementsAre("under move", "over move", "edge reset", "captor move"));
}

TEST_F(CtrlInputTest, HitTestsDisagreeOnOverlaps) {
    const CWSCtrl under = AddProbe("under", {0, 0, 50, 50});
    const CWSCtrl over = AddProbe("over", {0, 0, 50, 50});
    const CWSCtrl inner = AddProbe("inner", {0, 0, 99, 10}, over);
    for (const CWSCtrl& ctrl : {under, over, inner})
        ctrl->SetProcessMouseMsg(1);
    EXPECT_TRUE(Root()->FindMouseMsgCtrlByXY(5, 5) == under);
    EXPECT_TRUE(Root()->FindProcessMouseMsgCtrlByXY(5, 5) == inner);
    EXPECT_TRUE(Root()->FindProcessMouseMsgCtrlByXY(5, 10) == over);
    EXPECT_TRUE(Root()->FindProcessMouseMsgCtrlByXY(60, 5).IsNull()) << "a child counts only inside its parent";
}

TEST_F(CtrlInputTest, AMessageGoesDepthFirstUntilItIsHandledAndAnOuterControlStandsIn) {
    const CWSCtrl a = AddProbe("a", {});
    AddProbe("b", {}, a)->SetId(7);
    const CWSCtrl c = AddProbe("c", {});
    int handled = 0;
    EXPECT_EQ(Root()->ProcessMessage(WM_USER, 7, 0, handled), 70);
    EXPECT_THAT(Hooks(), ElementsAre("a message", "b message"));

    static_cast<CWSkinCtrl*>(a.GetCtrl())->SetOuterCtrl(c);
    a->OnLButtonDown(0, 0, 0);
    EXPECT_THAT(Hooks(), ElementsAre("c down"));
}

TEST_F(CtrlInputTest, FocusFollowsTheAcceptChainAndEndsWhereARingCloses) {
    const CWSCtrl a = Add({}), b = Add({}), c = Add({});
    a->SetFocusAccept(b);
    b->SetFocusAccept(c);
    a->SetCtrlFocus();
    EXPECT_TRUE(c->HasCtrlFocus());

    c->SetFocusAccept(b);
    a->SetCtrlFocus();
    EXPECT_TRUE(b->HasCtrlFocus());
    Root()->RemoveChild(b);
    EXPECT_TRUE(Skin()->GetCtrlFocus().IsNull());
}

TEST_F(CtrlInputTest, DisablingTheRootSparesItselfAndTheCaptionButtons) {
    const CWSCtrl close = Add({}), panel = Add({}), inner = Add({}, panel);
    Skin()->SetCloseBtn(close);
    Root()->SetEnable(0);
    EXPECT_THAT((std::vector{Root()->GetEnable(), close->GetEnable(), inner->GetEnable()}), ElementsAre(1, 1, 0));
}

TEST_F(CtrlInputTest, AnOwnedCursorIsDestroyedOnceAndShownOnlyOnTopInExactMode) {
    const BYTE bits[32 * 4] = {};
    const HCURSOR cursor = CreateCursor(nullptr, 0, 0, 32, 32, bits, bits);
    const auto exists = [&] {
        const HICON copy = CopyIcon(cursor);
        return copy && DestroyIcon(copy);
    };
    const CWSCtrl ctrl = Add<CWSkinEventCtrlWithCursor>({0, 0, 50, 50});
    ctrl->QueryCursor()->SetCursor(cursor, 1);
    ctrl->QueryCursor()->SetCursor(cursor, 1);
    CWSkinEventCtrlWithCursor(static_cast<CWSkinEventCtrlWithCursor&>(*ctrl.GetCtrl())).Destroy();
    EXPECT_TRUE(exists());

    ctrl->SetProcessMouseMsg(1);
    ctrl->SetMouseProcExactMode(1);
    Add({0, 0, 10, 10})->SetProcessMouseMsg(1);
    HICON shown = nullptr;
    EXPECT_FALSE(Root()->GetCursor(5, 5, shown));
    EXPECT_TRUE(Root()->GetCursor(20, 20, shown));
    EXPECT_EQ(shown, cursor);

    Remove(ctrl);
    EXPECT_FALSE(exists());
}

TEST_F(CtrlPaintTest, ChildrenPaintInOrderInsideTheirParent) {
    const CWSCtrl parent = AddProbe("p", {10, 10, 60, 60}, {}, kRed);
    AddProbe("a", {20, 20, 90, 90}, parent, kGreen);
    AddProbe("b", {30, 30, 40, 40}, parent, kBlue);
    AddProbe("hidden", {0, 0, 50, 50}, parent, kYellow)->SetVisible(0);

    const auto canvas = Paint();
    EXPECT_EQ(canvas->BoundsOf(kGreen), WLRect(30, 30, 60, 60));
    EXPECT_EQ(canvas->Count(kBlue), 100);
    EXPECT_EQ(canvas->Count(kYellow), 0);
    EXPECT_EQ(Canvas(parent->GetBitmap(kNoColor)).BoundsOf(kBlue), WLRect(30, 30, 40, 40));

    EXPECT_TRUE(Add({})->GetBitmap(kWhite).IsNull());
    EXPECT_TRUE(log.Contains("cx <= 0 || cy <= 0"));
}

TEST_F(CtrlPaintTest, TheFocusRectangleIsNotCutByTheLastChild) {
    const CWSCtrl ctrl = AddProbe("p", {0, 0, 60, 60}, {}, kWhite);
    AddProbe("child", {20, 20, 30, 30}, ctrl);
    ctrl->SetDrawFocus(1);
    EXPECT_EQ(Paint()->Count(kBlack), 0);
    ctrl->SetCtrlFocus();
    EXPECT_EQ(Paint()->BoundsOf(kBlack), WLRect(2, 2, 58, 58));
}

TEST_F(CtrlPaintTest, InvalidatingTouchesOnlyTheVisiblePart) {
    const CWSCtrl parent = AddProbe("p", {10, 10, 60, 60});
    const CWSCtrl child = AddProbe("c", {40, 40, 90, 90}, parent, kGreen);
    const auto pending = [&] {
        WLRect rect;
        GetUpdateRect(window.Handle(), &rect, FALSE);
        Pump();
        Hooks();
        return rect;
    };
    pending();
    child->Invalidate();
    EXPECT_EQ(pending(), WLRect(50, 50, 60, 60));

    child->Invalidate(WSKIN_REDRAW_IMMEDIATE);
    EXPECT_THAT(Hooks(), ElementsAre("c paint", "p childRedrawn"));
    EXPECT_EQ(pending(), WLRect());

    parent->SetVisible(0);
    pending();
    child->Invalidate();
    EXPECT_EQ(pending(), WLRect());
}

TEST_F(CtrlPaintTest, ATransparentControlFindsTheNearestBackground) {
    const CWSCtrl outer = Add({10, 10, 90, 90}), middle = Add({}, outer), inner = Add({}, middle);
    const CImObj background(L"background");
    outer->SetSkinBg(background);
    inner->SetTransparentBg(1);
    WLRect rect;
    EXPECT_TRUE(inner->GetPaintBg(rect, nullptr).IsNull()) << "an opaque control ends the search";

    middle->SetTransparentBg(1);
    const SkinWindow other(SkinWindow::kDefaultRect.Offset(5, 5));
    EXPECT_TRUE(inner->GetPaintBg(rect, other.Handle()) == background);
    EXPECT_EQ(rect, WLRect(5, 5, 85, 85));
}

TEST_F(CtrlPaintTest, AHostedWindowFollowsItsControl) {
    WLWnd hosted;
    hosted.CreateW(0, L"Hosted", L"", WS_CHILD, nullptr, window.Handle());
    const CWSCtrl parent = Add({10, 10, 110, 110});
    const CWSCtrl ctrl = Add<CWSkinCtrlWnd>({}, parent);
    ctrl->QueryWndCtrl()->SetCtrlWnd(hosted);
    ctrl->QueryWndCtrl()->SetWndHeight(30);
    ctrl->SetFromLTWH(60, 0, 80, 80, 1);

    WLRect region;
    GetWindowRgnBox(hosted, &region);
    EXPECT_EQ(hosted.GetWindowRect(), WLRect::FromSize(170, 110, 80, 30));
    EXPECT_EQ(region, WLRect(0, 0, 40, 30));
    EXPECT_TRUE(hosted.IsWindowVisible());

    parent->SetVisible(0);
    ctrl->SetVisible(0);
    ctrl->SetVisible(1);
    EXPECT_FALSE(hosted.IsWindowVisible()) << "its parent is still hidden";
    parent->SetVisible(1);
    parent->SetEnable(0);
    EXPECT_TRUE(hosted.IsWindowVisible());
    EXPECT_FALSE(hosted.IsWindowEnabled());

    Remove(ctrl);
    EXPECT_TRUE(hosted.IsWindow());
}

}  // namespace
