#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "pellow/pellow.h"
#include "pellow/wndlib.h"

/// Fails a test that leaves an object or a window behind.
class PellowFixture : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(ImObj_GetLiveCount(), m_objects);
        EXPECT_EQ(CountWindows(), m_windows);
    }

    static void Pump() {
        for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&msg);
    }

    /// This thread's top-level and message-only windows, less those that the input method keeps.
    static int CountWindows() {
        int count = 0;
        for (HWND parent : {HWND_DESKTOP, HWND_MESSAGE}) {
            for (HWND wnd = nullptr; (wnd = FindWindowExW(parent, wnd, nullptr, nullptr)) != nullptr;) {
                char name[64] = {};
                GetClassNameA(wnd, name, sizeof(name));
                count += GetWindowThreadProcessId(wnd, nullptr) == GetCurrentThreadId() && !strstr(name, "IME");
            }
        }
        return count;
    }

    template <class X = CPellow>
    static CImObT<X> OpenWindow(const char* key, const RECT& rect = {100, 100, 300, 200}, HWND owner = nullptr) {
        const CImObT<X> wnd = New<X>();
        EXPECT_TRUE(wnd->CreateWnd(owner, key, WS_POPUP, WS_EX_TOOLWINDOW, &rect));
        return wnd;
    }

private:
    const long m_objects = ImObj_GetLiveCount();
    const int m_windows = CountWindows();
};
