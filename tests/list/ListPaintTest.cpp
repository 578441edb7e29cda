/*
 * Paints the plain and the counted list into bitmaps and checks which rows are drawn, and with
 * which colours, blends and pictures. ColorAt repaints the whole list on white at each call, so
 * white means that nothing was painted there, unless white was set, and a look meant for one paint
 * is gone by the second call.
 */
#include "ListFixture.h"
#include "wskinlib/WSkinClip.h"

using namespace testing;
using namespace wnd_lib;

namespace {

using ListPaintTest = BothLists;
INSTANTIATE_FOR_BOTH_LISTS(ListPaintTest);

// What a selected row shows while the host has set no colours.
constexpr COLORREF kPlainSelection = RGB(200, 200, 200);

TEST_P(ListPaintTest, OnlyTheRowsThatTheClipShowsAreDrawn) {
    MakeList(50);
    List()->SetFV(20, 1);
    EXPECT_THAT(DrawnRows(), ElementsAre(20, 21, 22, 23, 24));

    // DrawnRows takes only the "Draw" notes, so earlier "DrawX" notes must go too.
    spy.calls.clear();
    Canvas canvas(250, 150);
    // The clip spans y 35 to 75, exactly rows 21 and 22; rows 20 and 23 only touch it and are
    // skipped.
    const CWSDCClipLock clip(canvas, WLRect(0, kTop + kRow, 250, kTop + 3 * kRow), Skin(), CWSDCClipLock::kReplace);
    ctrl->OnPaint(canvas);
    EXPECT_THAT(spy.Take("Draw"), ElementsAre(21, 22));
    EXPECT_THAT(spy.Take("DrawX"), ElementsAre(21, 22));
}

TEST_P(ListPaintTest, EachRowShowsTheColourOfItsState) {
    MakeList(4);
    List()->SetSel(0, 0);
    mouse.MoveTo(Line(1));
    const auto colors = [&] { return std::array{ColorAt(Line(0)), ColorAt(Line(1)), ColorAt(Line(2))}; };
    EXPECT_THAT(colors(), ElementsAre(kPlainSelection, kWhite, kWhite));
    // Rows are not told of the hover until SetShowHover, though the mouse is on row 1.
    EXPECT_EQ(spy.lastDraw.nHoverIndex, -1);

    List()->SetShowHover(1);
    List()->SetItemBkColor(kBlue, kGreen, kRed);
    EXPECT_THAT(colors(), ElementsAre(kRed, kGreen, kBlue));
    EXPECT_THAT(spy.lastDraw, FieldsAre(3, 1, 1, kBlue, kGreen, kRed));
    List()->SetHideHoverBk(1);
    // The hovered row loses its background altogether instead of falling back to blue.
    EXPECT_THAT(colors(), ElementsAre(kRed, kWhite, kBlue));
}

TEST_P(ListPaintTest, BackgroundsBlendOnlyBetweenZeroAndOne) {
    MakeList(1);
    const CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
    List()->SetBkAlpha(0.5F);
    EXPECT_EQ(ColorAt(Line(2)), g_skinRes->BlendColor(theme.m_color, theme.m_color2, 0.5F));
    List()->SetBkColor(kBlack);
    EXPECT_EQ(ColorAt(Line(2)), kBlack);

    List()->SetItemBkColor(kWhite, kNoColor, kNoColor);
    List()->SetItemBkAlpha(0.25F, 0, 0);
    EXPECT_EQ(ColorAt(Line(0)), g_skinRes->BlendColor(theme.m_color, kWhite, 0.25F));
    // The blend now uses the list's black instead of the theme colour: a quarter of 255 is 64.
    List()->SetItemAlphaWithBk(1);
    EXPECT_EQ(ColorAt(Line(0)), RGB(64, 64, 64));
    // Zero means no blending, so the colour is opaque, not invisible.
    List()->SetItemBkAlpha(0, 0, 0);
    EXPECT_EQ(ColorAt(Line(0)), kWhite);

    List()->SetDrawBk(0);
    List()->SetBorderColor(kRed);
    EXPECT_EQ(ColorAt(Line(2)), kWhite);
    EXPECT_EQ(ColorAt({10, 50}), kRed);
}

TEST_P(ListPaintTest, PicturesAreNineGridsAndThePressedOneShowsOnce) {
    MakeList(3);
    // The black top line is filled last and covers the red edge's corner.
    const PictureFile selected(TestPixels::Solid(12, 12, kBlue).Fill({0, 0, 3, 12}, kRed).Fill({0, 0, 12, 1}, kBlack));
    const PictureFile hover(12, 12, kGreen);
    const PictureFile pressed(12, 12, kYellow);
    List()->SetSelImageW(selected, 3, 1, 2, 2);
    List()->SetHoverImageW(hover);
    ctrl->QueryListCtrl()->SetDownImage(pressed.NarrowPath());
    ctrl->QueryListCtrlEx()->SetDownImageW(pressed);
    List()->SetDownEffect(1);
    // The mouse stays on row 1 while the press goes straight to row 0, so both looks can be
    // checked together.
    mouse.MoveTo(Line(1));

    ctrl->OnLButtonDown(Line(0).x, Line(0).y, MK_LBUTTON);  // directly, so that the window has not painted yet
    EXPECT_EQ(ColorAt(Line(0)), kYellow);
    // The pressed picture was used up by the paint before. The edges keep their size, red for x 15
    // to 17 and black for y 15, while only the middle stretches.
    EXPECT_EQ(ColorAt(Line(0, 17)), kRed);
    EXPECT_EQ(ColorAt(Line(0, 18)), kBlue);
    EXPECT_EQ(ColorAt({60, kTop}), kBlack);
    EXPECT_EQ(ColorAt({60, kTop + 1}), kBlue);
    EXPECT_EQ(ColorAt(Line(1)), kGreen);
}

}  // namespace
