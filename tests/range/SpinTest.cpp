#include <functional>

#include "support/SkinTest.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"

namespace {

constexpr POINT kUp = {110, 25};
constexpr POINT kDown = {110, 35};

class SpinTest : public SkinTest {
protected:
    SpinTest() { spin->QuerySpin()->SetBuddyCtrl(edit); }

    void SetText(const wchar_t* text) { edit->QuerySEdit()->SetTextW(text); }
    std::wstring Text() const { return edit->QuerySEdit()->GetTextW(0, -1)->GetStr(); }

    const CWSCtrl edit = Place(g_skinRes->CreateEdit(Skin(), {}, 0), {20, 20, 100, 40});
    const CWSCtrl spin = Place(g_skinRes->CreateSpin(Skin(), {}, "spin_config"), {100, 20, 121, 40});
};

TEST_F(SpinTest, StepsTheNumberInItsBuddy) {
    const struct {
        const wchar_t* before;
        POINT button;
        const wchar_t* after;
    } cases[] = {
        {L"7", kUp, L"8"},
        {L"-3", kDown, L"-4"},
        {L"abc", kUp, L"1"},
        {L" 012px", kDown, L"11"},
        {L"2147483647", kUp, L"2147483647"},
        {L"-2147483648", kDown, L"-2147483648"},
        {L"999999999999999999999999", kDown, L"2147483646"},
    };
    for (const auto& c : cases) {
        SetText(c.before);
        mouse.Click(c.button);
        EXPECT_EQ(Text(), c.after);
    }
}

TEST_F(SpinTest, HeldButtonRepeats) {
    mouse.Press(kUp);
    Wait(499);
    EXPECT_EQ(Text(), L"1");
    Wait(301);
    EXPECT_EQ(Text(), L"5");
}

TEST_F(SpinTest, ListenerHasTheLastWord) {
    struct : CWSkinEvent {
        void OnSpinValueChange(CWSCtrl, int* value) override { *value = std::min(*value, 10); }
    } limit;
    spin->SetSkinEvent(&limit);
    SetText(L"10 px");
    mouse.Click(kUp);
    EXPECT_EQ(Text(), L"10 px");
    SetText(L"50");
    mouse.Click(kDown);
    EXPECT_EQ(Text(), L"10");
    spin->SetSkinEvent(nullptr);
}

TEST_F(SpinTest, DoesNothingWhenDisabledOrWithoutBuddy) {
    spin->SetEnable(0);
    mouse.Click(kUp);
    spin->SetEnable(1);
    Remove(edit);
    mouse.Click(kUp);
    EXPECT_EQ(listener.Count("OnSpinValueChange"), 0);
}

TEST_F(SpinTest, AListenerThatEndsThePressCallsTheStepOff) {
    const struct {
        const char* ending;
        std::function<void()> end;
        const wchar_t* after;
    } cases[] = {
        {"hides the spin", [&] { spin->SetVisible(0); }, L"7"},
        {"disables the spin", [&] { spin->SetEnable(0); }, L"7"},
        {"resets the spin", [&] { spin->ResetState(); }, L"7"},
        {"disables the arrow", [&] { spin->QuerySpin()->GetUpBtn()->SetEnable(0); }, L"8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        SetText(L"7");
        listener.On("OnSpinValueChange", [&](auto&) { c.end(); });
        mouse.Press(kUp);
        Wait(1000);
        mouse.Release();
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(listener.Count("OnSpinValueChange"), 1);
        listener.Reset();
        spin->SetVisible(1);
        spin->SetEnable(1);
        spin->QuerySpin()->GetUpBtn()->SetEnable(1);
    }
}

TEST_F(SpinTest, AnArrowThatHasGoneIsNoNullSender) {
    SetText(L"7");
    const CWSCtrl up = spin->QuerySpin()->GetUpBtn();
    Remove(spin->QuerySpin()->GetDownBtn());
    up->GetSkinEvent()->OnBtnClickRepeat({});
    EXPECT_EQ(Text(), L"7");
    EXPECT_EQ(listener.Count("OnSpinValueChange"), 0);
}

TEST_F(SpinTest, ListenerMayCloseTheWindow) {
    mouse.Press(kUp);
    listener.On("OnSpinValueChange", [&](auto&) { window.Close(); });
    Wait(1000);
    EXPECT_EQ(listener.Count("OnSpinValueChange"), 2);
}

}  // namespace
