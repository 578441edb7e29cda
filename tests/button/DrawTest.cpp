#include "button/ButtonTest.h"
#include "wskinlib/WSkinBtnDraw.h"

namespace {

constexpr COLORREF kGrey = RGB(100, 100, 100);
constexpr WLRect kWhole{0, 0, 80, 30};

class ButtonDrawTest : public ButtonTest {
protected:
    static COLORREF FillIn(const CWSCtrl& btn, IWSkinBtn::WLSTATE state) {
        Force(btn, state);
        return LookOf(btn).Pixel(40, 15);
    }

    const PictureFile red{10, 10, kRed};
    const PictureFile green{10, 10, kGreen};
    const PictureFile blue{10, 10, kBlue};
    const PictureFile grey{10, 10, kGrey};
    const PictureFile yellow{10, 10, kYellow};
};

class SelectedCtrl : public CWSkinCtrl {
public:
    int IsSel() override { return 1; }
};

TEST_F(ButtonDrawTest, EachStateHasItsPicture) {
    const CWSCtrl btn = Put(g_skinRes->CreateImageButton(Skin(), {}, nullptr, 0));
    btn->QueryBtn()->GetBtnDraw(0).Call(1, CImObj::ListOf({red.Path(), green.Path(), blue.Path(), grey.Path()}));
    btn->QueryBtn4State()->SetMDownImage(yellow);
    EXPECT_EQ(FillIn(btn, STATE_HOVER), kGreen);
    EXPECT_EQ(FillIn(btn, STATE_PRESSED), kBlue);
    EXPECT_EQ(FillIn(btn, STATE_DISABLED), kGrey);
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), kRed);

    btn->QueryBtn()->SetMClickMode(1);
    btn->OnMButtonDown(kInside.x, kInside.y, MK_MBUTTON);
    EXPECT_EQ(LookOf(btn).BoundsOf(kYellow), kWhole);

    btn->QueryBtn()->SetLockState(STATE_DISABLED);
    EXPECT_EQ(FillIn(btn, STATE_HOVER), kGrey);
    EXPECT_EQ(StateOf(btn), STATE_HOVER);
}

TEST_F(ButtonDrawTest, PicturesAreGriddedOrCentredAndOnlyThePressedOneShifts) {
    const CWSCtrl btn = Put(g_skinRes->CreateImageButton(Skin(), {}, nullptr, 0));
    const PictureFile framed(TestPixels::Framed(10, 10, 2, kMagentaKey, kRed));
    btn->QueryBtn4State()->SetStateImage(framed, green, blue, grey, kMagentaKey);
    btn->QueryScale()->SetScaleParam(2, 2, 2, 2);
    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(2, 2, 78, 28));
    EXPECT_EQ(LookOf(btn).Pixel(0, 0), kWhite);

    btn->QueryBtn4State()->SetCenter(1);
    btn->QueryBtn4State()->SetDownOffset(1);
    Force(btn, STATE_PRESSED);
    EXPECT_EQ(LookOf(btn).BoundsOf(kBlue), WLRect(36, 11, 46, 21));

    btn->QueryBtn()->SetStateSource(Create<SelectedCtrl>(Skin(), {}));
    EXPECT_EQ(LookOf(btn).BoundsOf(kGreen), WLRect(35, 10, 45, 20));
    btn->QueryBtn4State()->SetSelImage(yellow);
    EXPECT_EQ(LookOf(btn).Pixel(40, 15), kYellow);
}

TEST_F(ButtonDrawTest, ColoursComeWithPressedBeforeHover) {
    const CWSCtrl btn = Put(g_skinRes->CreateColorButton(Skin(), {}, 0));
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), kWhite);
    btn->QueryBtn()->GetBtnDraw(0).Call(1, CImObj::ListOf({kRed, kBlue, kGreen, kGrey}));
    btn->QueryBtnColor()->SetBorderColor(kNoColor, kYellow, kNoColor, kNoColor);
    EXPECT_EQ(FillIn(btn, STATE_HOVER), kGreen);
    EXPECT_EQ(FillIn(btn, STATE_DISABLED), kGrey);
    EXPECT_EQ(FillIn(btn, STATE_PRESSED), kBlue);
    EXPECT_EQ(LookOf(btn).BoundsOf(kBlue), WLRect(1, 1, 79, 29));
    btn->QueryBtnColor()->SetBorderWidth(5);
    EXPECT_EQ(LookOf(btn).Pixel(2, 15), kYellow);

    btn->QueryBtn()->SetStateSource(Create<SelectedCtrl>(Skin(), {}));
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), kBlue);
    btn->QueryBtnColor()->SetUseSelColor(0);
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), kRed);
}

TEST_F(ButtonDrawTest, AnOpacityMixesTheFillWithWhatLiesBehind) {
    const CWSCtrl btn = Put(g_skinRes->CreateColorButton(Skin(), {}, 0));
    IWSkinBtnColor* look = btn->QueryBtnColor();
    look->SetBkColor(kRed, kNoColor, kRed, kRed);
    look->SetBkAlpha(0.5F, -1, 1, -1);
    EXPECT_EQ(btn->GetCtrlRealDrawBk(), kRed) << "without a background";

    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    look->SetBkDraw(g_skinRes->NewDrawBackImageAlpha());
    EXPECT_EQ(FillIn(btn, STATE_PRESSED), g_skinRes->BlendColor(theme.m_color, theme.m_color2, 0.5F));
    EXPECT_EQ(FillIn(btn, STATE_HOVER), kRed);

    look->SetOwnerCtrl(btn);
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), g_skinRes->BlendColor(theme.m_color, kRed, 0.5F)) << "as its own owner";

    const CWSCtrl behind = g_skinRes->CreateColorButton(Skin(), {}, 0);
    behind->QueryBtnColor()->SetBkColor(kBlue, kBlue, kBlue, kBlue);
    look->SetOwnerCtrl(behind);
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), RGB(128, 0, 128));

    look->SetAlphaFollowCtrl(0, 0, 1, 0);
    btn->SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_50);
    EXPECT_EQ(FillIn(btn, STATE_NORMAL), RGB(128, 0, 128));
    EXPECT_EQ(FillIn(btn, STATE_HOVER), g_skinRes->BlendColor(kBlue, kRed, btn->Calcalpha(1)));
}

TEST_F(ButtonDrawTest, ALinkIsUnderlinedInTheColourOfItsState) {
    const CWSCtrl link = Put(g_skinRes->CreateLinkButton(Skin(), {}));
    IWSStringBtn* look = link->QueryStringBtn();
    look->SetText(L"   ", DT_SINGLELINE | DT_CENTER, kRed, kGreen, kBlue);
    look->SetHoverUnderline(1, -1);
    SIZE text;
    link->QueryText()->CalcTextSizeW(L"   ", &text);
    EXPECT_EQ(LookOf(link).Count(kRed), 0);
    Force(link, STATE_HOVER);
    EXPECT_EQ(LookOf(link).BoundsOf(kGreen), WLRect::FromSize(0, text.cy + 1, 80, 1));

    look->SetUnderlineFitText(1);
    Force(link, STATE_PRESSED);
    EXPECT_EQ(LookOf(link).BoundsOf(kBlue), WLRect::FromSize((80 - text.cx) / 2 + 1, text.cy + 2, text.cx, 1));

    look->SetTextA("   ", DT_SINGLELINE | DT_BOTTOM, kNoColor, kNoColor, kNoColor);
    look->SetUnderlineLength(7);
    Force(link, STATE_NORMAL);
    EXPECT_EQ(LookOf(link).BoundsOf(kRed), WLRect::FromSize(0, 28, 7, 1));
}

TEST_F(ButtonDrawTest, TheIconGrowsAndTheHighlightFadesOnTheButtonThatWasLeft) {
    const CImObT<IWSkinCtrlDraw> draw = g_skinRes->NewBtnDrawAlpha();
    const CImObT<IWSkinBtnDrawAlpha> look = draw;
    look->SetImages(nullptr, red, blue, green, grey, kNoColor);
    look->SetAlphaParam(2, 1, 255, 255);
    const CWSCtrl btn = Add<CWSkinBtnExX>(kPlace);
    const CWSCtrl other = Add<CWSkinBtnExX>({120, 20, 200, 50});
    btn->QueryBtn()->SetBtnDraw(draw, 0);
    other->QueryBtn()->SetBtnDraw(draw, 0);

    Force(btn, STATE_PRESSED);
    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(36, 11, 44, 19));
    EXPECT_EQ(LookOf(btn).Pixel(5, 5), kGreen);
    Force(btn, STATE_HOVER);
    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(33, 8, 47, 22));

    Force(btn, STATE_NORMAL);
    EXPECT_EQ(LookOf(other).Pixel(5, 5), kWhite);
    for (const int alpha : {255, 205, 155, 105, 55, 5, 0, 0}) {
        EXPECT_NEAR(GetRValue(LookOf(btn).Pixel(5, 5)), 255 - alpha, 1);
        clock.Advance(50);
    }
}

TEST_F(ButtonDrawTest, AButtonCanShowAnotherControl) {
    const CWSCtrl shown = Place(g_skinRes->CreateColorButton(Skin(), {}, 0), {120, 60, 150, 160});
    shown->QueryBtnColor()->SetBkColor(kRed, kRed, kRed, kRed);
    const CWSCtrl ground = g_skinRes->CreateColorButton(Skin(), {}, 0);
    ground->QueryBtnColor()->SetBkColor(kBlue, kBlue, kBlue, kBlue);
    const CImObT<CWSkinBtnDrawOtherCtrl> draw = New<CWSkinBtnDrawOtherCtrl>();
    draw->SetCtrl(shown);
    draw->SetBkCtrl(ground);
    const CWSCtrl btn = Add<CWSkinBtnX>(kPlace);
    btn->QueryBtn()->SetBtnDraw(draw, 0);

    EXPECT_EQ(LookOf(btn).BoundsOf(kRed), WLRect(0, 0, 30, 30));
    EXPECT_EQ(LookOf(btn).BoundsOf(kBlue), WLRect(30, 0, 80, 30));
    Remove(shown);
    EXPECT_EQ(LookOf(btn).Count(kWhite), 80 * 30);
}

class Callable : public CImOQuery {
    IM_CLASS(Callable, CImOQuery, "TEST")

    CImObj _CallBack(const char*, const CImObj& args) override {
        run(args);
        return {};
    }

    std::function<void(const CImObj&)> run;
};

TEST_F(ButtonDrawTest, AScriptPaintsInTheDrawersPlaceAndMayRemoveTheButton) {
    const CWSCtrl btn = Put(g_skinRes->CreateColorButton(Skin(), {}, 0));
    btn->QueryBtnColor()->SetBkColor(kRed, kRed, kRed, kRed);
    const CImObT<Callable> paint = New<Callable>();
    paint->run = [&](const CImObj& args) {
        const CImObT<IImFetch> values = args.NewFetch();
        values->Fetch();
        Remove(values->Fetch());
    };
    btn->QueryBtn()->SetScriptValue(paint);
    EXPECT_EQ(LookOf(btn).Count(kRed), 0);
    EXPECT_TRUE(btn.IsNull());
}

}  // namespace
