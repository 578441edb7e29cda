#include <string>
#include <tuple>
#include <vector>

#include "support/SkinTest.h"
#include "wskinlib/WSkinViewSizing.h"

using namespace wnd_lib;

namespace {

class SizingBoxTest : public SkinTest {
protected:
    SizingBoxTest() {
        box->SetPos(100, 100, 0);
        box->SetSize(60, 40, 1);
        box->SetMoveRgn(50, 50, 250, 200, 1);
        sizing->Create(box);
        box->SetSizing(sizing);
    }

    void Drag(POINT from, POINT to) {
        mouse.Press(from);
        mouse.MoveTo(to);
        Wait(60);
        mouse.Release();
    }

    const CWSCtrl frame = Add({0, 0, 400, 300});
    CWSkinSMoveBtn* box = Create<CWSkinSMoveBtn>(Skin(), frame);
    CWSkinViewStdSizing* sizing = new CWSkinViewStdSizing;
};

TEST_F(SizingBoxTest, EdgesAndCornersSizeItAndTheMiddleMovesIt) {
    Drag({102, 120}, {82, 125});
    EXPECT_EQ(box->GetRect(), WLRect(80, 100, 160, 140));
    Drag({158, 138}, {390, 290});
    EXPECT_EQ(box->GetRect(), WLRect(80, 100, 250, 200)) << "it stops at its region";
    Drag({82, 102}, {300, 122});
    EXPECT_EQ(box->GetRect(), WLRect(240, 120, 250, 200)) << "and at its minimum";

    sizing->SetMask(WSKIN_ZONE_LEFT);
    mouse.MoveTo({245, 160});
    Drag({242, 160}, {142, 160});
    EXPECT_EQ(box->GetRect(), WLRect(140, 120, 150, 200));
}

TEST_F(SizingBoxTest, AResizeEndsWhereItIsLetGo) {
    // The release follows the last moves before the sizing's next step.
    const struct {
        const char* story;
        POINT grab, step;
        int steps;
        WLRect rect;
    } cases[] = {
        {"one quick move of the left edge", {102, 120}, {-20, 5}, 1, {80, 100, 160, 140}},
        {"many small moves of a corner", {158, 138}, {1, 2}, 25, {100, 100, 185, 190}},
        {"the top edge past the minimum", {130, 102}, {0, 60}, 1, {100, 130, 160, 140}},
        {"a corner past the region", {102, 102}, {-90, -70}, 1, {50, 50, 160, 140}},
    };
    WLRect heard;
    box->SetSkinEvent(&listener);
    listener.On("OnSkinCtrlRectChange", [&](const Notification&) { heard = box->GetRect(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        box->SetPos(100, 100, 0);
        box->SetSize(60, 40, 1);
        heard = {};
        DragInSteps(c.grab, c.step, c.steps, 2);
        EXPECT_EQ(box->GetRect(), c.rect);
        EXPECT_EQ(heard, c.rect) << "the listener hears of the last step";
    }
}

TEST_F(SizingBoxTest, LimitsApplyAtOnceAndNeedNoButton) {
    sizing->SetMinSize(80, 20);
    sizing->SetMaxSize(-1, 30);
    EXPECT_EQ(box->GetRect(), WLRect(100, 100, 180, 130));

    CWSkinViewStdSizing alone;
    alone.SetMinSize(5, 5);
    alone.ResetState();
}

TEST_F(SizingBoxTest, AListenerMayRemoveTheBoxWhileItIsSized) {
    const CWSCtrl ctrl = box;
    box->SetSkinEvent(&listener);
    listener.On("OnSkinCtrlRectChange", [&](const Notification&) { Remove(ctrl); });
    Drag({102, 120}, {82, 120});
    EXPECT_TRUE(ctrl.IsNull());
}

/// What a listener does in a step of a resize.
enum class Deed { TakesTheSizingAway, GivesAnotherSizing, RemovesTheBox, RemovesItsParent, ClosesTheWindow };

/// The listener acts in the step that the release takes, or in one that the sizing's timer takes before it.
class SizingBoxDeedTest : public SizingBoxTest, public testing::WithParamInterface<std::tuple<Deed, bool>> {};

TEST_P(SizingBoxDeedTest, TheResizeEndsWithoutTouchingWhatIsGone) {
    const auto [deed, asItIsLetGo] = GetParam();
    const CWSCtrl ctrl = box;
    box->SetSkinEvent(&listener);
    bool done = false;
    std::vector<char> scribble;
    listener.On("OnSkinCtrlRectChange", [&](const Notification&) {
        if (std::exchange(done, true))
            return;
        switch (deed) {
        case Deed::TakesTheSizingAway:
            box->SetSizing(nullptr);
            break;
        case Deed::GivesAnotherSizing: {
            auto* given = new CWSkinViewStdSizing;
            given->Create(box);
            box->SetSizing(given);
            break;
        }
        case Deed::RemovesTheBox:
            Remove(ctrl);
            break;
        case Deed::RemovesItsParent:
            Remove(frame);
            break;
        case Deed::ClosesTheWindow:
            window.Close();
            break;
        }
        // What the heap gives out next may lie where the sizing was.
        scribble.assign(sizeof(CWSkinViewStdSizing), '\x5a');
    });
    mouse.Press({102, 120});
    mouse.MoveTo({82, 120});
    if (!asItIsLetGo)
        Wait(60);
    mouse.Release();
    ASSERT_TRUE(done);
    if (!Skin())
        return;
    EXPECT_TRUE(Skin()->GetCtrlCapture().IsNull());
    EXPECT_NE(::GetCapture(), window.Handle());
    if (ctrl.IsNull())
        return;

    EXPECT_EQ(box->GetRect(), WLRect(80, 100, 160, 140));
    if (deed == Deed::TakesTheSizingAway) {
        Drag({120, 120}, {130, 130});
        EXPECT_EQ(box->GetRect(), WLRect(90, 110, 170, 150)) << "without a sizing the box only moves";
    } else {
        Drag({82, 120}, {62, 120});
        EXPECT_EQ(box->GetRect(), WLRect(60, 100, 160, 140)) << "the new sizing sizes the box";
    }
}

std::string NameOf(const testing::TestParamInfo<SizingBoxDeedTest::ParamType>& info) {
    static constexpr const char* kDeeds[] = {"TakesTheSizingAway", "GivesAnotherSizing", "RemovesTheBox",
                                             "RemovesItsParent", "ClosesTheWindow"};
    const auto [deed, asItIsLetGo] = info.param;
    return std::string(kDeeds[static_cast<int>(deed)]) + (asItIsLetGo ? "AsItIsLetGo" : "WhileItFollows");
}

INSTANTIATE_TEST_SUITE_P(, SizingBoxDeedTest,
                         testing::Combine(testing::Values(Deed::TakesTheSizingAway, Deed::GivesAnotherSizing,
                                                          Deed::RemovesTheBox, Deed::RemovesItsParent,
                                                          Deed::ClosesTheWindow),
                                          testing::Bool()),
                         NameOf);

}  // namespace
