#include <climits>

#include "pellow/pellow.h"
#include "pellow/wndlib.h"
#include "support/SkinTest.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRText.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"

using namespace wnd_lib;

namespace {

/// The slider starts at (20, 20) and its thumb of 5 travels 100 pixels.
class SliderTest : public SkinTest {
protected:
    void AddSlider(int vertical = 0) {
        ctrl = Place(g_skinRes->CreateSlider(Skin(), {}, 0), vertical ? RECT{20, 20, 25, 125} : RECT{20, 20, 125, 40});
        Slider()->SetVertical(vertical);
        Show(0);
        listener.Forget();
    }
    IWSkinSlider* Slider() const { return ctrl->QuerySlider(); }
    CWSCtrl Thumb() const { return Slider()->GetThumbCtrl(); }
    void Show(int value, int notify = 0) {
        Slider()->SetValue(value);
        Slider()->UpdateThumb(notify);
    }
    void DragTo(POINT point) {
        mouse.MoveTo(point);
        Wait(50);
    }
    std::wstring Tip() const { return Thumb()->QueryBtn()->GetToolTipStrW()->GetStr(); }
    /// The text of the tooltip on the screen, if one shows.
    static std::wstring ShownTip() {
        const HWND tip = CImObT<CPellow>(g_wndLib->GetWndMgr()->GetWnd("CWSToolTip"))->GetHwnd();
        if (!tip || !IsWindowVisible(tip))
            return {};
        for (const CWSCtrl& child : g_skinLib->GetSkinFromWnd(tip)->GetRootCtrl()->GetChildren()->Children()) {
            if (child->QueryRText()->IsNotNull())
                return child->QueryRText()->GetTextW()->GetStr();
        }
        return {};
    }

    CWSCtrl ctrl;
};

TEST_F(SliderTest, ThumbFollowsTheMouseAndTheValueRoundsUp) {
    AddSlider();
    mouse.Press({22, 30});
    EXPECT_TRUE(Slider()->GetPressed());
    for (const auto& [x, value] : {std::pair{52, 3}, {57, 4}, {300, 10}}) {
        DragTo({x, 80});
        EXPECT_EQ(Slider()->GetValue(), value);
    }
    EXPECT_EQ(Thumb()->GetPos(), WLPoint(100, 0));
    EXPECT_STREQ(Thumb()->QueryBtn()->GetToolTipStrW()->GetStr(), L"10");

    mouse.Release();
    EXPECT_FALSE(Slider()->GetPressed());
    EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange", "OnSliderPosChange", "OnSliderPosChange", "OnSliderThumbUp"));
}

TEST_F(SliderTest, ThumbFollowsTheMousePastTheWindowsEdge) {
    AddSlider();
    mouse.Press({22, 30});
    for (const auto& [point, value] : {std::pair{POINT{300, 350}, 10}, {{-50, 30}, 0}, {{52, 30}, 3}, {{57, 350}, 4}}) {
        DragTo(point);
        EXPECT_EQ(Slider()->GetValue(), value) << point.x << ", " << point.y;
    }
    mouse.Release();
    EXPECT_FALSE(Slider()->GetPressed());
    EXPECT_EQ(Heard().back(), "OnSliderThumbUp");
}

TEST_F(SliderTest, TheThumbEndsWhereItIsLetGo) {
    // The release follows the last move before the thumb's next step.
    const struct {
        const char* story;
        int step, steps;
        int value;
    } cases[] = {
        {"one quick move", 50, 1, 5},
        {"many small moves", 2, 30, 6},
        {"past the end", 300, 1, 10},
    };
    std::vector<int> heard;
    listener.On("OnSliderThumbUp", [&](auto&) { heard.push_back(Slider()->GetValue()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        AddSlider();
        heard.clear();
        DragInSteps({22, 30}, {c.step, 0}, c.steps, 10);
        EXPECT_EQ(Slider()->GetValue(), c.value);
        EXPECT_EQ(heard, std::vector{c.value}) << "the value is set before the thumb is let go";
        Remove(ctrl);
    }
}

TEST_F(SliderTest, VerticalSliderHasItsMaximumAtTheTop) {
    AddSlider(1);
    EXPECT_EQ(Thumb()->GetRect(), WLRect(20, 120, 25, 125));
    mouse.Press({22, 122});
    DragTo({22, 42});
    mouse.Release();
    EXPECT_EQ(Slider()->GetValue(), 8);
    mouse.Click({22, 90});
    EXPECT_EQ(Slider()->GetValue(), 3);
}

TEST_F(SliderTest, UpdateThumbRepaintsAndNotifiesOnlyWhenAsked) {
    AddSlider();
    Pump();
    Show(4);
    EXPECT_EQ(Thumb()->GetPos().x, 40);
    EXPECT_TRUE(GetUpdateRect(window.Handle(), nullptr, FALSE));
    EXPECT_THAT(Heard(), IsEmpty());
    Show(99, 1);
    EXPECT_EQ(Slider()->GetValue(), 10);
    EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange"));
}

TEST_F(SliderTest, LargeRangesDoNotOverflow) {
    AddSlider();
    Slider()->SetMax(2'000'000'000);
    Show(1'500'000'000, 1);
    EXPECT_EQ(Thumb()->GetPos().x, 75);
    EXPECT_EQ(Slider()->GetValue(), 1'500'000'000);

    Slider()->SetMin(INT_MIN);
    Slider()->SetMax(INT_MAX);
    Show(0, 1);
    EXPECT_EQ(Thumb()->GetPos().x, 50);
    EXPECT_EQ(Slider()->GetValue(), 0);
}

TEST_F(SliderTest, PressOnTheTrackJumpsAndTheMarkLeadsBack) {
    AddSlider();
    EXPECT_EQ(Slider()->GetMarkValue(), 0);
    Show(2);
    mouse.Click({80, 30});
    EXPECT_EQ(Thumb()->GetPos().x, 60);
    EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange", "OnBtnClickDown"));

    Slider()->SetMarkVisible(1);
    mouse.Click({110, 30});
    EXPECT_EQ(Slider()->GetValue(), 9);
    listener.Forget();
    mouse.Click(CentreOf(Slider()->GetMarkCtrl()));
    EXPECT_EQ(Slider()->GetValue(), 2);
    EXPECT_EQ(Thumb()->GetPos().x, 20);
    EXPECT_THAT(Heard(), ElementsAre("OnSliderThumbDown"));
}

TEST_F(SliderTest, ResizingKeepsTheValue) {
    AddSlider();
    Show(5, 1);
    listener.Forget();
    ctrl->SetSize(205, 30, 1);
    EXPECT_EQ(Slider()->GetValue(), 5);
    EXPECT_THAT(Heard(), IsEmpty());
    mouse.Click({180, 30});
    EXPECT_EQ(Slider()->GetValue(), 8);
}

TEST_F(SliderTest, TheFirstMoveAfterANewLengthSetsTheValue) {
    // The travel length changes, and the user's next move, a press on the track or a drag of one step let go where it
    // stopped, puts the thumb at `thumb`.
    const auto wider = [&] { ctrl->SetSizeX(310, 1); };
    const auto thicker = [&] { Slider()->SetThumbSize(10); };
    const auto placed = [&] { Slider()->UpdateThumb(0); };
    const struct {
        const char* story;
        std::vector<std::function<void()>> changes;
        bool drags;
        int thumb, value;
    } cases[] = {
        {"wider, thumb placed again, press", {wider, placed}, false, 122, 4},
        {"wider, thumb placed again, drag", {wider, placed}, true, 100, 4},
        {"wider, drag", {wider}, true, 100, 4},
        {"thicker thumb placed again, drag", {thicker, placed}, true, 50, 6},
        {"thicker thumb, wider, drag", {thicker, [&] { ctrl->SetSizeX(210, 1); }}, true, 100, 5},
        {"thicker thumb, press", {thicker}, false, 57, 6},
    };
    std::vector<int> letGo;
    listener.On("OnSliderThumbUp", [&](auto&) { letGo.push_back(Slider()->GetValue()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        AddSlider();
        // Moves of the user's there and back before the change, so that the change is one of a length already seen.
        mouse.Click({40, 30});
        mouse.Click({20, 30});
        listener.Forget();
        for (const auto& change : c.changes)
            change();
        EXPECT_THAT(Heard(), IsEmpty());
        letGo.clear();
        if (c.drags) {
            mouse.Press({22, 30});
            DragTo({22 + c.thumb, 30});
            mouse.Release();
            EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange", "OnSliderThumbUp"));
            EXPECT_EQ(letGo, std::vector{c.value});
        } else {
            mouse.Click({20 + c.thumb, 30});
            EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange", "OnBtnClickDown"));
        }
        EXPECT_EQ(Thumb()->GetPos().x, c.thumb);
        EXPECT_EQ(Slider()->GetValue(), c.value);
        Remove(ctrl);
    }

    AddSlider(1);
    mouse.Click({22, 90});
    ctrl->SetSizeY(205, 1);
    Slider()->UpdateThumb(0);
    mouse.Click({22, 70});
    EXPECT_EQ(Thumb()->GetPos().y, 50);
    EXPECT_EQ(Slider()->GetValue(), 8);
}

TEST_F(SliderTest, ItsOwnPlacingsOfTheThumbKeepTheValue) {
    // The thumb stays at the end, away from the place that the value gives, so that any reading of it would show.
    const std::pair<const char*, std::function<void()>> placings[] = {
        {"taller", [&] { ctrl->SetSizeY(30, 1); }},
        {"wider", [&] { ctrl->SetSizeX(310, 1); }},
        {"narrower", [&] { ctrl->SetSizeX(60, 1); }},
        {"moved", [&] { ctrl->SetPosX(40, 1); }},
        {"thicker thumb placed again",
         [&] {
             Slider()->SetThumbSize(10);
             Slider()->UpdateThumb(0);
         }},
    };
    for (const auto& [story, placing] : placings) {
        SCOPED_TRACE(story);
        AddSlider();
        Show(10);
        Slider()->SetValue(3);
        placing();
        EXPECT_EQ(Slider()->GetValue(), 3);
        EXPECT_THAT(Heard(), IsEmpty());
        Remove(ctrl);
    }

    ctrl = g_skinRes->CreateSlider(Skin(), {}, 0);
    ctrl->SetSkinEvent(&listener);
    Show(8);
    ctrl->SetFromLTWH(20, 20, 105, 20, 1);
    EXPECT_EQ(Slider()->GetValue(), 8) << "a value set before the slider has its place";
    Show(8);
    EXPECT_EQ(Thumb()->GetPos().x, 80);
    Show(15);
    ctrl->SetFromLTWH(20, 40, 205, 30, 1);
    EXPECT_EQ(Slider()->GetValue(), 15) << "a value outside the range";
    EXPECT_THAT(Heard(), IsEmpty());
    Slider()->UpdateThumb(1);
    EXPECT_EQ(Thumb()->GetPos().x, 200);
    EXPECT_EQ(Slider()->GetValue(), 10);
    EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange"));
}

TEST_F(SliderTest, TheTipSaysTheValueWhereverTheThumbIsPlaced) {
    // Its length is 100, as its range, so that a value is the thumb's place in pixels.
    const auto fresh = [&](int value) {
        ctrl = g_skinRes->CreateSlider(Skin(), {}, 0);
        ctrl->SetSkinEvent(&listener);
        Slider()->SetMax(100);
        Slider()->SetValue(value);
    };
    const auto place = [&] { ctrl->SetFromLTWH(20, 20, 105, 20, 1); };
    const struct {
        const char* story;
        std::function<void()> show;
        const wchar_t* tip;
        std::vector<std::string> heard;
    } cases[] = {
        {"given a value, then placed",
         [&] {
             fresh(30);
             place();
             Slider()->UpdateThumb(0);
         },
         L"30",
         {}},
        {"placed, then given a value",
         [&] {
             fresh(0);
             place();
             Show(70);
         },
         L"70",
         {}},
        {"a value whose place the thumb holds already",
         [&] {
             fresh(0);
             Slider()->SetMax(1000);
             place();
             Show(5);
         },
         L"5",
         {}},
        {"the value that the thumb's place gives",
         [&] {
             fresh(0);
             place();
             Show(150, 1);
         },
         L"100",
         {"OnSliderPosChange"}},
        {"placed as it gets its place",
         [&] {
             fresh(40);
             place();
         },
         L"40",
         {}},
        {"led back by the mark",
         [&] {
             fresh(0);
             place();
             Show(60);
             Slider()->SetMarkValue(20);
             Slider()->SetMarkVisible(1);
             listener.Forget();
             mouse.Click(CentreOf(Slider()->GetMarkCtrl()));
         },
         L"20",
         {"OnSliderThumbDown"}},
        {"moved by the user",
         [&] {
             fresh(0);
             place();
             mouse.Click({65, 30});
         },
         L"45",
         {"OnSliderPosChange", "OnBtnClickDown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        c.show();
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(std::to_wstring(Slider()->GetValue()), c.tip);
        EXPECT_EQ(Heard(), c.heard);
        Remove(ctrl);
    }

    fresh(30);
    place();
    Slider()->UpdateThumb(0);
    mouse.MoveTo(CentreOf(Thumb()));
    Wait(1000);
    EXPECT_EQ(ShownTip(), L"30");
}

TEST_F(SliderTest, AHostsOwnTipStays) {
    AddSlider();
    Slider()->SetShowValueTip(0);
    Thumb()->QueryBtn()->SetToolTipStrW(L"volume");
    Show(3);
    Show(7, 1);
    ctrl->SetFromLTWH(30, 30, 205, 20, 1);
    mouse.Click({80, 40});
    mouse.Press(CentreOf(Thumb()));
    DragTo({120, 40});
    mouse.Release();
    EXPECT_EQ(Tip(), L"volume");
}

TEST_F(SliderTest, ALetGoAfterANewLengthSetsTheValueThatTheThumbsPlaceGives) {
    // The user holds the thumb still at 40 while the slider's length changes, and lets it go there.
    CWSCtrl outer;
    const struct {
        const char* story;
        std::function<void()> add, change;
        int value;
    } cases[] = {
        {"wider", [&] { AddSlider(); }, [&] { ctrl->SetSizeX(135, 1); }, 31},
        {"taller", [&] { AddSlider(1); }, [&] { ctrl->SetSizeY(265, 1); }, 77},
        {"in a parent made wider",
         [&] {
             outer = Place(g_skinRes->CreateCtrl(Skin(), {}), {10, 10, 135, 50});
             ctrl = g_skinRes->CreateSlider(Skin(), outer, 0);
             ctrl->SetFromLTRH(10, 10, 10, 20, 1);
             ctrl->SetSkinEvent(&listener);
         },
         [&] { outer->SetSizeX(155, 1); }, 31},
    };
    std::vector<int> heard;
    listener.On("OnSliderPosChange", [&](auto&) { heard.push_back(Slider()->GetValue()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        c.add();
        Slider()->SetMax(100);
        Show(0);
        const POINT grab = CentreOf(Thumb());
        mouse.Press(grab);
        DragTo(Slider()->GetVertical() ? POINT{grab.x, grab.y - 40} : POINT{grab.x + 40, grab.y});
        EXPECT_EQ(Slider()->GetValue(), 40);
        c.change();
        heard.clear();
        listener.Forget();
        mouse.Release();
        EXPECT_EQ(Slider()->GetValue(), c.value);
        EXPECT_EQ(heard, std::vector{c.value});
        EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange", "OnSliderThumbUp"));
        Remove(outer.IsNotNull() ? std::exchange(outer, {}) : ctrl);
    }
}

TEST_F(SliderTest, AClickOnTheThumbKeepsTheValue) {
    // In each case the thumb's place would give another value than the one that put it there.
    const auto nothing = [] {};
    const auto wider = [&] { ctrl->SetSizeX(205, 1); };
    const struct {
        const char* story;
        int max, value;
        std::function<void()> beforePress, whileHeld;
    } cases[] = {
        {"a value between two pixels", 1000, 5, nothing, nothing},
        {"a value past the maximum", 10, 15, nothing, nothing},
        {"a slider made wider before the press", 10, 5, wider, nothing},
        {"a thumb placed again, where it stood, as it is held", 1000, 4, nothing,
         [&] {
             wider();
             Slider()->UpdateThumb(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        AddSlider();
        Slider()->SetMax(c.max);
        Show(c.value);
        c.beforePress();
        mouse.Press(CentreOf(Thumb()));
        c.whileHeld();
        mouse.Release();
        EXPECT_EQ(Slider()->GetValue(), c.value);
        EXPECT_THAT(Heard(), ElementsAre("OnSliderThumbUp"));
        Remove(ctrl);
    }
}

TEST_F(SliderTest, FillUncoversItsPictureUpToTheThumb) {
    AddSlider();
    const PictureFile track(4, 4, kBlue), fill(TestPixels::Columns(100, 4, {kRed, kGreen}));
    Slider()->SetTrackImage(track);
    Slider()->SetFillImage(fill);
    Slider()->SetTrackRect(0, 8, 100, 12);
    Show(7);
    EXPECT_EQ(Paint()->BoundsOf(kRed), WLRect(20, 28, 70, 32));
    EXPECT_EQ(Paint()->BoundsOf(kBlue), WLRect(92, 28, 120, 32));

    Slider()->SetMin(-10);
    Show(-1);
    EXPECT_EQ(Paint()->Count(kRed), 0);

    Remove(ctrl);
    AddSlider(1);
    const PictureFile upright(TestPixels::Rows(5, 105, {kGreen, kRed}));
    Slider()->SetFillImage(upright);
    Show(3);
    EXPECT_EQ(Paint()->InkBounds(), WLRect(20, 92, 25, 125));
    EXPECT_EQ(Paint()->Count(kGreen), 0);
}

TEST_F(SliderTest, EmptyRangeAndFlatTrackAreHarmless) {
    AddSlider();
    const PictureFile fill(4, 4, kRed);
    Slider()->SetFillImage(fill);
    Show(5);
    Slider()->SetTrackRect(3, 3, 3, 3);
    for (const int vertical : {1, 0}) {
        Slider()->SetVertical(vertical);
        EXPECT_EQ(Paint()->Count(kRed), 0);
    }

    Slider()->SetMin(10);
    Slider()->SetMarkVisible(1);
    EXPECT_TRUE(Slider()->GetMarkCtrl()->GetVisible());
    Slider()->UpdateThumb(1);
    mouse.Click({100, 30});
    EXPECT_EQ(Slider()->GetValue(), 5);
}

TEST_F(SliderTest, ValuesStayWithinTheRange) {
    const struct {
        int min, max;
        std::vector<int> values;
    } cases[] = {
        {-20, 10, {10, -20, 10}},
        {10, 0, {10, 10, 10}},  // a maximum below the minimum leaves the minimum alone
        {5, 5, {}},
    };
    std::vector<int> heard;
    listener.On("OnSliderPosChange", [&](auto&) { heard.push_back(Slider()->GetValue()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        AddSlider();
        Slider()->SetMin(c.min);
        Slider()->SetMax(c.max);
        Show(c.min);
        heard.clear();
        mouse.Press(CentreOf(Thumb()));
        DragTo({300, 30});
        DragTo({0, 30});
        mouse.Release();
        mouse.Click({124, 30});
        EXPECT_EQ(heard, c.values);
        Remove(ctrl);
    }
}

TEST_F(SliderTest, AnyListenerMayRemoveTheSlider) {
    const std::function<void()> stories[] = {
        [&] { Show(5, 1); },
        [&] { mouse.Click({80, 30}); },
        [&] {
            mouse.Press({22, 30});
            DragTo({60, 30});
            mouse.Release();
        },
        [&] {
            mouse.Press({22, 30});
            mouse.MoveTo({60, 30});
            mouse.Release();
        },
    };
    listener.On("OnSliderPosChange", [&](auto&) { Remove(ctrl); });
    for (const auto& story : stories) {
        AddSlider();
        story();
        EXPECT_TRUE(ctrl.IsNull());
        EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange"));
    }
}

TEST_F(SliderTest, AListenerThatEndsAPressOnTheTrackHearsNoClick) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"hides", [&] { ctrl->SetVisible(0); }},
        {"disables", [&] { ctrl->SetEnable(0); }},
        {"resets", [&] { ctrl->ResetState(); }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        AddSlider();
        listener.On("OnSliderPosChange", [&](auto&) { end(); });
        mouse.Click({80, 30});
        EXPECT_EQ(Slider()->GetValue(), 6);
        EXPECT_THAT(Heard(), ElementsAre("OnSliderPosChange"));
        listener.Reset();
        Remove(ctrl);
    }
}

TEST_F(SliderTest, APartThatHasGoneIsNoNullSender) {
    const std::pair<const char*, CWSCtrl (IWSkinSlider::*)()> parts[] = {
        {"thumb", &IWSkinSlider::GetThumbCtrl},
        {"mark", &IWSkinSlider::GetMarkCtrl},
    };
    for (const auto& [name, part] : parts) {
        SCOPED_TRACE(name);
        AddSlider();
        Show(5, 1);
        Slider()->SetMarkValue(2);
        listener.Forget();
        const CWSCtrl gone = (Slider()->*part)();
        CWSkinEvent* slider = gone->GetSkinEvent();
        Remove(gone);
        slider->OnSkinCtrlRectChange({});
        slider->OnBtnClickDown({});
        EXPECT_EQ(Slider()->GetValue(), 5);
        EXPECT_FALSE(Slider()->GetPressed());
        EXPECT_THAT(Heard(), IsEmpty());
        Remove(ctrl);
    }
}

TEST_F(SliderTest, ThumbThatOutlivesItsSliderReportsToNobody) {
    AddSlider();
    const CWSCtrl thumb = Thumb();
    const CImObj held = thumb.GetCtrlObj();
    Remove(ctrl);
    EXPECT_EQ(thumb->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
}

}  // namespace
