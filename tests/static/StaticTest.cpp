#include "support/StageTest.h"
#include "tavlon/imcontainers.h"
#include "tavlon/imscript.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinStatic.h"

using namespace wnd_lib;

namespace {

constexpr WLRect kRect(10, 10, 70, 40);

/// Runs over the plain static and the reference-counted one.
class StaticTest : public StageTest, public testing::WithParamInterface<bool> {
protected:
    StaticTest() {
        ctrl->SetTextObj(g_skinRes->NewTextX());
        Command(1000, g_skinRes->NewStaticDraw());
    }

    CImObj Command(unsigned id, const CImObj& args = {}) const { return ctrl->GetRefObj().Call(id, args); }
    IWSkinStatic* Look() const { return ctrl->QueryStatic(); }

    const CWSCtrl ctrl = Place(GetParam() ? CWSCtrl(InternalNewObj<CWSkinStaticXEx>(nullptr, stage))
                                          : CWSCtrl(Create<CWSkinStaticX>(nullptr, stage)),
                               kRect);
};

INSTANTIATE_TEST_SUITE_P(PlainAndCounted, StaticTest, testing::Bool());

TEST_P(StaticTest, TheCallBackComesBeforeTheDrawerAndTheDrawerOwnsTheCaption) {
    Command(1002, "text");
    const WLRect caption = Paint(ctrl).InkBounds();
    EXPECT_FALSE(caption.IsRectEmpty());
    Look()->SetBkColor(kRed);
    EXPECT_EQ(Paint(ctrl).BoundsOf(kRed), kRect);
    EXPECT_LT(canvas.Count(kRed), kRect.Width() * kRect.Height());

    CWSCtrl painted;
    Command(1005, g_pyLib->MakeCallable([&](const CImObj& args) {
        painted = CImObT<IImList>(args)->GetTail();
        return CImObj();
    }));
    EXPECT_EQ(Paint(ctrl).InkBounds(), caption);
    EXPECT_EQ(painted, ctrl);

    Command(1005);
    Command(1000, New<IWSkinCtrlDraw>());
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
    Command(1000, "no drawer");
    EXPECT_EQ(Paint(ctrl).InkBounds(), caption);
}

TEST_P(StaticTest, TheCallBackMayRemoveTheStatic) {
    Command(1002, "text");
    Command(1005, g_pyLib->MakeCallable([&](const CImObj&) { return stage->RemoveChild(ctrl); }));
    EXPECT_EQ(Paint(ctrl).InkBounds(), WLRect());
    EXPECT_TRUE(ctrl.IsNull());
}

TEST_P(StaticTest, ScriptsSetCaptionsAndNineGridsAndReachTheControlBase) {
    EXPECT_STREQ(Command(-100).GetAStr(), "qo.skin.static.CImStatic");
    const CImObT<IWSkinText> caption = g_skinRes->NewFileTextX();
    caption->SetTextW(L" ");
    Command(1002, caption);
    EXPECT_EQ(caption->GetCtrl(), ctrl);
    EXPECT_STREQ(Command(1003).GetWStr(), L" ");

    const CImg framed = TestPixels::Solid(12, 12, kRed).Fill({1, 3, 10, 8}, kBlue).ToImg();
    Command(1004, CImObj::ListOf({framed.ToObj(), kRed, 1, 2, 3, 4}));
    EXPECT_EQ(Paint(ctrl).BoundsOf(kBlue), kRect.Deflate(1, 3, 2, 4));
    EXPECT_EQ(canvas.BoundsOf(kRed), kRect) << "only a path sets the key colour";

    int handled = 1;
    ctrl->CtrlCall(2000, {}, handled);
    EXPECT_EQ(handled, 0);
    ctrl->CtrlCall(1, {}, handled);
    EXPECT_EQ(handled, 1);
}

class DrawerTest : public StageTest {
protected:
    ~DrawerTest() override { g_skinRes->SetSkinColor(m_theme); }

    const CWSCtrl ctrl = Place(g_skinRes->CreateStaticDraw(nullptr, stage), kRect);
    IWSkinStatic* const look = ctrl->QueryStatic();

private:
    const CWSAlphaBkParam m_theme = g_skinRes->GetSkinColorParam();
};

TEST_F(DrawerTest, AFileThatDoesNotLoadIsReportedAndLeavesTheColour) {
    const PictureFile keyed(TestPixels::Columns(2, 1, {kBlue, kMagentaKey}));
    look->SetBkColor(kRed);
    ctrl->QueryScale()->SetScaleParam(1, 1, 0, 0);
    EXPECT_TRUE(look->SetBkImageW(keyed, kMagentaKey));
    EXPECT_EQ(Paint(ctrl).Pixel(10, 20), kBlue);
    EXPECT_EQ(canvas.Pixel(69, 20), kWhite);

    EXPECT_FALSE(look->SetBkImageW(L"missing.png"));
    EXPECT_FALSE(look->SetLightBkImageW(L"missing.png"));
    EXPECT_EQ(Paint(ctrl).Count(kRed), kRect.Width() * kRect.Height());
    EXPECT_TRUE(look->SetBkImageW(L""));
}

TEST_F(DrawerTest, ALightThemePrefersTheLightPicture) {
    look->SetBkImage(SolidImg(4, 4, kBlue));
    g_skinRes->SetSkinColor({.m_color = kWhite});
    EXPECT_EQ(Paint(ctrl).Pixel(40, 25), kBlue);
    look->SetLightBkImage(SolidImg(4, 4, kGreen));
    EXPECT_EQ(Paint(ctrl).Pixel(40, 25), kGreen);
    g_skinRes->SetSkinColor({.m_color = kBlack});
    look->SetEllipse(1);
    EXPECT_EQ(Paint(ctrl).Pixel(40, 25), kBlue);
    EXPECT_EQ(canvas.Pixel(10, 10), kWhite);
}

TEST_F(DrawerTest, BordersLieOnTheChosenSides) {
    look->SetBoderColor(kRed);
    EXPECT_EQ(Paint(ctrl).Count(kRed), 2 * (kRect.Width() + kRect.Height()) - 4);
    const POINT middles[] = {{10, 25}, {40, 10}, {69, 25}, {40, 39}};
    for (int side = 0; side < 4; ++side) {
        look->SetBorderSides(1 << side);
        Paint(ctrl);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(canvas.Pixel(middles[i]), i == side ? kRed : kWhite) << side;
    }
}

TEST_F(DrawerTest, TheBackgroundBlendsOnlyWithAWindowDrawerAndAnAlphaBelowOne) {
    g_skinRes->SetSkinColor({.m_color = RGB(0, 0, 200), .m_color2 = RGB(0, 200, 0)});
    look->SetBkColor(RGB(100, 0, 0));
    look->SetBkAlpha(0.7F);
    EXPECT_EQ(Paint(ctrl).Pixel(40, 25), RGB(100, 0, 0));

    look->SetBkDraw(g_skinRes->NewDrawBackImageAlpha());
    for (const auto& [alpha, color] :
         {std::pair{0.7F, RGB(70, 0, 60)}, {0, RGB(0, 0, 200)}, {1, RGB(100, 0, 0)}, {-0.5F, RGB(100, 0, 0)}}) {
        look->SetBkAlpha(alpha);
        EXPECT_EQ(Paint(ctrl).Pixel(40, 25), color) << alpha;
    }

    struct GreyCtrl : CWSkinCtrl {
        COLORREF GetCtrlRealDrawBk() override { return RGB(40, 40, 40); }
    } grey;
    look->SetRefCtrl(&grey);
    look->SetBkColor(kNoColor);
    look->SetBkAlpha(0.5F);
    EXPECT_EQ(Paint(ctrl).Pixel(40, 25), RGB(20, 120, 20));
}

TEST_F(DrawerTest, ADelegatePaintsInsteadAndCannotLeadBack) {
    const CWSCtrl other = g_skinRes->CreateStaticDraw(nullptr, stage);
    const auto drawerOf = [](const CWSCtrl& of) { return of->GetRefObj().Call(1001); };
    look->SetBkColor(kRed);
    other->QueryStatic()->SetBkColor(kBlue);
    look->SetDelegateDraw(drawerOf(other));
    other->QueryStatic()->SetDelegateDraw(drawerOf(ctrl));
    EXPECT_EQ(Paint(ctrl).BoundsOf(kBlue), kRect);
}

TEST_F(DrawerTest, EachKindOfDrawerAnswersOnlyItsOwnInterface) {
    const CWSCtrl colored = Place(g_skinRes->CreateStaticColor(nullptr, stage), kRect);
    const CImObT<CWSkinStaticXEx> object = colored->GetCtrlObj();
    object->SetBkColor(kGreen);
    EXPECT_EQ(object->GetBkColor(), kNoColor);
    EXPECT_TRUE(colored->QueryScale()->IsNull());
    EXPECT_TRUE(ctrl->QueryStaticColor()->IsNull());
    EXPECT_EQ(Paint(colored).InkBounds(), WLRect());

    colored->QueryStaticColor()->SetBkColor(kRed);
    colored->QueryStaticColor()->SetBoderColor(kBlue);
    EXPECT_EQ(Paint(colored).BoundsOf(kRed), kRect.Deflate(1, 1, 1, 1));
    EXPECT_EQ(canvas.BoundsOf(kBlue), kRect);
}

TEST_F(DrawerTest, TheAlphaFollowsTheControlsMode) {
    ctrl->SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_70);
    EXPECT_LT(look->GetBkAlpha(), 1);
    EXPECT_EQ(look->GetBkAlpha(), ctrl->Calcalpha(1));
}

class GroupTest : public StageTest {
protected:
    CWSCtrl Add(int width) { return Place(g_skinRes->CreateStatic(nullptr, group, 0), {7, 7, 7 + width, 20}); }
    std::vector<LONG> Lefts() const { return {a->GetPos().x, b->GetPos().x, c->GetPos().x}; }

    const CWSCtrl group = g_skinRes->CreateCtrlGroup(nullptr, stage);
    const CWSCtrl a = Add(20), b = Add(30), c = Add(40);
};

TEST_F(GroupTest, LinesItsChildrenUpWhenAsked) {
    group->QueryCtrlGroup()->SetCtrlSpace(5);
    EXPECT_THAT(Lefts(), testing::Each(7));
    group->QueryCtrlGroup()->ArrangeCtrls();
    EXPECT_THAT(Lefts(), testing::ElementsAre(0, 25, 60));
    EXPECT_EQ(c->GetRect().top, 0);
    group->QueryCtrlGroup()->ChangeCtrlIndex(c, 0);
    EXPECT_THAT(Lefts(), testing::ElementsAre(45, 70, 0));
}

TEST_F(GroupTest, AListenerOfAMoveMayRemoveTheGroup) {
    struct Remover : CWSkinEvent {
        void OnSkinCtrlRectChange(CWSCtrl child) override {
            child->GetParent()->GetParent()->RemoveChild(child->GetParent());
        }
    } remover;
    a->SetSkinEvent(&remover);
    group->QueryCtrlGroup()->ArrangeCtrls();
    EXPECT_TRUE(c.IsNull());
}

}  // namespace
