#include <string>
#include <tuple>
#include <vector>

#include "support/SkinTest.h"
#include "wskinlib/WSkinViewSizing.h"

using namespace wnd_lib;

namespace {

constexpr wchar_t kBoxTitle[] = L"Sizing box test";

struct {
    Mouse* mouse = nullptr;
    POINT to = {};
} g_inBox;

void CALLBACK LetGoAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    if (g_inBox.mouse) {
        g_inBox.mouse->MoveTo(g_inBox.to);
        g_inBox.mouse->Release();
    }
    ::PostMessageW(::FindWindowW(nullptr, kBoxTitle), WM_CLOSE, 0, 0);
}

/// Shows the system's message box, whose own loop moves the mouse to `to` and lets its button go before a timer closes
/// the box. Without a mouse, it only opens and closes.
void LetGoInMessageBox(HWND owner, Mouse* mouse, POINT to = {}) {
    g_inBox = {mouse, to};
    ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, LetGoAndClose);
    ::MessageBoxW(owner, L"", kBoxTitle, MB_OK);
}

class SizingBoxTest : public SkinTest {
protected:
    /// The system keeps for the process what its first message box makes.
    static void SetUpTestSuite() { LetGoInMessageBox(nullptr, nullptr); }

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

// Wherever the release goes, the resize ends with the button: the box follows the cursor no further.
TEST_F(SizingBoxTest, AResizeEndsOnceTheButtonIsUpWhateverTookTheRelease) {
    const SkinWindow other(WLRect::FromSize(600, 100, 100, 100));
    MessageTaker taker;
    box->SetSkinEvent(&taker);
    bool opened = false;
    const auto grabAndPull = [&] {
        mouse.Press({158, 120});
        mouse.MoveTo({200, 120});
        Wait(30);
    };
    const struct {
        const char* story;
        std::function<void()> act;
        int right;
    } cases[] = {
        {"the window's listener takes the release as it comes",
         [&] {
             grabAndPull();
             taker.Take(WM_LBUTTONUP, MessageTaker::kAsItComes);
             mouse.Release();
         },
         202},
        {"the window's listener takes it as it finds no control",
         [&] {
             grabAndPull();
             taker.Take(WM_LBUTTONUP, MessageTaker::kOnNoCtrl);
             mouse.Release();
         },
         202},
        {"another window takes the capture while the button is down",
         [&] {
             grabAndPull();
             ::SetCapture(other.Handle());
             mouse.MoveTo({300, 120});
             Wait(30);
             mouse.Release();
         },
         202},
        {"a message box of the window's, opened at a step, has the release",
         [&] {
             taker.On("OnSkinCtrlRectChange", [&](const Notification&) {
                 if (!std::exchange(opened, true))
                     LetGoInMessageBox(window.Handle(), &mouse, {230, 120});
             });
             grabAndPull();
         },
         202},
        {"a message box, opened as the press comes, has the release before the box hears of the press",
         [&] {
             taker.On("OnSkinPreProcessMessage", [&](const Notification& heard) {
                 if (heard.numbers[0] == WM_LBUTTONDOWN)
                     LetGoInMessageBox(nullptr, &mouse, {200, 120});
             });
             mouse.Press({158, 120});
             Wait(30);
         },
         160},
    };
    for (const auto& [story, act, right] : cases) {
        SCOPED_TRACE(story);
        box->SetPos(100, 100, 0);
        box->SetSize(60, 40, 1);
        Skin()->SetSkinEvent(&taker);
        act();
        Skin()->SetSkinEvent(&listener);
        taker.Reset();
        taker.Take(0, MessageTaker::kAsItComes);
        EXPECT_EQ(box->GetRect(), WLRect(100, 100, right, 140));
        EXPECT_TRUE(Skin()->GetCtrlCapture().IsNull());
        EXPECT_NE(::GetCapture(), window.Handle());

        for (const int x : {300, 350}) {
            mouse.MoveTo({x, 120});
            Wait(30);
        }
        EXPECT_EQ(box->GetRect(), WLRect(100, 100, right, 140)) << "the box stays as the cursor goes on";
    }
    box->SetSkinEvent(&listener);
    Drag({158, 120}, {168, 120});
    EXPECT_EQ(box->GetRect().right, 170) << "the next resize follows";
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
