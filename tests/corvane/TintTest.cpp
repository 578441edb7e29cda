/*
 * Checks how pictures and colours are recoloured from one stock blue to a theme, and which
 * modifier applies to which picture. StockTo builds a modifier, SetGlobalModifier puts it in a
 * slot, and Shown or ImgMgr_ModifyColor reveals the effect. The slots and the resource directory
 * are global, so the fixture saves them when it is built and puts them back when it goes.
 */
#include <gmock/gmock.h>

#include "corvane/imgmgr.h"
#include "support/Pictures.h"
#include "tavlon/imfile.h"

namespace {

constexpr COLORREF kStock = RGB(30, 135, 220);

CImObT<IImgColorModifier> StockTo(COLORREF theme) {
    return g_imgMgr->NewColorModifier(ColorToImgArgb(kStock, 0), ColorToImgArgb(theme, 0));
}

float LightnessOf(COLORREF color) {
    float lightness = 0;
    g_imgMgr->ColorToHSL(GetRValue(color), GetGValue(color), GetBValue(color), nullptr, nullptr, &lightness);
    return lightness;
}

// Stretches the picture over 3 × 3 pixels and reads the middle one, away from the edges.
COLORREF Shown(const CImg& image) {
    const Canvas canvas(3, 3);
    image.Draw(canvas, canvas.Rect());
    return canvas.Pixel(1, 1);
}

class TintTest : public testing::Test {
protected:
    ~TintTest() override {
        g_imgMgr->SetGlobalModifier(m_theme, kImgModifierTheme);
        g_imgMgr->SetGlobalModifier(m_skinBg, kImgModifierSkinBg);
        g_imFS->SetResourceDir(m_resourceDir.c_str());
    }

private:
    // Read during construction, before a test body can change a slot.
    const CImObj m_theme = g_imgMgr->GetGlobalModifier(kImgModifierTheme);
    const CImObj m_skinBg = g_imgMgr->GetGlobalModifier(kImgModifierSkinBg);
    const std::wstring m_resourceDir = g_imFS->GetResourceDir();
};

TEST_F(TintTest, EveryThemeTakesTheStockColoursPlaceAndKeepsItsShadesInOrder) {
    for (const COLORREF theme : {RGB(21, 26, 28), RGB(250, 235, 200), RGB(240, 30, 100), RGB(128, 128, 128), kGreen}) {
        SCOPED_TRACE(theme);
        const auto modifier = StockTo(theme);
        // The stock colour must become the theme exactly, with its alpha of 77 untouched.
        EXPECT_EQ(modifier->ModifyColor(ColorToImgArgb(kStock, 77)), ColorToImgArgb(theme, 77));
        g_imgMgr->SetGlobalModifier(modifier);
        // Greys, the key colour, a red far from the stock hue and the no-colour value all pass
        // through unchanged.
        for (const COLORREF kept : {kBlack, kWhite, RGB(200, 200, 200), kMagentaKey, RGB(232, 17, 35), kNoColor})
            EXPECT_EQ(ImgMgr_ModifyColor(kept), kept);

        // The shades run from dark to light, and each must come out strictly lighter than the one
        // before, even when the theme is nearly black or nearly white.
        float previous = -1;
        for (const COLORREF shade :
             {RGB(15, 68, 110), RGB(24, 108, 176), kStock, RGB(75, 159, 227), RGB(210, 231, 248)}) {
            const float lightness = LightnessOf(ImgMgr_ModifyColor(shade));
            EXPECT_GT(lightness, previous);
            previous = lightness;
        }
    }
}

TEST_F(TintTest, LivePicturesAreRetintedFromTheirOwnPixels) {
    const CImgLoadModeLock themed(kImgLoadThemed);
    const CImg image = SolidImg(1, 1, kStock);
    // Black comes first because it wipes out the hue. Were each tint laid over the last, neither
    // red nor the stock colour could return.
    for (const COLORREF theme : {kBlack, kRed, kStock}) {
        g_imgMgr->SetGlobalModifier(StockTo(theme));
        g_imgMgr->RetintAll();
        EXPECT_EQ(Shown(image), theme);
    }

    g_imgMgr->SetGlobalModifier(StockTo(kRed));
    const Canvas canvas(1, 1);
    // The key is compared with the pixel as it is in the file, so it matches although the picture
    // now shows red, and the canvas stays white.
    image.TransparentBlt(canvas, canvas.Rect(), kStock);
    EXPECT_EQ(canvas.Pixel(0, 0), kWhite) << "a key is a colour of the file, whatever the theme";
}

TEST_F(TintTest, PathAndLoadModeChooseTheModifier) {
    const PictureFile file(1, 1, kStock);
    const std::wstring path = file.Path();
    const size_t nameAt = path.rfind(L'\\') + 1;
    g_imFS->SetResourceDir(path.substr(0, nameAt).c_str());
    g_imgMgr->SetGlobalModifier(StockTo(kRed), kImgModifierTheme);
    g_imgMgr->SetGlobalModifier(StockTo(kGreen), kImgModifierSkinBg);

    // Earlier images stay alive, so the same name is loaded again while differently tinted
    // pictures of it are in use.
    std::vector<CImg> held;
    const auto load = [&](const wchar_t* name, int mode) {
        const CImgLoadModeLock lock(mode);
        held.emplace_back().SetW(name);
        return Shown(held.back());
    };
    // A bare name is found in the resource directory and takes the theme. The full path to the
    // same file leaves it as it is.
    EXPECT_EQ(load(&path[nameAt], kImgLoadDefault), kRed);
    EXPECT_EQ(load(file, kImgLoadDefault), kStock);
    EXPECT_EQ(load(&path[nameAt], kImgLoadSkinBg), kGreen);
    EXPECT_EQ(load(&path[nameAt], kImgLoadEllipse), kStock);
    g_imgMgr->SetIconLoadFlag(kImgIconLoadFlag);
    EXPECT_EQ(load(&path[nameAt], kImgLoadDefault), kStock);
    // The fixture does not restore this flag, so the test has to.
    g_imgMgr->SetIconLoadFlag(0);
}

TEST_F(TintTest, APicturesOwnModifierLastsAsLongAsTheLock) {
    const CImgLoadModeLock themed(kImgLoadThemed);
    const CImg image = SolidImg(1, 1, kStock);
    g_imgMgr->SetGlobalModifier(StockTo(kRed));
    for (const COLORREF own : {kGreen, kYellow}) {
        const CImgColorModifierLock lock(StockTo(own), image);
        // An empty modifier locked on top must not displace the picture's own. Both locks end with
        // each round, after which the theme applies again.
        const CImgColorModifierLock nothing({}, image);
        EXPECT_EQ(Shown(image), own);
    }
    EXPECT_EQ(Shown(image), kRed);
}

}  // namespace
