#include <climits>

#include "support/SkinTest.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSProgressCtrl.h"

using namespace wnd_lib;

namespace {

class ProgressTest : public SkinTest {
protected:
    IWSProgressCtrl* Progress() const { return ctrl->QueryProgressCtrl(); }
    CWSCtrl Bar() const { return Progress()->GetBarCtrl(); }

    const CWSCtrl ctrl = g_skinRes->CreateProgress(Skin(), {}, nullptr);
};

TEST_F(ProgressTest, BarShowsThePositionsShareOfTheRange) {
    Place(ctrl, {0, 0, 200, 20});
    Bar()->QueryStatic()->SetBkColor(kRed);
    Bar()->QueryScale()->SetScaleParam(1, 1, 0, 0);
    const struct {
        int pos, range, painted;
    } cases[] = {
        {50, 100, 99}, {1, 3, 66},    {20'000'000, 40'000'000, 99},
        {3, 198, 3},   {2, 198, 0},  // too short for its two ends
        {-1, 100, 0},  {-50, 100, 0}, {5, 0, 0},
    };
    for (const auto& c : cases) {
        Progress()->SetProgressPos(c.pos);
        Progress()->SetProgressRange(c.range);
        EXPECT_EQ(Paint()->BoundsOf(kRed), c.painted ? WLRect::FromSize(1, 1, c.painted, 18) : WLRect())
            << c.pos << " of " << c.range;
    }

    Progress()->SetProgressRange(5);
    Progress()->SetBarMargin(4);
    EXPECT_EQ(Paint()->BoundsOf(kRed), WLRect(4, 4, 196, 16));
}

TEST_F(ProgressTest, PositionIsNotClamped) {
    Place(ctrl, {0, 0, 200, 20});
    ctrl->LoadConfig("progress_config");
    const COLORREF trough = Paint()->Pixel(190, 10);
    for (const auto& [pos, width] : {std::pair{2, 396}, {10'000'000, 1'980'000'000}, {INT_MAX, INT_MAX}}) {
        Progress()->SetProgressPos(pos);
        const auto canvas = Paint();
        EXPECT_EQ(Bar()->GetSize().cx, width);
        EXPECT_NE(canvas->Pixel(190, 10), trough) << pos;
        EXPECT_EQ(canvas->InkBounds().right, 200);
    }
}

TEST_F(ProgressTest, StartsEmptyAndRepaintsOnlyForAChange) {
    EXPECT_EQ(ctrl->GetRect(), WLRect(0, 0, 375, 20));
    Pump();
    Progress()->SetProgressPos(0);
    Progress()->SetProgressRange(1);
    Progress()->SetBarMargin(3);
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
    Progress()->SetProgressPos(1);
    EXPECT_TRUE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

TEST_F(ProgressTest, BarLivesFromCreateToDestroy) {
    const CImObT<CWSProgressCtrl> uncreated = New<CWSProgressCtrl>();
    EXPECT_TRUE(uncreated->GetBarCtrl().IsNull());

    const CWSCtrl bar = Bar();
    EXPECT_EQ(bar->GetParent(), ctrl);
    Remove(ctrl);
    EXPECT_TRUE(bar.IsNull());
}

}  // namespace
