// This program imports nothing of the skin library, so that it really comes and goes with the plug-in.

#include <windows.h>

#include <gmock/gmock.h>

#include "support/Handles.h"

namespace {

constexpr int kRounds = 4;

void LoadUseAndUnload() {
    const HMODULE plugin = LoadLibraryW(L"reload_plugin.dll");
    ASSERT_TRUE(plugin);
    void* useLibrary = reinterpret_cast<void*>(GetProcAddress(plugin, "UseLibrary"));
    HICON icons[2] = {};
    EXPECT_TRUE(reinterpret_cast<bool (*)(HICON*)>(useLibrary)(icons));
    FreeLibrary(plugin);
    ASSERT_FALSE(GetModuleHandleW(L"quillet.dll"));

    // They outlast the library on purpose, since a host's windows may still show them.
    for (const HICON icon : icons)
        EXPECT_TRUE(DestroyIcon(icon));
}

/// A forgotten hook, timer, window procedure or exception handler would now run code that is gone.
void CarryOnAsAHost() {
    constexpr UINT kLongerThanAnyFadeStepMs = 120;
    const HWND wnd =
        CreateWindowW(L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(wnd);
    keybd_event('A', 0, 0, 0);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
    OutputDebugStringA("");  // raises an exception and handles it
    const UINT_PTR timer = SetTimer(wnd, 1, kLongerThanAnyFadeStepMs, nullptr);
    for (MSG msg; GetMessageW(&msg, nullptr, 0, 0) > 0;) {
        if (msg.hwnd == wnd && msg.message == WM_TIMER && msg.wParam == timer)
            break;
        DispatchMessageW(&msg);
    }
    DestroyWindow(wnd);
}

void ReloadRepeatedly() {
    int gdiHandles = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
        EXPECT_EQ(CountWindows(), 0);
        CarryOnAsAHost();
        // The first round fills the system's own caches.
        if (round == 0)
            gdiHandles = CountGdiHandles();
    }
    EXPECT_EQ(CountGdiHandles(), gdiHandles);
}

TEST(ReloadTest, TogetherWithItsSiblings) {
    ReloadRepeatedly();
    EXPECT_FALSE(GetModuleHandleW(L"corvane.dll") || GetModuleHandleW(L"pellow.dll"));
}

TEST(ReloadTest, WhileTheHostKeepsItsSiblings) {
    const HMODULE siblings[] = {LoadLibraryW(L"corvane.dll"), LoadLibraryW(L"pellow.dll"),
                                LoadLibraryW(L"dastrel.dll")};
    ReloadRepeatedly();
    for (const HMODULE sibling : siblings)
        EXPECT_TRUE(FreeLibrary(sibling));
}

}  // namespace
