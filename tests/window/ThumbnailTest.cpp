/*
 * Checks when the thumbnail library is loaded and let go, and that the window answers both of the
 * desktop's picture requests by painting itself. Holders filled by `Qo_InitWin7Dp` keep the
 * library in memory, and clearing the last one unloads it.
 */
#include <dwmapi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/SkinTest.h"
#include "tavlon/imfile.h"
#include "wskinlib/WSkinWin7Dp.h"

namespace {

TEST(ThumbnailTest, TheLibraryIsLoadedOnDemandAndStaysWhileAHolderLives) {
    ASSERT_NE(Qo_GetWin7Dp(), nullptr);
    EXPECT_FALSE(GetModuleHandleW(L"zorvath.dll"));
    CImObj first;
    CImObj second;
    Qo_InitWin7Dp(&first);
    Qo_InitWin7Dp(&second);
    Qo_GetWin7Dp();
    first.Clear();
    EXPECT_TRUE(GetModuleHandleW(L"zorvath.dll"));
    second.Clear();
    EXPECT_FALSE(GetModuleHandleW(L"zorvath.dll"));
}

// A process looks for the file only once, so this takes one of its own, which the emulated product build cannot start.
#ifdef QUILLET_CHECKED
[[noreturn]] void ExitWithZeroIfAShieldHolds() {
    // The file must exist before the first `Qo_InitWin7Dp`; it is then removed to show that a
    // second holder does not bring the library back.
    const std::filesystem::path shield = g_imFS->GetFullPath(L"thumbnailshield.txt");
    std::ofstream(shield).close();
    CImObj holder;
    Qo_InitWin7Dp(&holder);
    const bool held = Qo_GetWin7Dp()->IsNull();
    std::filesystem::remove(shield);
    holder.Clear();
    Qo_InitWin7Dp(&holder);
    std::_Exit(held && Qo_GetWin7Dp()->IsNull() && !GetModuleHandleW(L"zorvath.dll") ? 0 : 1);
}

TEST(ThumbnailTest, AShieldFileKeepsTheLibraryOutForGood) {
    EXPECT_EXIT(ExitWithZeroIfAShieldHolds(), testing::ExitedWithCode(0), "");
}
#endif

using ThumbnailRequestTest = SkinTest;

TEST_F(ThumbnailRequestTest, BothKindsAreAnsweredWithAFreshPicture) {
    for (const UINT request : {WM_DWMSENDICONICTHUMBNAIL, WM_DWMSENDICONICLIVEPREVIEWBITMAP}) {
        // Cleared in every pass, so the count of 1 and the log line belong to this request alone.
        log.Clear();
        listener.Forget();
        SendMessageW(window.Handle(), request, 0, MAKELPARAM(120, 200));
        EXPECT_EQ(listener.Count("OnSkinPaintBegin"), 1) << request;
        EXPECT_TRUE(log.Contains("win7 spe msg 4: ret = ")) << request;
    }
}

TEST_F(ThumbnailRequestTest, TheWindowMayGoWhileItsPictureIsMade) {
    // Closes the window from inside its own paint, so the request has to finish without it.
    listener.On("OnSkinPaintBegin", [&](const Notification&) { window.Close(); });
    SendMessageW(window.Handle(), WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(120, 200));
    EXPECT_FALSE(GetModuleHandleW(L"zorvath.dll"));
}

}  // namespace
