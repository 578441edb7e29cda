#include <climits>
#include <functional>

#include "support/SkinTest.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WLScrollBar.h"
#include "wskinlib/WSkinScrollBar.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kButtonFill = RGB(100, 100, 150);
constexpr COLORREF kThumbFill = RGB(120, 120, 220);

/// Runs each story on both bars. The bar reaches from 20 to 150: two arrows of 15 and a track of 100 from 35 on.
class ScrollBarTest : public SkinTest, public testing::WithParamInterface<bool> {
protected:
    ScrollBarTest() { AddBar(); }

    static bool Horizontal() { return GetParam(); }
    static WLRect Span(int start, int end) {
        return Horizontal() ? WLRect(start, 40, end, 55) : WLRect(40, start, 55, end);
    }
    static POINT At(int along, int across = 47) { return Horizontal() ? POINT{along, across} : POINT{across, along}; }

    void AddBar() {
        ctrl = Place(Horizontal() ? g_skinRes->CreateScrollBarH(Skin(), {}, nullptr)
                                  : g_skinRes->CreateScrollBarV(Skin(), {}, nullptr),
                     Span(20, 150));
        SetRange(0, 100, 50, 0);
    }
    IWSkinScrollBar* Bar() const { return ctrl->QueryScrollBar(); }
    void SetRange(int min, int max, int page, int pos) {
        Bar()->SetMin(min);
        Bar()->SetMax(max);
        Bar()->SetPage(page);
        Bar()->SetPos(pos);
    }
    WLRect Thumb() const {
        WLRect rect;
        Bar()->GetThumbRect(&rect, nullptr);
        return rect;
    }
    std::vector<long long> Numbers(const char* name) const {
        std::vector<long long> numbers;
        for (const Notification& heard : listener.All(name))
            numbers.insert(numbers.end(), heard.numbers.begin(), heard.numbers.end());
        return numbers;
    }

    CWSCtrl ctrl;
};

INSTANTIATE_TEST_SUITE_P(Axes, ScrollBarTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Horizontal" : "Vertical"; });

TEST_P(ScrollBarTest, ThumbShowsPageAndPosition) {
    const struct {
        int min, max, page, pos, start, end;
    } cases[] = {
        {0, 100, 50, 0, 35, 86},
        {0, 100, 50, 25, 60, 111},  // 24.5 rounds up
        {0, 100, 50, 50, 84, 135},
        {100, 200, 50, 125, 60, 111},
        {0, 100, 10, 90, 120, 135},  // never shorter than 15
        {0, 100, 100, 70, 35, 135},  // nothing to scroll
        {0, 2'000'000'000, 1'000'000'000, 1'000'000'000, 84, 135},
        {INT_MIN, INT_MAX, 0, INT_MAX, 120, 135},
        {5, 5, 0, 5, 35, Horizontal() ? 36 : 50},
    };
    for (const auto& c : cases) {
        SetRange(c.min, c.max, c.page, c.pos);
        EXPECT_EQ(Thumb(), Span(c.start, c.end)) << c.min << ".." << c.max << " at " << c.pos;
        EXPECT_EQ(Paint()->BoundsOf(kThumbFill), Span(c.start, c.end));
    }
}

TEST_P(ScrollBarTest, ExtremeValuesPaintInsideTheControl) {
    ctrl->LoadConfig(Horizontal() ? "scrollbarh_config" : "scrollbarv_config");
    constexpr int kValues[] = {INT_MIN, -1, 0, INT_MAX};
    for (int i = 0; i < 256; ++i) {
        SetRange(kValues[i & 3], kValues[i >> 2 & 3], kValues[i >> 4 & 3], kValues[i >> 6]);
        const WLRect ink = Paint()->InkBounds();
        ASSERT_FALSE(ink.IsRectEmpty());
        ASSERT_EQ(ink.Intersect(ctrl->GetRect()), ink);
    }
}

TEST_P(ScrollBarTest, HeldArrowRepeatsUntilTheListenerRefuses) {
    mouse.Press(At(25));
    EXPECT_THAT(Heard(), ElementsAre("OnBtnTopClickDown", "ScrollLineUp"));
    Wait(499);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(201);
    EXPECT_EQ(Heard("ScrollLineUp").size(), 3u);

    listener.Answer("ScrollLineUp", 0);
    Wait(1000);
    EXPECT_THAT(Heard(), ElementsAre("ScrollLineUp"));
}

TEST_P(ScrollBarTest, LeavingOrReleasingEndsTheRepetition) {
    mouse.Press(At(145));
    mouse.MoveTo(At(120));
    mouse.MoveTo(At(145));
    Wait(1000);
    mouse.Release();
    EXPECT_THAT(Heard(), ElementsAre("OnBtnBottomClickDown", "ScrollLineDown"));

    mouse.DoubleClick(At(145));
    Wait(1000);
    EXPECT_THAT(Heard("Scroll"), ElementsAre("ScrollLineDown", "ScrollLineDown"));
}

TEST_P(ScrollBarTest, PagingStopsWhenTheThumbReachesThePointer) {
    SetRange(0, 100, 20, 0);
    listener.On("ScrollPageDown", [&](auto&) { Bar()->SetPos(Bar()->GetPos() + 20); });
    listener.On("ScrollPageUp", [&](auto&) { Bar()->SetPos(Bar()->GetPos() - 20); });
    mouse.Press(At(105));
    Wait(2000);
    mouse.Release();
    EXPECT_EQ(Bar()->GetPos(), 60);

    mouse.Press(At(65));
    Wait(2000);
    EXPECT_EQ(Bar()->GetPos(), 20);
}

TEST_P(ScrollBarTest, DragTracksFromTheMinimumToTheLastPage) {
    SetRange(10, 110, 50, 10);
    Bar()->SetLockLoadOnDrag(1);
    mouse.Press(At(40));
    EXPECT_TRUE(ctrl->HasCtrlCapture());
    EXPECT_TRUE(CAsyncLoadOnShowLock::IsLoadingHeld());
    for (const int along : {65, 250, 260, 2, 65})
        mouse.MoveTo(At(along, 200));
    mouse.Release();

    EXPECT_THAT(Numbers("ScrollTrack"), ElementsAre(36, 60, 10, 36));
    EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(36));
    EXPECT_FALSE(ctrl->HasCtrlCapture());
    EXPECT_FALSE(CAsyncLoadOnShowLock::IsLoadingHeld());
}

TEST_P(ScrollBarTest, ReportedPositionsStayWithinTheRange) {
    enum Gesture { kDragPastBothEnds, kClickBothEndsOfTheTrack, kClickBothEndButtons };
    const struct {
        int min, max, page;
        Gesture gesture;
        std::vector<long long> tracked, dropped;
    } cases[] = {
        {0, 10, 50, kDragPastBothEnds, {}, {0}},  // the page holds more than the range, and the thumb fills the track
        {0, 10, 50, kClickBothEndsOfTheTrack, {}, {0, 0}},
        {0, 10, 50, kClickBothEndButtons, {}, {0, 0}},
        {-20, 80, 50, kDragPastBothEnds, {30, -20}, {-20}},
        {-20, 80, 50, kClickBothEndsOfTheTrack, {}, {-20}},
        {-20, 80, 50, kClickBothEndButtons, {}, {-20, 30}},
        {5, 5, 1, kDragPastBothEnds, {}, {5}},
        {5, 5, 1, kClickBothEndsOfTheTrack, {}, {5, 5}},
        {5, 5, 1, kClickBothEndButtons, {}, {5, 5}},
        {10, 110, 40, kDragPastBothEnds, {70, 10}, {10}},
        {10, 110, 40, kClickBothEndsOfTheTrack, {}, {10}},
        {10, 110, 40, kClickBothEndButtons, {}, {10, 70}},
    };

    Bar()->SetShowMostButtons(1);  // the track now reaches from 50 to 120, and the thumb starts there at the minimum
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " page " << c.page << ", gesture " << c.gesture);
        SetRange(c.min, c.max, c.page, c.min);
        listener.Forget();
        switch (c.gesture) {
        case kDragPastBothEnds:
            mouse.Press(At(52));
            mouse.MoveTo(At(250, 200));
            mouse.MoveTo(At(2, 200));
            mouse.Release();
            break;
        case kClickBothEndsOfTheTrack:
            mouse.Click(At(51));
            mouse.Click(At(119));
            break;
        case kClickBothEndButtons:
            mouse.Click(At(25));
            mouse.Click(At(145));
            break;
        }
        EXPECT_EQ(Numbers("ScrollTrack"), c.tracked);
        EXPECT_EQ(Numbers("ScrollPos"), c.dropped);
    }
}

TEST_P(ScrollBarTest, DragGoesOnPastTheWindowsEdge) {
    constexpr int kOffWindow = 450;  // the window is 400 by 300
    mouse.Press(At(40));
    for (const POINT point : {At(65, kOffWindow), At(kOffWindow), At(40), At(65, kOffWindow)})
        mouse.MoveTo(point);
    EXPECT_TRUE(ctrl->HasCtrlCapture());
    mouse.Release();

    EXPECT_THAT(Numbers("ScrollTrack"), ElementsAre(26, 50, 0, 26));
    EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(26));
    EXPECT_FALSE(ctrl->HasCtrlCapture());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_P(ScrollBarTest, InterruptedDragIsCommittedOnce) {
    listener.On("ScrollPos", [&](auto&) { ctrl->ResetState(); });
    mouse.Press(At(40));
    mouse.MoveTo(At(65));
    ctrl->ResetState();
    mouse.Release();
    EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(26));

    // A move without the button stands for a release that was lost.
    listener.Forget();
    mouse.Press(At(65));
    ctrl->OnMouseMove(At(40).x, At(40).y, 0);
    EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(0));
    EXPECT_EQ(Bar()->GetState(), _IWLScrollBar::kIdle);
}

TEST_P(ScrollBarTest, EndButtonsJumpAndDoNotRepeat) {
    Bar()->SetShowMostButtons(1);
    SetRange(10, 110, 40, 30);
    mouse.Press(At(25));
    Wait(1000);
    mouse.Release();
    mouse.Click(At(145));
    mouse.Click(At(40));

    EXPECT_THAT(Numbers("OnBtnTopMostClickDown"), ElementsAre(30, 110));
    EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(10, 70));
    EXPECT_THAT(Heard(), ElementsAre("OnBtnTopMostClickDown", "ScrollPos", "OnBtnBottomMostClickDown", "ScrollPos",
                                     "OnBtnTopClickDown", "ScrollLineUp"));
}

TEST_P(ScrollBarTest, TheThumbForAStretchIsWhereItWouldBeThere) {
    Bar()->SetShowMostButtons(1);  // the arrows now reach from 35 to 135
    SetRange(0, 100, 50, 25);
    const WLRect stretch = Span(35, 135);
    const WLRect moved = stretch.Offset(30, 40);
    const WLRect own = ctrl->GetRect();
    WLRect thumb;
    Bar()->GetThumbRect(&thumb, &stretch);
    EXPECT_EQ(thumb, Thumb());
    Bar()->GetThumbRect(&thumb, &moved);
    EXPECT_EQ(thumb, Thumb().Offset(30, 40));
    Bar()->GetThumbRect(&thumb, &own);
    EXPECT_NE(thumb, Thumb()) << "the control's own rectangle still holds the end buttons";
}

TEST_P(ScrollBarTest, PicturesFollowTheMouse) {
    const PictureFile normal(15, 15, kRed), hover(15, 15, kGreen), pressed(15, 15, kBlue);
    Bar()->SetLineUpImages(normal, hover, pressed, 1);
    Bar()->SetThumbImages(normal, pressed, hover, 2, 2);
    Bar()->SetTrackImages(normal, nullptr, nullptr);
    const auto looks = [&] {
        const auto canvas = Paint();
        return std::vector{canvas->Pixel(At(25)), canvas->Pixel(At(40)), canvas->Pixel(At(120)),
                           canvas->Pixel(At(145))};
    };

    EXPECT_THAT(looks(), ElementsAre(kRed, kRed, kRed, kButtonFill));
    mouse.MoveTo(At(25));
    EXPECT_THAT(looks(), ElementsAre(kGreen, kRed, kRed, kButtonFill));
    mouse.Press(At(25));
    EXPECT_THAT(looks(), ElementsAre(kBlue, kRed, kRed, kButtonFill));
    mouse.Release();
    mouse.MoveTo(At(40));
    EXPECT_THAT(looks(), ElementsAre(kRed, kGreen, kRed, kButtonFill));
    mouse.Press(At(40));
    EXPECT_THAT(looks(), ElementsAre(kRed, kBlue, kRed, kButtonFill));
    mouse.MoveTo(At(25));
    EXPECT_THAT(looks(), ElementsAre(Horizontal() ? kBlue : kRed, Horizontal() ? kRed : kBlue, kRed, kButtonFill));
    mouse.Release();

    Bar()->SetHoverAll(1);
    mouse.MoveTo(At(120));
    EXPECT_THAT(looks(), ElementsAre(kGreen, kGreen, kRed, kButtonFill));
}

TEST_P(ScrollBarTest, GripAndBareTrack) {
    Skin()->SetBkColor(kYellow);
    const PictureFile grip(5, 5, kBlack);
    Bar()->SetGripImages(grip, grip, grip);
    EXPECT_EQ(Paint()->BoundsOf(kBlack), Horizontal() ? WLRect() : WLRect(45, 58, 50, 63));
    EXPECT_EQ(Paint()->BoundsOf(kWhite), Span(86, 135));
    Bar()->SetFillEmptyTrack(0);
    EXPECT_EQ(Paint()->Count(kWhite), 0);
}

TEST_P(ScrollBarTest, AnyListenerMayRemoveTheBar) {
    const struct {
        const char* notification;
        int press;
    } cases[] = {{"OnBtnTopMostClickDown", 25}, {"ScrollPos", 145},  {"OnBtnTopClickDown", 40}, {"ScrollLineDown", 130},
                 {"ScrollPageDown", 110},       {"ScrollTrack", 55}, {"ScrollPos", 55}};
    for (const auto& c : cases) {
        Bar()->SetShowMostButtons(1);
        listener.On(c.notification, [&](auto&) { Remove(ctrl); });
        mouse.Drag(At(c.press), At(c.press + 10));
        EXPECT_TRUE(ctrl.IsNull()) << c.notification;
        listener.Reset();
        Wait(1000);
        EXPECT_THAT(Heard(), IsEmpty());
        AddBar();
    }

    mouse.Press(At(145));
    listener.On("ScrollLineDown", [&](auto&) { window.Close(); });
    Wait(1000);
    EXPECT_EQ(listener.Count("ScrollLineDown"), 2);
}

TEST_P(ScrollBarTest, AListenerThatEndsAPressHearsNoMoreOfIt) {
    const PictureFile normal(15, 15, kRed), hover(15, 15, kGreen), pressed(15, 15, kBlue);
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"hides", [&] { ctrl->SetVisible(0); }},
        {"disables", [&] { ctrl->SetEnable(0); }},
        {"resets", [&] { ctrl->ResetState(); }},
    };
    const struct {
        const char* notification;
        int press;
        const char* before = nullptr;
    } presses[] = {
        {"OnBtnTopClickDown", 40},     {"OnBtnBottomClickDown", 130},     {"ScrollLineUp", 40, "OnBtnTopClickDown"},
        {"OnBtnTopMostClickDown", 25}, {"OnBtnBottomMostClickDown", 145}, {"ScrollPos", 25, "OnBtnTopMostClickDown"},
    };
    for (const auto& [ending, end] : endings) {
        for (const auto& c : presses) {
            SCOPED_TRACE(testing::Message() << "a listener that " << ending << " the bar on " << c.notification);
            Bar()->SetShowMostButtons(1);
            for (const auto setImages : {&IWSkinScrollBar::SetTopMostImages, &IWSkinScrollBar::SetBottomMostImages,
                                         &IWSkinScrollBar::SetLineUpImages, &IWSkinScrollBar::SetLineDownImages})
                (Bar()->*setImages)(normal, hover, pressed, 1);
            listener.On(c.notification, [&](auto&) { end(); });
            mouse.Press(At(c.press));
            Wait(2000);

            std::vector<std::string> heard{c.notification};
            if (c.before)
                heard.insert(heard.begin(), c.before);
            EXPECT_EQ(Heard(), heard);
            EXPECT_EQ(Bar()->GetState(), _IWLScrollBar::kIdle);
            ctrl->SetVisible(1);
            EXPECT_NE(Paint()->Pixel(At(c.press)), kBlue);
            mouse.Release();
            Remove(ctrl);
            listener.Reset();
            AddBar();
        }
    }
}

TEST_P(ScrollBarTest, ADragIsCommittedWithinTheRangeAsItIsWhenReset) {
    const struct {
        void (IWSkinScrollBar::*set)(int);
        int value;
        long long committed;
    } cases[] = {
        {&IWSkinScrollBar::SetMax, 60, 10},
        {&IWSkinScrollBar::SetMin, 70, 70},
        {&IWSkinScrollBar::SetMax, 200, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SetRange(0, 110, 50, 0);
        listener.Forget();
        mouse.Press(At(40));
        mouse.MoveTo(At(85));
        (Bar()->*c.set)(c.value);
        ctrl->ResetState();
        mouse.Release();
        EXPECT_THAT(Numbers("ScrollTrack"), ElementsAre(50));
        EXPECT_THAT(Numbers("ScrollPos"), ElementsAre(c.committed));
    }
}

/// A host that uses a bar without a control.
struct BarHost final : WLScrollBarOwner {
    void GetBarRect(RECT* out) override { *out = {0, 0, 200, 130}; }
};

using BareScrollBarTest = SkinTest;

TEST_F(BareScrollBarTest, LiesAlongTheEdgeAndLeavesTheReserve) {
    BarHost host;
    const CImObT<_IWLScrollBar> bars[] = {g_skinRes->NewWLScrollBarV(&host), g_skinRes->NewWLScrollBarH(&host)};
    WLRect tracks[2];
    int inReserve[2] = {};
    for (int i = 0; i < 2; ++i) {
        bars[i]->SetCellWidth(12);
        bars[i]->SetCellHeight(8);
        bars[i]->SetEndReserve(20);
        bars[i]->SetTrackMargin(3);
        bars[i]->SetShowMostButtons(1);
        bars[i]->GetTrackRect(&tracks[i], nullptr);
        bars[i]->OnMouseMove(195, 125, &inReserve[i], 0);
    }
    EXPECT_THAT(tracks, ElementsAre(WLRect(185, 8, 197, 102), WLRect(12, 122, 168, 130)));
    EXPECT_THAT(inReserve, ElementsAre(0, 1));
}

TEST_F(BareScrollBarTest, BarWhoseOwnerHasGoneHasNoPlace) {
    EXPECT_TRUE(g_skinRes->NewWLScrollBarV(nullptr).IsNull());

    auto host = std::make_unique<BarHost>();
    const CImObT<_IWLScrollBar> bar = g_skinRes->NewWLScrollBarV(host.get());
    WLRect track;
    bar->GetTrackRect(&track, nullptr);
    EXPECT_EQ(track, WLRect(185, 0, 200, 130));
    host.reset();
    bar->GetTrackRect(&track, nullptr);
    EXPECT_EQ(track, WLRect(-15, 0, 0, 0));
}

TEST_F(BareScrollBarTest, StockPicturesGiveTheSizeAndPaintOnlyWhenVisible) {
    BarHost host;
    const CImObT<_IWLScrollBar> bar = g_skinRes->NewWLScrollBarV(&host);
    g_skinRes->SetScrollBarStockImages(bar);
    EXPECT_EQ(bar->GetCellWidth(), 12);
    EXPECT_EQ(bar->GetShowMostButtons(), 1);

    Canvas canvas(200, 130, kYellow);
    bar->Paint(canvas, -100, 0);
    EXPECT_EQ(canvas.InkBounds(kYellow), WLRect());
    bar->SetVisible(1);
    bar->Paint(canvas, -100, 0);
    const WLRect ink = canvas.InkBounds(kYellow);
    EXPECT_FALSE(ink.IsRectEmpty());
    EXPECT_EQ(ink.Intersect(WLRect(88, 0, 100, 130)), ink);
    EXPECT_EQ(canvas.Count(kButtonFill) + canvas.Count(kThumbFill), 0);
    EXPECT_EQ(canvas.Pixel(94, 80), kYellow);
}

}  // namespace
