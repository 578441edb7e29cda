#include "button/ButtonTest.h"
#include "wskinlib/WKeyboardBtn.h"

namespace {

class SpecialButtonTest : public ButtonTest {
protected:
    const PictureFile red{10, 10, kRed};
    const PictureFile green{10, 10, kGreen};
    const PictureFile blue{10, 10, kBlue};
    const PictureFile yellow{10, 10, kYellow};
};

TEST_F(SpecialButtonTest, ASwitchThatIsOnRefusesLeftClicksAndReportsRightOnes) {
    const CWSCtrl btn = Put(g_skinRes->CreateSwitchButton(Skin(), {}, nullptr));
    IWSwitchBtn* look = btn->QuerySwitchBtn();
    mouse.Click(kInside, Mouse::kRight);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnRClickDown"));

    look->SwitchOn();
    mouse.Click(kInside, Mouse::kRight);
    mouse.MoveTo(kOutside);
    mouse.Click(kInside);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnRClickDown", "OnBtnRClickUp"));
    look->SetClickWhenOn(1);
    mouse.Click(kInside);
    EXPECT_THAT(Clicks(), ElementsAre("OnBtnClickDown", "OnBtnClickUp"));
    EXPECT_TRUE(look->IsSwitchOn());

    look->SwitchOff();
    EXPECT_EQ(StateOf(btn), STATE_NORMAL);
    btn->SetEnable(0);
    look->SwitchOff();
    EXPECT_EQ(StateOf(btn), STATE_DISABLED);
}

TEST_F(SpecialButtonTest, ASwitchThatIsOnShowsItsBackgroundOrItsSecondDrawer) {
    const CWSCtrl btn = Put(g_skinRes->CreateSwitchButton(Skin(), {}, nullptr));
    IWSwitchBtn* look = btn->QuerySwitchBtn();
    look->SetStateImage(red, red, green, red);
    look->SetOnBkImage(blue);
    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(35, 10, 45, 20));
    look->SwitchOn();
    EXPECT_EQ(LookOf(btn).Pixel(40, 15), kGreen);
    EXPECT_EQ(LookOf(btn).Pixel(0, 0), kBlue);

    const CImObT<IWSkinCtrlDraw> second = g_skinRes->NewBtnDrawColor();
    second.Call(1, CImObj::ListOf({kYellow, kYellow, kYellow, kYellow}));
    btn->QueryBtn()->SetBtnDraw(second, 1);
    Force(btn, STATE_PRESSED);
    EXPECT_EQ(LookOf(btn).Pixel(0, 0), kYellow);
    look->SwitchOff();
    EXPECT_EQ(LookOf(btn).Pixel(0, 0), kWhite);
    EXPECT_TRUE(btn->GetTextObj().IsNotNull());
}

TEST_F(SpecialButtonTest, AnIconIsCentredAloneAndAtTheLeftBesideACaption) {
    const CWSCtrl btn = Put(g_skinRes->CreateIconButton(Skin(), {}, nullptr));
    IWSkinIconBtn* look = btn->QueryIconBtn();
    look->SetIcon(red, red, green, yellow, kNoColor);
    look->SetRightImage(blue, blue, blue, 4);
    look->SetPressedOffset(1);
    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(35, 10, 45, 20));

    btn->QueryText()->SetTextW(L" ");
    look->SetIconOffset(3);
    Force(btn, STATE_PRESSED);
    EXPECT_EQ(LookOf(btn).BoundsOf(kGreen), WLRect(6, 11, 16, 21));
    EXPECT_EQ(LookOf(btn).BoundsOf(kBlue), WLRect(67, 11, 77, 21));
    btn->QueryBtn()->SetLockState(STATE_DISABLED);
    EXPECT_EQ(LookOf(btn).BoundsOf(kYellow), WLRect(5, 10, 15, 20));
    EXPECT_EQ(LookOf(btn).Count(kBlue), 0);
}

TEST_F(SpecialButtonTest, TheSortHintFollowsTheCaption) {
    const CWSCtrl btn = Put(g_skinRes->CreateListLabelBtn(Skin(), {}, nullptr));
    IWListLabelBtn* label = btn->QueryListLabelBtn();
    label->SetSortHintImage(red.NarrowPath(), blue.NarrowPath());
    label->SetSortHint(1, 1);
    btn->QueryText()->SetTextW(L"ab");
    SIZE text;
    btn->QueryText()->CalcTextSizeW(L"ab", &text);

    const std::pair<UINT, int> cases[] = {
        {DT_LEFT, 4 + text.cx}, {DT_CENTER, 4 + (74 - text.cx) / 2 + text.cx}, {DT_RIGHT, 67}};
    for (const auto& [alignment, left] : cases) {
        btn->QueryText()->SetFormat(DT_SINGLELINE | alignment);
        EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect::FromSize(left, 10, 10, 10)) << alignment;
    }
    label->SetSortDirection(2);
    EXPECT_EQ(LookOf(btn).Count(kBlue), 100);
    label->SetSortHintOff(1);
    EXPECT_EQ(LookOf(btn).Count(kBlue), 0);
}

TEST_F(SpecialButtonTest, AKeyGivesTheCharacterOfItsTypeAndCase) {
    const CImObT<CWKeyboardBtn> key = New<CWKeyboardBtn>();
    const auto characters = [&] {
        std::wstring all;
        for (const int bits : {0, 1, 2, 3}) {
            key->SetKeyState(bits & 1, bits & 2);
            all += key->GetChar()->View();
        }
        return all;
    };
    EXPECT_EQ(characters(), L"");
    EXPECT_EQ(key->SetKeyValue(CWKeyboardBtn::LETTER, "Q", nullptr), S_OK);
    EXPECT_EQ(key->SetKeyValue(CWKeyboardBtn::LETTER, "1", nullptr), E_FAIL);
    EXPECT_EQ(key->SetKeyValue(CWKeyboardBtn::LETTER, "", nullptr), E_FAIL);
    EXPECT_EQ(characters(), L"qQQq");
    EXPECT_EQ(key->SetKeyValue(CWKeyboardBtn::SHIFT, '7', '\0'), E_FAIL);
    EXPECT_EQ(key->SetKeyValue(CWKeyboardBtn::SHIFT, '7', '&'), S_OK);
    EXPECT_EQ(characters(), L"7&7&");
    EXPECT_EQ(key->SetKeyValueW(CWKeyboardBtn::STATIC, L'x', L'y'), S_OK);

    EXPECT_EQ(key->SetKeyValueW(CWKeyboardBtn::TOGGLE, L'a', L'b'), E_FAIL);
    EXPECT_TRUE(log.Contains("type == STATIC || type == SHIFT"));
    EXPECT_EQ(characters(), L"xxxx");
}

TEST_F(SpecialButtonTest, ALatchedShiftIsLetGoByAClickOrWithItsKey) {
    const CWSCtrl btn = Add<CWKeyboardBtn>(kPlace);
    auto* key = static_cast<CWKeyboardBtn*>(btn.GetCtrl());
    key->SetKeyValueW(CWKeyboardBtn::TOGGLE, L"Shift", nullptr);
    key->AffectKeyboard(true, VK_SHIFT);
    btn->QueryBtn4State()->SetStateImage(red, green, blue, red, kNoColor);
    Add<CWSkinBtn>(kPlace.Offset(0, 40))->SetCtrlFocus();  // hears the strokes that reach the system
    const auto press = [&] { btn->OnLButtonDown(kInside.x, kInside.y, MK_LBUTTON); };
    const auto pressWithShiftDown = [&] {
        const HeldKey shift(VK_SHIFT);
        press();
    };
    const auto strokes = [&] {
        Pump();
        return HeardOf("OnBtnKey");
    };

    pressWithShiftDown();
    EXPECT_THAT(strokes(), IsEmpty()) << "while the real key is held";
    press();
    EXPECT_THAT(strokes(), ElementsAre("OnBtnKeyDown"));
    btn->ResetState();
    EXPECT_EQ(LookOf(btn).Pixel(1, 1), kBlue);
    pressWithShiftDown();
    EXPECT_EQ(LookOf(btn).Pixel(1, 1), kGreen);
    EXPECT_THAT(strokes(), ElementsAre("OnBtnKeyUp"));

    press();
    Remove(btn);
    EXPECT_THAT(strokes(), ElementsAre("OnBtnKeyDown", "OnBtnKeyUp"));
}

}  // namespace
