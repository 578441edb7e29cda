#include "button/ButtonTest.h"
#include "wskinlib/WKeyboardBtn.h"
#include "wskinlib/WListLabelBtn.h"
#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinBtnOther.h"
#include "wskinlib/WSkinRadio.h"

namespace {

class ButtonStateTest : public TwinTest {};
INSTANTIATE_TEST_SUITE_P(Twins, ButtonStateTest, testing::Bool(), TwinName);

TEST_P(ButtonStateTest, TheMouseDrivesItThroughItsStates) {
    const CWSCtrl btn = AddTwin();
    mouse.MoveTo(kInside);
    EXPECT_EQ(StateOf(btn), STATE_HOVER);
    mouse.Press(kInside);
    EXPECT_EQ(StateOf(btn), STATE_PRESSED);
    EXPECT_EQ(btn->QueryBtn()->GetClickBtn(), IWSkinBtn::BTN_LEFT);
    mouse.Release();
    EXPECT_EQ(StateOf(btn), STATE_HOVER);
    mouse.MoveTo(kOutside);
    EXPECT_EQ(StateOf(btn), STATE_NORMAL);
    EXPECT_THAT(Story(), ElementsAre("OnMouseEnter", "OnBtnClickDown", "OnBtnClickUp", "OnMouseLeave"));
}

TEST_P(ButtonStateTest, LeavingEndsThePressForGood) {
    const CWSCtrl btn = AddTwin();
    mouse.Press(kInside);
    mouse.MoveTo(kOutside);
    mouse.MoveTo(kInside);
    EXPECT_EQ(StateOf(btn), STATE_HOVER);
    mouse.Release();
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickDown"));
}

TEST_P(ButtonStateTest, ClicksArePostedAndDieWithTheButton) {
    const CWSCtrl btn = AddTwin();
    btn->OnLButtonDown(kInside.x, kInside.y, MK_LBUTTON);
    btn->OnLButtonUp(kInside.x, kInside.y, 0);
    listener.On("OnBtnClickDown", [&](auto&) { Remove(btn); });
    EXPECT_TRUE(btn.IsNotNull());
    Pump();
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickDown"));
}

TEST_P(ButtonStateTest, RightAndMiddleClicksFollowTheirModes) {
    const CWSCtrl btn = AddTwin();
    const auto clickBoth = [&] {
        for (const Mouse::Button button : {Mouse::kRight, Mouse::kMiddle}) {
            mouse.Press(kInside, button);
            mouse.MoveTo({kInside.x + 1, kInside.y});
            mouse.Release(button);
        }
    };
    clickBoth();
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnRClickDown", "OnBtnRClickUp"));
    EXPECT_EQ(StateOf(btn), IsCounted() ? STATE_HOVER : STATE_NORMAL) << "after a release that ends no press";

    btn->QueryBtn()->SetRClickMode(0);
    btn->QueryBtn()->SetMClickMode(1);
    clickBoth();
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnMClickDown", "OnBtnMClickUp"));
}

TEST_P(ButtonStateTest, DoubleClickModes) {
    const CWSCtrl btn = AddTwin();
    mouse.DoubleClick(kInside);
    EXPECT_THAT(Clicks(),
                ElementsAre("OnBtnClickDown", "OnBtnClickUp", "OnBtnClickDown", "OnBtnDblClkDown", "OnBtnClickUp"));
    btn->QueryBtn()->SetDblClkMode(1);
    mouse.DoubleClick(kInside);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickDown", "OnBtnClickUp", "OnBtnDblClkDown", "OnBtnClickUp"));
    btn->QueryBtn()->SetNoBtnUpOnDbkClick(1);
    mouse.DoubleClick(kInside);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickDown", "OnBtnClickUp", "OnBtnDblClkDown"));
}

TEST_P(ButtonStateTest, RepeatsAtThePressAfterHalfASecondAndThenAtItsInterval) {
    AddTwin()->QueryBtn()->SetPressInterval(100);
    mouse.Press(kInside);
    clock.Advance(499);
    EXPECT_EQ(HeardOf("Repeat").size(), 1U);
    clock.Advance(301);
    EXPECT_EQ(HeardOf("Repeat").size(), 4U);
    mouse.Release();
    clock.Advance(1000);
    EXPECT_THAT(HeardOf("Repeat"), IsEmpty());

    mouse.Press(kInside, Mouse::kRight);
    EXPECT_EQ(HeardOf("Repeat").size(), IsCounted() ? 0U : 1U);
    mouse.Release(Mouse::kRight);
}

TEST_P(ButtonStateTest, SpaceClicksUnlessDisabled) {
    const CWSCtrl btn = AddTwin();
    btn->SetCtrlFocus();
    keys.Down(VK_SPACE);
    {
        const HeldKey space(VK_SPACE);
        Root()->OnMouseMove(kOutside.x, kOutside.y, 0);
        Root()->ResetState();
    }
    EXPECT_EQ(StateOf(btn), STATE_PRESSED);
    keys.Up(VK_SPACE);
    EXPECT_EQ(StateOf(btn), STATE_NORMAL);
    EXPECT_THAT(Story(), ElementsAre("OnBtnKeyDown", "OnMouseEnter", "OnBtnClickDown", "OnBtnKeyUp", "OnMouseLeave",
                                     "OnBtnClickUp"));

    btn->SetEnable(0);
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        int handled = 0;
        btn->ProcessMessage(message, VK_SPACE, 0, handled);
        EXPECT_EQ(StateOf(btn), STATE_DISABLED);
    }
    Pump();
    EXPECT_THAT(Story(), ElementsAre("OnBtnKeyDown", "OnBtnKeyUp"));
}

TEST_P(ButtonStateTest, DisablingIsNoLeavingButEnablingIs) {
    const CWSCtrl btn = AddTwin();
    mouse.MoveTo(kInside);
    btn->SetEnable(0);
    mouse.Click(kInside);
    EXPECT_EQ(StateOf(btn), STATE_DISABLED);
    EXPECT_THAT(Story(), ElementsAre("OnMouseEnter"));
    btn->SetEnable(1);
    EXPECT_EQ(StateOf(btn), STATE_NORMAL);
    EXPECT_THAT(Story(), ElementsAre("OnMouseLeave"));
}

TEST_P(ButtonStateTest, AnyNotificationMayRemoveOrDisableTheButton) {
    for (const bool remove : {true, false}) {
        for (const char* name : {"OnBtnGetToolTipStr", "OnMouseEnter", "OnBtnStateChange", "OnBtnClickRepeat",
                                 "OnMouseLeave", "OnBtnKeyDown", "OnBtnKeyUp"}) {
            SCOPED_TRACE(name);
            const CWSCtrl btn = AddTwin();
            btn->QueryBtn()->SetPressInterval(100);
            btn->QueryBtn()->SetStateChangeData(1);
            btn->QueryBtn()->EnableDragEvent(1);
            btn->SetCtrlFocus();
            listener.On(name, [&](auto&) { remove ? Remove(btn) : btn->SetEnable(0); });
            mouse.DoubleClick(kInside);
            mouse.MoveTo(kOutside);
            keys.Tap(VK_SPACE);
            clock.Advance(1000);
            listener.Reset();

            EXPECT_EQ(StateOf(btn), remove ? STATE_NONE : STATE_DISABLED);
            EXPECT_TRUE(Skin()->GetCtrlCapture().IsNull());
            Remove(btn);
        }
    }
}

TEST_P(ButtonStateTest, HidingItWhenTheMouseLeavesIsOneLeave) {
    const CWSCtrl btn = AddTwin();
    listener.On("OnMouseLeave", [&](auto&) { btn->SetVisible(0); });
    mouse.MoveTo(kInside);
    mouse.MoveTo(kOutside);
    EXPECT_THAT(HeardOf("OnMouse"), ElementsAre("OnMouseEnter", "OnMouseLeave"));
}

TEST_F(ButtonTest, HidingItFromItsFirstRepeatOrItsEnteringLeavesItNormal) {
    const std::pair<const char*, std::function<CWSCtrl()>> families[] = {
        {"CWSkinBtnX", [&] { return Add<CWSkinBtnX>(kPlace); }},
        {"CWSkinRadio", [&] { return Add<CWSkinRadio>(kPlace); }},
        {"CWSkinCheckBox", [&] { return Add<CWSkinCheckBox>(kPlace); }},
        {"CWSkinMoveBtn", [&] { return Add<CWSkinMoveBtn>(kPlace); }},
        {"CWSkinBtnExX", [&] { return Add<CWSkinBtnExX>(kPlace); }},
        {"CWSwitchBtn", [&] { return Add<CWSwitchBtn>(kPlace); }},
        {"CWSkinIconBtn", [&] { return Add<CWSkinIconBtn>(kPlace); }},
        {"CWKeyboardBtn", [&] { return Add<CWKeyboardBtn>(kPlace); }},
        {"CWListLabelBtn", [&] { return Add<CWListLabelBtn>(kPlace); }},
    };
    for (const char* moment : {"OnBtnClickRepeat", "OnMouseEnter"}) {
        for (const auto& [family, make] : families) {
            SCOPED_TRACE(std::string(family) + " hidden in " + moment);
            const CWSCtrl btn = make();
            btn->QueryBtn()->SetPressInterval(100);
            listener.On(moment, [&](auto&) { btn->SetVisible(0); });
            mouse.Press(kInside);
            mouse.Release();
            clock.Advance(1000);
            ASSERT_FALSE(btn->GetVisible());
            EXPECT_EQ(StateOf(btn), STATE_NORMAL);
            EXPECT_LE(HeardOf("Repeat").size(), 1U) << "none while it is hidden";
            listener.Reset();
            mouse.MoveTo(kOutside);
            Remove(btn);
        }
    }
}

TEST_P(ButtonStateTest, ReportsItsSourceButNeverThroughARing) {
    const CWSCtrl source = AddTwin();
    const CWSCtrl follower = AddTwin({120, 20, 180, 50});
    follower->QueryBtn()->SetStateSource(source);
    source->QueryBtn()->SetStateSource(follower);
    source->QueryBtn()->SetStateSource(source);
    EXPECT_TRUE(source->QueryBtn()->GetStateSource().IsNull());

    mouse.Press(kInside);
    EXPECT_EQ(StateOf(follower), STATE_PRESSED);
    EXPECT_EQ(follower->QueryBtn()->GetClickBtn(), IsCounted() ? IWSkinBtn::BTN_LEFT : IWSkinBtn::BTN_NONE);
    mouse.Release();
    source->QueryBtn()->SetLockState(STATE_DISABLED);
    EXPECT_EQ(StateOf(follower), STATE_DISABLED);
    follower->QueryBtn()->SetStateSource(Root());
    EXPECT_EQ(StateOf(follower), STATE_NORMAL);
}

TEST_P(ButtonStateTest, MovesAreClicksOnlyWhereNothingLiesOnTop) {
    const CWSCtrl btn = AddTwin();
    btn->QueryBtn()->SetMouseMoveClick(1);
    btn->SetMouseProcExactMode(1);
    Add<CWSkinBtn>({0, 0, 20, 30}, btn);
    mouse.MoveTo(kInside);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickMove"));
    mouse.MoveTo({25, 35});
    EXPECT_EQ(StateOf(btn), STATE_NORMAL);
    EXPECT_THAT(Clicks(), IsEmpty());
}

class Balloon : public IWSkinInfoObj, public TWSkinIntf<IWSkinInfoBtn> {
    IM_CLASS(Balloon, IWSkinInfoObj, "TEST")

    void ShowInfoTip(HWND, const RECT*, CWSCtrl) override { story += "show "; }
    void HideInfoTip() override { story += "hide "; }
    IWSkinInfoBtn* GetInfoBtn() override { return this; }
    int GetHideOnPress() override { return 1; }

    std::string story;
};

TEST_P(ButtonStateTest, TheBalloonShowsOnEnteringAndHidesOnAPress) {
    const CWSCtrl btn = AddTwin();
    const CImObT<Balloon> balloon = New<Balloon>();
    btn->QueryBtn()->SetInfoTip(balloon);
    btn->QueryBtn()->SetStateChangeData(1);
    listener.On("OnBtnStateChange", [&](auto&) { balloon->story += "change "; });
    mouse.Press(kInside);
    EXPECT_EQ(balloon->story, IsCounted() ? "show change change hide " : "change show change hide ");
    listener.Reset();
}

TEST_P(ButtonStateTest, AnswersScriptCommands) {
    const CWSCtrl btn = AddTwin();
    const CImObj script = btn->GetRefObj();
    script.Call(1005, "name");
    EXPECT_STREQ(script.Call(1006).GetWStr(), L"name");
    script.Call(1027, 3);
    script.Call(1025, CImObj::ListOf({g_skinRes->NewBtnDrawColor(), 2}));
    EXPECT_TRUE(btn->QueryBtnColor()->IsNull());
    script.Call(1029, 2);
    EXPECT_TRUE(btn->QueryBtnColor()->IsNotNull());
    script.Call(1038, 7);
    EXPECT_EQ(script.Call(1039).GetInt(), 7);
    script.Call(1021, Root()->GetRefObj());
    EXPECT_EQ(CWSCtrl(script.Call(1022)), Root());

    int handled = 1;
    script.Call(1040, {}, handled);
    EXPECT_EQ(handled, 0);
}

/// A window that notes what its buttons ask of the tooltip.
class TipSkin : public CWSkinObj {
public:
    void PopupToolTipW(CWSToolTipEvent*, int, int, const wchar_t* text, int delayMs) override {
        story += text + std::to_wstring(delayMs) + L" ";
    }
    void CloseToolTip(CWSToolTipEvent* source) override { story += source ? L"close " : L""; }

    std::wstring story;
};

TEST_F(ButtonTest, TheTooltipIsTheListenersTextOrItsOwnOrACaptionThatDoesNotFit) {
    struct : CWSkinEvent {
        void OnBtnGetToolTipStr(CWSCtrl, CImObT<IImWStr>& tip) override { tip = CImObj(text); }
        const wchar_t* text = L"";
    } host;
    TipSkin spy;
    const CWSCtrl btn = Put(g_skinRes->CreateButton(Skin(), {}, 0));
    btn->QueryText()->SetTextW(L"caption");
    btn->QueryBtn()->ShowTipWithBtnTextWhenWidthNoEnough(1);
    const auto hover = [&] {
        btn->SetOwner(&spy);
        Force(btn, STATE_HOVER);
        Force(btn, STATE_NORMAL);
        btn->SetOwner(Skin());
        return std::exchange(spy.story, {});
    };
    const HWND wnd = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    spy.Create(wnd, 1);
    spy.SetSkinEvent(&host);

    EXPECT_EQ(hover(), L"");
    Place(btn, {0, 0, 10, 10});
    EXPECT_EQ(hover(), L"caption500 close ");
    btn->QueryBtn()->SetToolTipStr("own");
    EXPECT_EQ(hover(), L"own500 close ");
    host.text = L"host";
    EXPECT_EQ(hover(), L"host500 close ");
    btn->QueryBtn()->SetBtnDownShowTip(1);
    EXPECT_EQ(hover(), L"close ");
    ::DestroyWindow(wnd);
}

TEST_F(ButtonTest, OneThatIsNotCreatedCanBeDisabledAndEnabled) {
    CWSkinBtnX btn;
    btn.SetToolTipStrW(L"tip");
    btn.SetEnable(0);
    btn.SetEnable(1);
    btn.SetState(STATE_HOVER, IWSkinBtn::BTN_NONE);
    btn.ResetState();
    EXPECT_EQ(btn.GetState(), STATE_NORMAL);
    EXPECT_STREQ(btn.GetToolTipStrW()->GetStr(), L"tip");
}

TEST_F(ButtonTest, ACopyDoesNotKeepTheTimersOfItsSourceRunning) {
    const CWSCtrl btn = Add<CWSkinMoveBtn>(kPlace);
    btn->QueryBtn()->SetPressInterval(100);
    mouse.Press(kInside);
    const CWSkinMoveBtn copy(*static_cast<CWSkinMoveBtn*>(btn.GetCtrl()));
    Remove(btn);
    listener.Forget();
    clock.Advance(1000);
    EXPECT_THAT(Story(), IsEmpty());
}

TEST_F(ButtonTest, ADragBeginsOnceBeyondTenPixelsAndKeepsThePressOutside) {
    const CWSCtrl btn = Add<CWSkinBtnExX>(kPlace);
    btn->QueryBtn()->EnableDragEvent(1);
    mouse.Press(kInside);
    EXPECT_EQ(btn->QueryBtn()->GetClickDownPos(), kInside);
    mouse.MoveTo({kInside.x + 10, kInside.y});
    EXPECT_THAT(HeardOf("Drag"), IsEmpty());
    mouse.MoveTo({kInside.x + 11, kInside.y});
    mouse.MoveTo(kOutside);
    EXPECT_EQ(StateOf(btn), STATE_PRESSED);
    mouse.Release();
    EXPECT_THAT(Story(), ElementsAre("OnBtnDrag", "OnMouseLeave"));
    EXPECT_FALSE(btn->HasCtrlCapture());
    EXPECT_EQ(btn->QueryBtn()->GetClickDownPos(), WLPoint(-1, -1));

    listener.On("OnBtnDrag", [&](auto&) { Remove(btn); });
    mouse.Press(kInside);
    mouse.MoveTo(kOutside);
    EXPECT_TRUE(btn.IsNull());
}

TEST_F(ButtonTest, AStrayReleaseIsAClickOnlyInAWindowWithParameterOne) {
    const CWSCtrl btn = Add<CWSkinBtnExX>(kPlace);
    for (const int param : {0, 1, 2}) {
        Skin()->SetParam(param);
        btn->OnLButtonUp(kInside.x, kInside.y, 0);
        Pump();
        EXPECT_EQ(Clicks().size(), param == 1 ? 1U : 0U) << param;
    }
}

TEST_F(ButtonTest, TheNullButtonIgnoresEverything) {
    CWSkinBtnExX* null = CWSkinBtnExX::GetNull();
    EXPECT_EQ(null->Create(Skin(), Root()), 0);
    null->SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0);
    null->SetBtnState(STATE_PRESSED, IWSkinBtn::BTN_LEFT);
    null->SetPressInterval(5);
    EXPECT_EQ(null->GetBtnDrawCount(), 0);
    EXPECT_EQ(null->GetState(), STATE_NORMAL);
    EXPECT_EQ(null->GetPressInterval(), 0);
}

}  // namespace
