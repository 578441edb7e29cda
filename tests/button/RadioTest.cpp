#include "button/ButtonTest.h"
#include "wskinlib/WSkinRadio.h"
#include "wskinlib/WSkinRadioSet.h"

namespace {

class RadioTest : public ButtonTest {
protected:
    ~RadioTest() override { Root()->RemoveAllChildren(); }

    template <class Radio>
    void FillSet() {
        set.SetSize(3);
        for (int i = 0; i < 3; ++i)
            set.SetAt(i, Add<Radio>(kPlace.Offset(0, 40 * i)));
        set.SetSkinEvent(&listener);
    }

    std::vector<int> Checked() const {
        std::vector<int> indices;
        set.GetSel(indices);
        return indices;
    }

    std::vector<int> CheckedAfterClicks(std::initializer_list<int> indices) {
        for (const int index : indices)
            mouse.Click(CentreOf(set.GetAt(index)));
        return Checked();
    }

    CWSkinRadioSet set;
};

TEST_F(RadioTest, ABoxFlipsBeforeItsClickArrivesAndARadioDoesNot) {
    const CWSCtrl box = Put(g_skinRes->CreateCheckBox(Skin(), {}, 0, nullptr));
    const CWSCtrl radio = Place(g_skinRes->CreateRadio(Skin(), {}, 0, nullptr), kPlace.Offset(0, 40));
    std::vector<int> checks;
    listener.On("OnBtnClickUp", [&](auto&) { checks.push_back(box->QueryRadio()->GetCheck()); });
    mouse.Click(kInside);
    box->SetCtrlFocus();
    keys.Tap(VK_SPACE);
    EXPECT_THAT(checks, ElementsAre(1, 0));
    mouse.Click(CentreOf(radio));
    EXPECT_EQ(radio->QueryRadio()->GetCheck(), 0);
}

TEST_F(RadioTest, ShowsThePictureOfItsCheckAndStateAndFitsItsCaption) {
    const PictureFile red(10, 10, kRed), green(10, 10, kGreen), blue(10, 10, kBlue), yellow(10, 10, kYellow);
    const CWSCtrl box = Add<CWSkinCheckBox>(kPlace);
    box->QueryRadio()->SetImage(red, green, blue, yellow);
    box->QueryRadio()->SetDisableImage(blue, green);
    EXPECT_EQ(LookOf(box).BoundsOf(kRed), WLRect(0, 10, 10, 20));
    mouse.Press(kInside);
    EXPECT_EQ(LookOf(box).Pixel(5, 15), kBlue);
    mouse.Release();
    EXPECT_EQ(LookOf(box).Pixel(5, 15), kYellow);
    mouse.MoveTo(kOutside);
    EXPECT_EQ(LookOf(box).Pixel(5, 15), kGreen);
    box->SetEnable(0);
    EXPECT_EQ(LookOf(box).Pixel(5, 15), kBlue);

    SIZE text;
    box->QueryText()->SetTextW(L"Remember me");
    box->QueryText()->CalcTextSizeW(L"Remember me", &text);
    box->QueryText()->AdjustWidth(5, -1);
    EXPECT_EQ(box->GetSize().cx, 10 + 2 + text.cx + 5 + 2);
}

TEST_F(RadioTest, SingleSelectionChecksTheClickedOneAndAlwaysReports) {
    FillSet<CWSkinRadio>();
    EXPECT_THAT(CheckedAfterClicks({0, 2, 2}), ElementsAre(2));
    EXPECT_THAT(Clicks(), ElementsAre("OnRadioSetClick", "OnRadioSetClick", "OnRadioSetClick"));

    EXPECT_EQ(set.SetSel(std::vector{0, 1}), 0);
    EXPECT_THAT(Checked(), ElementsAre(0, 2)) << "a list never unchecks";
    set.SetSel(7);
    EXPECT_EQ(set.GetSel(), -1);
}

TEST_F(RadioTest, MultipleSelectionKeepsItsLimitWithRadiosAndWithBoxes) {
    for (const bool boxes : {false, true}) {
        SCOPED_TRACE(boxes);
        Root()->RemoveAllChildren();
        boxes ? FillSet<CWSkinCheckBox>() : FillSet<CWSkinRadio>();
        set.SetMultiSelect(1, 2);
        EXPECT_THAT(CheckedAfterClicks({0, 1, 2}), ElementsAre(0, 1));
        EXPECT_THAT(CheckedAfterClicks({0, 2}), ElementsAre(1, 2));
    }
}

TEST_F(RadioTest, ArrowsMoveTheFocusWithoutWrappingOrChecking) {
    FillSet<CWSkinRadio>();
    set.GetAt(0)->SetCtrlFocus();
    const std::pair<int, int> steps[] = {{VK_UP, 0}, {VK_DOWN, 1}, {VK_RIGHT, 2}, {VK_DOWN, 2}, {VK_LEFT, 1}};
    for (const auto& [key, index] : steps) {
        keys.Tap(key);
        EXPECT_EQ(set.FindCtrl(Skin()->GetCtrlFocus()), index);
    }
    EXPECT_THAT(Checked(), IsEmpty());

    const CWSCtrl focus = Skin()->GetCtrlFocus();
    set.SetSize(0);
    keys.Tap(VK_DOWN);
    EXPECT_EQ(Skin()->GetCtrlFocus(), focus) << "in a set that has been emptied";
}

TEST_F(RadioTest, ArrowsStepOverARadioThatHasGone) {
    const struct {
        int gone, from, key, to;
    } cases[] = {{1, 0, VK_DOWN, 2}, {1, 2, VK_UP, 0}, {2, 1, VK_RIGHT, 1}, {0, 1, VK_LEFT, 1}, {0, 2, VK_UP, 1}};
    for (const auto& [gone, from, key, to] : cases) {
        SCOPED_TRACE(testing::Message() << "radio " << gone << " gone, " << from << " focused");
        Root()->RemoveAllChildren();
        FillSet<CWSkinRadio>();
        Remove(set.GetAt(gone));
        set.GetAt(from)->SetCtrlFocus();
        keys.Tap(key);
        keys.Tap(key);
        EXPECT_EQ(set.FindCtrl(Skin()->GetCtrlFocus()), to);
    }
}

}  // namespace
