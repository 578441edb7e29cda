/*
 * Exercises the library-wide services reached through g_skinLib: conversions, corner regions, text
 * drawing, the window registry and preset loading, and also the cursor clip. Much of this state
 * belongs to the process and not to the fixture. Tests that change the theme, the desktop window's
 * property or the preset callback therefore put it back before they end, or later tests would
 * start from altered values.
 */
#include "control/Probe.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinClip.h"

using namespace wnd_lib;

namespace {

using SkinLibTest = ControlTest;

TEST_F(SkinLibTest, Conversions) {
    // Part days round up: 86401 seconds are 2 days, and UINT_MAX / 86400 is about 49710.3, hence
    // 49711. Adding 86399 before dividing would wrap around for that last value.
    for (const auto& [seconds, days] : {std::pair{0U, 0U}, {1, 1}, {86400, 1}, {86401, 2}, {UINT_MAX, 49711}})
        EXPECT_EQ(g_skinLib->SecondsToDays(seconds), days);
    // RGB keeps red in the low byte while ARGB has it above green, so the channels swap places. An
    // alpha of 0 yields FF, and 0.5 yields 80.
    EXPECT_EQ(g_skinLib->ColorToARGB(RGB(255, 1, 2), 0), 0xFFFF0102);
    EXPECT_EQ(g_skinLib->ColorToARGB(RGB(255, 1, 2), 0.5F), 0x80FF0102);
    EXPECT_FLOAT_EQ(g_skinLib->CalcAlphaByMode(1, 0.25F), 0.799F);
    EXPECT_FLOAT_EQ(g_skinLib->CalcAlphaByMode(8, 0.25F), 0.25F);

    const CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
    g_skinRes->SetSkinAlpha(0);
    EXPECT_FLOAT_EQ(g_skinLib->CalcAlphaByMode(6, 0.25F), 0.5F);
    g_skinRes->SetSkinColor(theme);
}

TEST_F(SkinLibTest, OnlyKeyPixelsInTheCornersLeaveTheRegion) {
    Canvas canvas(20, 20);
    // (2, 0) stays inside although key pixels flank it, and (10, 10) stays although it has the key
    // colour, since it lies outside the 4 by 4 corners.
    for (const POINT point : {POINT{0, 0}, {1, 0}, {3, 0}, {19, 19}, {10, 10}})
        canvas.FillSolidRect(point.x, point.y, 1, 1, kMagentaKey);
    WLRgn region;
    g_skinLib->MakeCornerRgn(4, 4, 4, 4, 4, 4, kMagentaKey, 20, 20, &canvas, &region);
    std::vector<int> inside;
    for (const POINT point : {POINT{0, 0}, {1, 0}, {2, 0}, {3, 0}, {19, 19}, {10, 10}})
        inside.push_back(PtInRegion(region, point.x, point.y));
    EXPECT_THAT(inside, ElementsAre(0, 0, 1, 0, 0, 1));
}

TEST_F(SkinLibTest, SeveralLinesAreCentredWhenTheyFit) {
    // Finds the first row that is not wholly white, or 200 if nothing was drawn.
    const auto inkTop = [](int height, auto draw) {
        Canvas canvas(100, 200);
        RECT rect = {0, 0, 100, height};
        const auto font = QO_GetGlobal()->GetResFont(kDefaultFontFace, 24, FW_BOLD);
        (g_skinLib->*draw)(canvas, &rect, *font->GetFont(), kBlack, L"H\nH", DT_VCENTER, 0);
        int y = 0;
        while (y < 200 && canvas.Count(kWhite, {0, y, 100, y + 1}) == 100)
            ++y;
        return y;
    };
    for (const auto draw : {&IWSkinLib::DrawTextGDI, &IWSkinLib::DrawTextGDIPlus})
        EXPECT_NEAR(inkTop(200, draw) - inkTop(100, draw), 50, 1);
    // Two lines of this font do not fit in 30 or 20 rows, so the height no longer moves the text.
    EXPECT_EQ(inkTop(30, &IWSkinLib::DrawTextGDI), inkTop(20, &IWSkinLib::DrawTextGDI));
}

TEST_F(SkinLibTest, TheRegistryWalkSurvivesTheLossOfTheNextWindow) {
    SkinWindow second({600, 100, 650, 150});
    const SkinWindow third({700, 100, 750, 150});
    second.Skin()->SetSkinEvent(&listener);
    third.Skin()->SetSkinEvent(&listener);
    // Closes a window while the walk is under way; the count of 2 shows that the walk went on
    // afterwards.
    listener.On("OnModifyAllCtrlAlpha", [&](const Notification&) { second.Close(); });
    g_skinLib->GetSkinMgr()->ModifyAllSkinAlpha();
    EXPECT_EQ(listener.Count("OnModifyAllCtrlAlpha"), 2);
    listener.Reset();
}

TEST_F(SkinLibTest, OnlyOurOwnWindowsHaveSkins) {
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(window.Handle()), Skin());
    // Plants a pointer that is no skin on a window the system owns, so finding the property must
    // not be enough for the lookup.
    SetPropW(GetDesktopWindow(), g_skinLib->GetSkinPropName(), this);
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(GetDesktopWindow()), nullptr);
    RemovePropW(GetDesktopWindow(), g_skinLib->GetSkinPropName());
}

TEST_F(SkinLibTest, AHostsPresetsReplaceTheBuiltInOnes) {
    struct Presets : CWSkinCtrlLoadConfig {
        // Any non-zero result counts as loaded: the 5 returned here reaches the caller of the
        // control's LoadConfig as 1.
        int LoadConfig(CWSCtrl ctrl, const char* name) override { return std::string_view(name) == "mine" ? 5 : 0; }
    } presets;
    CWSkinCtrlLoadConfig* const builtIn = CWSkinCtrl::GetLoadConfigCallback();
    g_skinLib->SetLoadConfigCallback(&presets);
    EXPECT_EQ(Root()->LoadConfig("mine"), 1);
    EXPECT_EQ(Root()->LoadConfig("btn_close"), 0);
    // Detaches presets, which is a local object, before it goes out of scope.
    g_skinLib->SetLoadConfigCallback(nullptr);
    EXPECT_EQ(Root()->LoadConfig("mine"), 0);
    CWSkinCtrl::SetLoadConfigCallback(builtIn);
}

TEST_F(SkinLibTest, TheCursorIsConfinedWhileAClipLives) {
    const WLRect area(110, 110, 150, 150);
    WLRect clip;
    CCursorClip* const guard = CCursorClip::New(&area);
    GetClipCursor(&clip);
    EXPECT_EQ(clip, area);
    // Releasing the guard ends the confinement, so the clip read next must differ from area.
    guard->Release();
    GetClipCursor(&clip);
    EXPECT_NE(clip, area);
}

}  // namespace
