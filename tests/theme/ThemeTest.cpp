/*
 * Tests the theme colour and what depends on it: blending, conversion to hue, tinted pictures,
 * readable text, skins and the colour file. The tests work on the global skin resources, so they
 * derive from the fixture that puts colour and skin back.
 */
#include <filesystem>
#include <fstream>

#include "ThemeFixture.h"
#include "corvane/imgmgr.h"
#include "tavlon/imfile.h"

namespace {

using ThemeTest = ThemeFixture;

constexpr COLORREF kStock = RGB(30, 135, 220);
constexpr COLORREF kDark = RGB(20, 30, 90);
constexpr COLORREF kLight = RGB(250, 220, 140);

COLORREF ThemeColor() {
    return g_skinRes->GetSkinColorParam().m_color;
}

TEST_F(ThemeTest, StartsInAColourThatIsNotTheStockOne) {
    EXPECT_TRUE(g_skinRes->GetSkinColorParam().IsEqual({0xF6A300, 0xFFFFFF, 33}));
    // A COLORREF holds red in its lowest byte, so 0xDC871E is RGB(30, 135, 220), the same as
    // kStock.
    EXPECT_TRUE(g_skinRes->GetDefSkinColorParam().IsEqual({0xDC871E, 0xFFFFFF, 33}));
    EXPECT_EQ(g_skinRes->GetFrameMode(), 1);
}

TEST_F(ThemeTest, BlendsEachChannelAndRounds) {
    // The top byte of both colours is dropped. Half of 255 is 127.5 and rounds up to 0x80. A share
    // above 1 runs past the second colour and is clamped: 100 + 3 * 100 gives 255, and 200 - 3 *
    // 150 gives 0.
    EXPECT_EQ(g_skinRes->BlendColor(0xAB102030, 0xFFFFFF, 0), 0x102030U);
    EXPECT_EQ(g_skinRes->BlendColor(0x102030, 0xCD405060, 1), 0x405060U);
    EXPECT_EQ(g_skinRes->BlendColor(0x000000, 0xFFFFFF, 0.5F), 0x808080U);
    EXPECT_EQ(g_skinRes->BlendColor(RGB(200, 0, 40), RGB(0, 100, 40), 0.25F), RGB(150, 25, 40));
    EXPECT_EQ(g_skinRes->BlendColor(RGB(100, 200, 0), RGB(200, 50, 0), 3), RGB(255, 0, 0));
}

TEST_F(ThemeTest, ConvertsToHueSaturationAndLargestChannel) {
    // The third result is the largest channel over 255, as in 102 / 255 = 0.4. A hue below zero
    // wraps round: 255, 0, 128 gives -30.12 and so 329.88. Greys have hue and saturation 0.
    const float cases[][6] = {
        {255, 0, 0, 0, 1, 1},      {0, 0, 0, 0, 0, 0},           {0, 0, 255, 240, 1, 1},
        {51, 102, 0, 90, 1, 0.4F}, {255, 0, 128, 329.88F, 1, 1}, {128, 128, 128, 0, 0, 0.502F},
    };
    for (const auto& [red, green, blue, hue, saturation, lightness] : cases) {
        float found[3] = {};
        g_skinRes->RGBToHSL(red, green, blue, &found[0], &found[1], &found[2]);
        EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(0.01F), {hue, saturation, lightness}));
    }
}

TEST_F(ThemeTest, StockPicturesTakeTheThemeColour) {
    CImg button;
    ASSERT_TRUE(button.SetW(L"image\\NewIcon\\chatWindow\\textbtn\\textbtn_nor.png"));
    // The button is loaded once, so a picture already in memory has to follow each new colour.
    for (const COLORREF color : {kDark, kStock, kLight}) {
        SetTheme(color);
        EXPECT_EQ(Canvas(button).Pixel(20, 10), color);
    }
}

TEST_F(ThemeTest, GreyTextIsInvertedWhereItWouldNotShow) {
    // Inverting takes each channel from 255, so 0x20 becomes 0xDF. At a share of 0.1 the dark
    // theme counts as a light ground, and light text is inverted instead. Middle grey stays, and
    // the stock colour turns into the theme's.
    const struct {
        COLORREF theme;
        float share;
        COLORREF text;
        COLORREF drawn;
    } cases[] = {
        {kDark, 1, 0x202020, 0xDFDFDF},  {kDark, 1, 0xE0E0E0, 0xE0E0E0},  {kDark, 0.1F, 0xE0E0E0, 0x1F1F1F},
        {kLight, 1, 0xE0E0E0, 0x1F1F1F}, {kLight, 1, 0x202020, 0x202020}, {kLight, 1, 0x808080, 0x808080},
        {kDark, 1, 0x808080, 0x808080},  {kDark, 1, kStock, kDark},
    };
    for (const auto& each : cases) {
        SetTheme(each.theme);
        EXPECT_EQ(g_skinRes->IsSkinColorLight(), each.theme == kLight);
        EXPECT_EQ(g_skinRes->AdjustTextColor(each.text, 1, each.share), each.drawn);
        EXPECT_EQ(g_skinRes->AdjustTextColor(each.text, 0, each.share), each.text);
    }
}

TEST_F(ThemeTest, ASkinBringsItsColourAndNoSkinLeavesIt) {
    g_skinRes->SetSkinColor({kDark, kYellow, 70});
    g_skinRes->SelectSkinBg(2);
    EXPECT_TRUE(g_skinRes->GetSkinColorParam().IsEqual({0x641EF0, kYellow, 70}));
    EXPECT_EQ(ImgMgr_ModifyColor(kStock), 0x641EF0U);

    // These indexes select no skin. They are kept as given, and the last skin's colour stays in
    // force.
    for (const int none : {9, -1, 0}) {
        g_skinRes->SelectSkinBg(none);
        EXPECT_EQ(g_skinBgMgr->GetSkin(), none);
        EXPECT_EQ(ThemeColor(), 0x641EF0U);
        EXPECT_EQ(ImgMgr_ModifyColor(kStock), 0x641EF0U);
    }
}

TEST_F(ThemeTest, TheSkinsPicturesFollowAColourSetAfterIt) {
    g_skinRes->SelectSkinBg(2);
    SetTheme(kDark);
    const ImgArgb skinColor = ColorToImgArgb(g_skinBgMgr->GetSkinColor());
    EXPECT_EQ(ImgArgbToColor(g_imgMgr->GetGlobalModifier(kImgModifierSkinBg)->ModifyColor(skinColor)), kDark);

    g_skinRes->SelectSkinBg(0);
    SetTheme(kLight);
    EXPECT_TRUE(g_imgMgr->GetGlobalModifier(kImgModifierSkinBg).IsNull());
}

TEST_F(ThemeTest, ReadsItsColourFromAFile) {
    // Extra blanks, a line end and a fourth number are ignored. A number above 255 keeps its low
    // byte, 300 - 256 = 0x2C. With fewer than three numbers the old colour stays.
    const std::pair<const char*, COLORREF> cases[] = {
        {"30 135 220", kStock},
        {"30  135 220\r\n", kStock},
        {"1 2 3 4", RGB(1, 2, 3)},
        {"300 0 0", 0x00002C},
        {"1 2", kDark},
        {"", kDark},
        {nullptr, kDark},
    };
    const std::filesystem::path path = g_imFS->GetFullPath(L"skincolor.ini");
    for (const auto& [content, color] : cases) {
        // The temporary stream closes at the end of its statement, so the content is on disk
        // before it is loaded.
        if (content)
            std::ofstream(path, std::ios::binary) << content;
        CWSAlphaBkParam theme = {kDark, kYellow, 70};
        theme.LoadFromIni();
        std::filesystem::remove(path);
        EXPECT_TRUE(theme.IsEqual({color, kYellow, 70})) << (content ? content : "no file");
    }
}

}  // namespace
