/*
 * Compares what an IWSkinBackground draws with the same picture placed by hand on a second canvas.
 * The tests cover where the kinds put their picture, how an existing background follows a change
 * of skin, and what unknown kinds or skins return. The fixture puts skin and colour back
 * afterwards.
 */
#include "ThemeFixture.h"
#include "corvane/imgmgr.h"

using wnd_lib::WLRect;

namespace {

using BackgroundTest = ThemeFixture;

constexpr WLRect kArea(0, 0, 800, 600);

CImg Load(const wchar_t* path) {
    // The mode holds for as long as the lock lives, so it has to be taken before the picture is
    // loaded.
    const CImgLoadModeLock mode(kImgLoadSkinBg);
    CImg picture;
    picture.SetW(path);
    return picture;
}

/// How many pixels differ between a background and the picture drawn by hand with its bottom-right corner at `corner`.
int Differences(const CImObT<IWSkinBackground>& background, const WLRect& paint, const CImg& picture, POINT corner) {
    const Canvas drawn(kArea.right, kArea.bottom);
    background->Draw(drawn, &paint, &kArea);

    const Canvas expected(kArea.right, kArea.bottom);
    // Clipping keeps everything outside the painted part at its initial colour, so a background
    // that draws beyond that part counts as different.
    expected.ClipInit(paint);
    expected.FillSolidRect(paint, g_skinRes->GetSkinColorParam().m_color);
    picture.Draw(expected, corner.x - picture.GetWidth(), corner.y - picture.GetHeight());

    int differences = 0;
    // Reading every seventh pixel both ways takes 115 * 86 samples instead of 480000.
    for (int y = 0; y < kArea.bottom; y += 7) {
        for (int x = 0; x < kArea.right; x += 7)
            differences += drawn.Pixel(x, y) != expected.Pixel(x, y);
    }
    return differences;
}

TEST_F(BackgroundTest, EachKindStandsOnItsLine) {
    g_skinRes->SelectSkinBg(5);
    const WSkinBgInfo skin = g_skinBgMgr->GetSkinInfo(5);
    // The offset moves the bottom edge for the first two kinds: 200 puts it at 200, and -20 at 600
    // - 20 = 580. For a window it moves the right edge instead, where 0 means the area's own edge.
    const struct {
        int kind;
        int offset;
        const wchar_t* picture;
        POINT corner;
    } cases[] = {
        {WSKIN_BG_MAIN_PANEL, 200, skin.mainPanel, {800, 200}},
        {WSKIN_BG_INFO_PAGE, -20, skin.infoPage, {800, 580}},
        {WSKIN_BG_WINDOW, 0, skin.window, {800, 600}},
        {WSKIN_BG_WINDOW, 300, skin.window, {300, 600}},
    };
    for (const auto& each : cases) {
        const CImObT<IWSkinBackground> background = g_skinBgMgr->CreateBackground(each.kind, each.offset, 0);
        const CImg picture = Load(each.picture);
        // The part reaches 60 pixels above the picture's bottom line and 30 below it, so it covers
        // both sides of that line.
        const WLRect part = WLRect::FromSize(each.corner.x - 150, each.corner.y - 60, 100, 90);
        EXPECT_EQ(Differences(background, kArea, picture, each.corner), 0) << each.kind;
        EXPECT_EQ(Differences(background, part, picture, each.corner), 0) << each.kind;
        // An empty picture has to differ, or the zeros above would prove nothing.
        EXPECT_GT(Differences(background, part, CImg(), each.corner), 0) << each.kind;
    }
}

TEST_F(BackgroundTest, LiveBackgroundsFollowTheSkin) {
    g_skinBgMgr->CreateBackground(WSKIN_BG_WINDOW, 0, 0);  // gone at once
    const CImObT<IWSkinBackground> background = g_skinBgMgr->CreateBackground(WSKIN_BG_WINDOW, 0, 42);
    EXPECT_EQ(background->GetData(), 42);

    for (int index = 1; index <= kSkinBgCount; ++index) {
        g_skinRes->SelectSkinBg(index);
        const CImg picture = Load(g_skinBgMgr->GetSkinInfo(index).window);
        ASSERT_TRUE(picture.IsUsable());
        EXPECT_EQ(Differences(background, kArea, picture, {800, 600}), 0) << index;
    }

    g_skinRes->SelectSkinBg(0);
    const Canvas canvas(50, 50);
    background->Draw(canvas, &kArea, &kArea);
    EXPECT_EQ(canvas.Count(kWhite), 50 * 50);
}

TEST_F(BackgroundTest, UnknownKindsAndSkinsAreEmpty) {
    EXPECT_TRUE(g_skinBgMgr->CreateBackground(0, 0, 0).IsNull());
    EXPECT_TRUE(g_skinBgMgr->CreateBackground(4, 0, 0).IsNull());
    for (const int index : {0, 9}) {
        EXPECT_EQ(g_skinBgMgr->GetSkinInfo(index).color, kNoColor);
        EXPECT_EQ(g_skinBgMgr->GetSkinInfo(index).mainPanel, nullptr);
    }
}

}  // namespace
