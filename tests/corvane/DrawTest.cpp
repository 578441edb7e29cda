/*
 * Draws small generated pictures on a Canvas and reads the pixels back, to pin down placing,
 * scaling, alpha, key colours, nine-part and three-part stretching, clipping and caching. A Canvas
 * starts out white unless a colour is given; with kNoColor it starts with zero alpha. The pictures
 * have so few colours that a bounding box or a pixel count is enough to show where each part
 * landed.
 */
#include <gmock/gmock.h>

#include "corvane/imgdraw.h"
#include "corvane/imgmgr.h"
#include "support/Pictures.h"

namespace {

using wnd_lib::WLRect;

TEST(DrawTest, PlacesStretchesAndCrops) {
    const CImg image = TestPixels::Columns(4, 2, {kRed, kBlue}).ToImg();
    const Canvas canvas(40, 40);
    // The picture has two red and two blue columns. At x = -1 the first red one falls off the
    // canvas, leaving red at 0 and blue at 1 and 2.
    image.Draw(canvas, -1, 3);
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(0, 3, 1, 5));
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(1, 3, 3, 5));

    canvas.FillSolidRect(canvas.Rect(), kWhite);
    // The source rectangle reaches far beyond the picture and is cut to its two blue columns
    // before stretching, so blue fills the whole target.
    image.Draw(canvas, {5, 5, 35, 25}, {2, 0, 99, 99});
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(5, 5, 35, 25));
    EXPECT_EQ(canvas.Count(kBlue), 30 * 20);

    canvas.FillSolidRect(canvas.Rect(), kWhite);
    // The offset names the source point that lands on the target's corner: column 1 goes to x =
    // 10, and row -2 moves the picture down by two.
    image.DrawPart(canvas, {10, 10, 30, 30}, 1, -2);
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(10, 12, 11, 14));
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(11, 12, 13, 14));
}

TEST(DrawTest, ShrinkingAveragesAndTransparentPixelsLendNoColour) {
    const Canvas canvas(2, 1, kBlack);
    // Four columns fall on one pixel. Red and blue each cover a quarter of it, and 255 / 4 rounds
    // to 64.
    TestPixels::Columns(4, 1, {kRed, kBlack, kBlack, kBlue}).ToImg().Draw(canvas, {0, 0, 1, 1});
    // Half of the pixel is key colour. It lowers the coverage, giving green 128 over black, but
    // must not add any red or blue of its own.
    TestPixels::Columns(2, 1, {kGreen, kMagentaKey}).ToImg().TransparentBlt(canvas, {1, 0, 2, 1}, kMagentaKey);
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(64, 0, 64));
    EXPECT_EQ(canvas.Pixel(1, 0), RGB(0, 128, 0));
}

TEST(DrawTest, AlphaAddsUpOnALayeredSurface) {
    const CImg half = SolidImg(1, 1, kRed, 128);
    const Canvas canvas(7, 4, kNoColor);
    half.Draw(canvas, {0, 0, 7, 2});
    half.Draw(canvas, {0, 1, 7, 2});
    CImgDrawScaleA faded(half);
    faded.SetAlpha(128);
    faded.Draw(canvas, {0, 2, 7, 3});
    half.StretchBlt(canvas, {0, 3, 7, 4});
    // Alpha per row: one layer gives 128; a second adds 128 * 127 / 255, about 64, for 192; fading
    // by 128 gives 128 * 128 / 255, about 64; StretchBlt ignores alpha and gives 255. The surface
    // holds premultiplied colour, so red equals the alpha.
    const int expected[] = {128, 192, 64, 255};
    for (int y = 0; y < 4; ++y) {
        for (const int x : {0, 6}) {
            EXPECT_EQ(canvas.Alpha(x, y), expected[y]);
            EXPECT_EQ(canvas.Pixel(x, y), RGB(expected[y], 0, 0));
        }
    }
}

TEST(DrawTest, TheKeyIsLeftOutOnlyWhenAskedFor) {
    const CImg image = TestPixels::Columns(2, 1, {kMagentaKey, kRed}).ToImg();
    const Canvas canvas(2, 3);
    CImgDrawTransColor(image).Draw(canvas, {0, 0, 2, 1});
    CImgDrawScale(image).Draw(canvas, {0, 1, 2, 2});
    // The key passed here is red, so this row loses its red pixel and keeps the magenta one.
    CImgDrawScale(image, {}, kRed).Draw(canvas, {0, 2, 2, 3});
    EXPECT_EQ(canvas.BoundsOf(kMagentaKey), WLRect(0, 1, 1, 3));
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(1, 0, 2, 2));
}

TEST(DrawTest, NineGridKeepsItsMarginsOrShrinksThemInProportion) {
    const CImg image = TestPixels::Solid(8, 12, kRed).Fill({1, 2, 5, 6}, kBlue).ToImg();
    const ImgMargins margins{.left = 1, .right = 3, .top = 2, .bottom = 6};
    const Canvas canvas(50, 50);
    CImgDrawScale(image, margins).Draw(canvas, {5, 5, 45, 35});
    // The margins keep their size: 5 + 1 and 45 - 3 bound the blue across, 5 + 2 and 35 - 6 bound
    // it down.
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(6, 7, 42, 29));
    EXPECT_EQ(canvas.Count(kRed), 40 * 30 - 36 * 22);

    const CImg halves = TestPixels::Columns(4, 4, {kRed, kBlue, kBlue, kBlue}).ToImg();
    // Margins of 100 and 300 exceed the 4 columns and shrink to 1 and 3. The third case would
    // overflow an int if the two were simply added. In the last, the target is narrower than its
    // margins, and a quarter of 2 leaves no full red column.
    const struct {
        ImgMargins margins;
        int width;
        int redWidth;
    } cases[] = {{{1, 3}, 40, 1}, {{100, 300, 900, -5}, 40, 1}, {{INT_MAX / 2, INT_MAX}, 40, 1}, {{1, 3}, 2, 0}};
    for (const auto& each : cases) {
        canvas.FillSolidRect(canvas.Rect(), kWhite);
        CImgDrawScale(halves, each.margins).Draw(canvas, {0, 0, each.width, 10});
        EXPECT_EQ(canvas.Count(kWhite), 50 * 50 - each.width * 10);
        EXPECT_LE(canvas.Count(kRed), each.redWidth * 10);
        EXPECT_GE(canvas.Count(kBlue), (each.width - 1) * 10);
    }
}

TEST(DrawTest, TheCentreColourLiesUnderTheCentreOrReplacesIt) {
    CImgDrawScale drawer(SolidImg(3, 3, kBlack, 128), {1, 1, 1, 1});
    for (const bool replaces : {false, true}) {
        const Canvas canvas(10, 10);
        drawer.SetBkColor(kGreen, replaces);
        drawer.Draw(canvas, canvas.Rect());
        // Half-transparent black over green leaves 255 - 128 = 127 of it, while replacing shows
        // pure green. The corner pixel lies outside the centre and stays grey over white in both
        // cases.
        EXPECT_EQ(canvas.BoundsOf(replaces ? kGreen : RGB(0, 127, 0)), WLRect(1, 1, 9, 9));
        EXPECT_EQ(canvas.Pixel(0, 0), RGB(127, 127, 127));
    }
}

TEST(DrawTest, ThreePartsStretchOnlyTheMiddle) {
    const Canvas canvas(30, 30);
    CImgDrawH3 across(TestPixels::Columns(4, 2, {kRed, kGreen, kBlue, kBlue}).ToImg());
    across.SetParam(1, 2);
    across.Draw(canvas, canvas.Rect());
    // Of 30 columns, the first stays red and the last two blue; green stretches over the 27
    // between them.
    EXPECT_EQ(canvas.BoundsOf(kGreen), WLRect(1, 0, 28, 30));

    CImgDrawV3 down(TestPixels::Rows(2, 4, {kRed, kGreen, kBlue, kBlue}).ToImg());
    down.SetParam(1, 2);
    down.Draw(canvas, canvas.Rect());
    EXPECT_EQ(canvas.BoundsOf(kGreen), WLRect(0, 1, 30, 28));
}

TEST(DrawTest, StripsRepeatAndStopAtTheEdge) {
    const Canvas canvas(10, 10);
    // The strip starts at x = 1, so red falls on 1, 4 and 7. The third copy is cut after two of
    // its three pixels.
    CImgDraw_DrawH(canvas, TestPixels::Columns(3, 1, {kRed, kBlack, kBlack}).ToImg(), {1, 0, 9, 1});
    CImgDraw_DrawV(canvas, TestPixels::Rows(1, 3, {kBlue, kBlack, kBlack}).ToImg(), {0, 1, 1, 9});
    for (int at = 1; at < 9; ++at) {
        EXPECT_EQ(canvas.Pixel(at, 0), at % 3 == 1 ? kRed : kBlack);
        EXPECT_EQ(canvas.Pixel(0, at), at % 3 == 1 ? kBlue : kBlack);
    }
    EXPECT_EQ(canvas.Count(kWhite), 100 - 16);
}

TEST(DrawTest, TheEllipseIsInscribedAndSmooth) {
    const Canvas canvas(41, 21, kNoColor);
    SolidImg(5, 5, kRed).FillEllipse(canvas, canvas.Rect());
    EXPECT_EQ(canvas.Pixel(20, 10), kRed);
    EXPECT_EQ(canvas.Pixel(1, 10), kRed);
    EXPECT_EQ(canvas.Pixel(20, 19), kRed);
    EXPECT_EQ(canvas.Alpha(3, 2), 0);
    // The curve crosses the top row near x = 12, so this pixel is partly covered and shows the
    // smoothing.
    EXPECT_THAT(canvas.Alpha(12, 0), testing::AllOf(testing::Gt(0), testing::Lt(255)));
}

TEST(DrawTest, DegenerateAndHugeRectanglesAreHarmless) {
    const CImgDrawScale drawer(TestPixels::Framed(3, 3, 1, kRed, kBlue).ToImg(), {1, 1, 1, 1});
    const Canvas canvas(10, 10);
    // Five draws that must leave the canvas white: an empty width, reversed edges, a size that
    // overflows an int, no device context and no picture.
    drawer.Draw(canvas, {5, 5, 5, 9});
    drawer.Draw(canvas, {9, 9, 1, 1});
    drawer.Draw(canvas, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    drawer.Draw(nullptr, canvas.Rect());
    CImgDrawScale().Draw(canvas, canvas.Rect());
    EXPECT_EQ(canvas.Count(kWhite), 100);

    // A huge target that still fits an int is drawn, but just its lower right end is visible: blue
    // centre up to column 7 and row 5, then the red border.
    drawer.Draw(canvas, {-5'000'000, -5'000'000, 8, 6});
    EXPECT_EQ(canvas.BoundsOf(kBlue), WLRect(0, 0, 7, 5));
    EXPECT_EQ(canvas.BoundsOf(kRed), WLRect(0, 0, 8, 6));
}

// A rectangular clip on our own surface takes the direct road; a clip with a hole goes through GDI.
TEST(DrawTest, BothRoadsHonourClipAndViewportAndGiveTheSamePixels) {
    const CImg opaque = TestPixels::Framed(9, 9, 2, kRed, kGreen).Fill({3, 4, 5, 5}, kBlack).ToImg();
    const CImg glass = TestPixels::Framed(9, 9, 1, kYellow, kBlue).Fill({2, 2, 6, 5}, kRed, 90).ToImg();
    const auto paint = [&](const Canvas& canvas) {
        // Logical (100, 200) becomes pixel (0, 0), so the clip set next covers pixels 3 to 26
        // across and 2 to 27 down.
        canvas.SetViewportOrg(-100, -200);
        const wnd_lib::WLScopedClip clip(canvas, {103, 202, 127, 228});
        canvas.FillSolidRect({90, 220, 140, 240}, kBlue);
        opaque.Draw(canvas, 101, 199);
        CImgDrawScale(opaque, {2, 2, 2, 2}).Draw(canvas, {110, 210, 135, 223});
        glass.Draw(canvas, {99, 207, 120, 232});
        glass.AlphaBlend(canvas, {115, 200, 130, 215}, 100);
    };
    const Canvas direct(30, 30, kNoColor);
    const Canvas viaGdi(30, 30, kNoColor);
    // Cuts a one-pixel hole into the clip, which is enough to send this canvas through GDI.
    ExcludeClipRect(viaGdi, 20, 25, 21, 26);
    paint(direct);
    paint(viaGdi);

    EXPECT_EQ(direct.Pixel(3, 2), kGreen);
    // Untouched pixels read as black. Subtracting the black ones inside the clip leaves those
    // outside it, and all 900 - 624 of them must still be black.
    EXPECT_EQ(direct.Count(kBlack) - direct.Count(kBlack, {3, 2, 27, 28}), 30 * 30 - 24 * 26);
    EXPECT_EQ(viaGdi.Pixel(20, 25), kBlack);
    viaGdi.SelectClipRgn(nullptr);
    // Fills the hole with the colour the other canvas has there. The viewport is still shifted, so
    // (120, 225) is pixel (20, 25).
    viaGdi.FillSolidRect(120, 225, 1, 1, kBlue);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Compares the three colour channels one at a time and allows a difference of 1, since
            // the two roads may round differently.
            for (int shift = 0; shift < 24; shift += 8)
                ASSERT_NEAR(direct.Pixel(x, y) >> shift & 255, viaGdi.Pixel(x, y) >> shift & 255, 1) << x << "," << y;
        }
    }
    EXPECT_NEAR(viaGdi.Alpha(24, 7), direct.Alpha(24, 7), 1);
}

TEST(DrawTest, TheCacheStaysWithinItsBoundAndGoesWithThePicture) {
    constexpr size_t kLimit = 100'000;
    // Empties the caches first, so the sizes measured below come from this test's picture alone.
    wnd_lib::QO_GetGlobal()->ReleaseCaches();
    const size_t usualLimit = g_imgMgr->SetCacheLimit(kLimit);
    const Canvas canvas(200, 200);
    {
        TestPixels diagonal = TestPixels::Solid(200, 200, kRed);
        // Row n gets n blue pixels from the left, so the lower left corner is blue at every scale
        // while the upper left is not.
        for (int at = 0; at < 200; ++at)
            diagonal.Fill({0, at, at, at + 1}, kBlue);
        const CImg image = diagonal.ToImg();
        for (int side = 10; side <= 200; side += 10) {
            image.Draw(canvas, 0, 0, side, side);
            EXPECT_EQ(canvas.Pixel(0, side - 1), kBlue);
            EXPECT_THAT(g_imgMgr->GetCacheSize(), testing::AllOf(testing::Gt(0U), testing::Le(kLimit)));
        }
    }
    // The picture died with the block above, and its scaled copies must have left the cache with
    // it.
    EXPECT_EQ(g_imgMgr->GetCacheSize(), 0U);
    g_imgMgr->SetCacheLimit(usualLimit);
}

}  // namespace
