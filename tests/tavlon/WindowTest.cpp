/*
 * Checks the window wrapper, its rectangle arithmetic, and what remains after the library is
 * unloaded. Window offers its messages to a test's hook before the base class sees them, so a test
 * can refuse one or delete the object in the middle of it.
 */
#include <memory>

#include "CoreTest.h"
#include "tavlon/imfile.h"
#include "tavlon/imtimer.h"
#include "tavlon/wlwnd.h"

namespace {

using wnd_lib::WLRect;
using wnd_lib::WLWnd;
using WindowTest = CoreTest;

struct Window : WLWnd {
    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        // The handle has to be set before the first creation message arrives and has to last
        // through the final one.
        EXPECT_NE(m_hWnd, nullptr);
        // For an ANSI window the creation data holds narrow strings, so the cast is valid only
        // after this check.
        if (msg == WM_NCCREATE && !IsUnicodeWnd())
            ansiTitle = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpszName;
        // The hook is copied because it may delete this object. It must then return true: that
        // answers -1 without touching a member, while false goes on into the base class.
        const auto action = onMessage;
        return action && action(msg) ? -1 : WLWnd::ProcessMessage(msg, wParam, lParam);
    }

    BOOL Open() { return CreateW(0, L"CoreWindow", L"", WS_POPUP, nullptr, nullptr); }

    std::function<bool(UINT)> onMessage;  // true: handled, with the answer -1
    std::string ansiTitle;
};

TEST_F(WindowTest, OneClassServesAnsiAndUnicodeWindows) {
    Window ansi;
    Window wide;
    const auto process = static_cast<HINSTANCE>(GetCurrentProcess());
    ASSERT_TRUE(ansi.Create(0, "CoreWindow", "title", WS_POPUP, nullptr, nullptr, nullptr, process));
    ASSERT_TRUE(wide.Open());
    EXPECT_FALSE(wide.Open());
    EXPECT_FALSE(ansi.IsUnicodeWnd());
    EXPECT_EQ(ansi.ansiTitle, "title");
    EXPECT_EQ(GetWindowTextLengthW(ansi), 5);
    EXPECT_TRUE(wide.IsUnicodeWnd());
    // Destroying the window clears the handle, and the same object can then be opened again.
    wide.DestroyWindow();
    EXPECT_EQ(wide.m_hWnd, nullptr);
    EXPECT_TRUE(wide.Open());
}

TEST_F(WindowTest, RefusedCreationLeavesNoHandle) {
    Window window;
    // The answer -1 to WM_CREATE makes Windows destroy the window and fail the creation, and the
    // handle stored meanwhile has to be cleared.
    window.onMessage = [](UINT msg) { return msg == WM_CREATE; };
    EXPECT_FALSE(window.Open());
    EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST_F(WindowTest, AnyMessageMayDeleteTheObject) {
    // WM_CREATE deletes the object while Open is still running. The other three come from the
    // WM_CLOSE sent below, whose default handling destroys the window.
    for (const UINT fatal : {WM_CREATE, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}) {
        auto window = std::make_unique<Window>();
        HWND wnd = nullptr;
        window->onMessage = [&](UINT msg) {
            // Noted before the reset, since the unique_ptr is empty afterwards.
            wnd = window->m_hWnd;
            if (msg == fatal)
                window.reset();
            return msg == fatal;
        };
        window->Open();
        SendMessageW(wnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(window, nullptr) << fatal;
        EXPECT_FALSE(IsWindow(wnd)) << fatal;
    }
}

TEST_F(WindowTest, ACopyOnlyNamesTheWindow) {
    Window window;
    ASSERT_TRUE(window.Open());
    window.MoveWindow(WLRect(100, 50, 140, 80));
    WLRect rect(1, 2, 3, 4);
    // The popup has no border, so client coordinates shift by exactly (100, 50), and (1, 2)
    // becomes (101, 52). The copy is gone after this line, and the window must survive it.
    WLWnd(window).ClientToScreen(&rect);
    EXPECT_EQ(rect, WLRect(101, 52, 103, 54));
    EXPECT_EQ(window.GetClientRect(), WLRect(0, 0, 40, 30));
}

TEST(GeometryTest, RectanglesAreHalfOpen) {
    constexpr WLRect rect(10, 10, 20, 20);
    EXPECT_TRUE(rect.PtInRect(10, 10));
    EXPECT_FALSE(rect.PtInRect(20, 15));
    // The shifted rectangle is (15, 5, 25, 15), which shares (15, 10, 20, 15) with the first.
    // Shifted by 10 it only touches the edge at x = 20, and the result is the zero rectangle.
    EXPECT_EQ(rect.Intersect(rect.Offset(5, -5)), WLRect(15, 10, 20, 15));
    EXPECT_EQ(rect.Intersect(rect.Offset(10, 0)), WLRect());
}

template <class Function>
Function Export(HMODULE module, const char* symbol) {
    // An unknown symbol gives null, so the result has to be checked before it is called.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, symbol)));
}

// This program cannot unload the library that it imports, so it loads a second copy and calls that by symbol.
TEST(UnloadTest, LeavesNoWindowClassAndNoTimerBehind) {
    using CreateFn =
        BOOL(__thiscall*)(WLWnd*, DWORD, const char*, const char*, DWORD, const RECT*, HWND, HMENU, HINSTANCE, void*);
    using StartFn = void(__thiscall*)(CImTimer*, unsigned, WLTimerEvent*, const char*, int);
    const std::wstring copy = g_imFS->GetFullPath(L"tavlon_copy.dll");
    ASSERT_TRUE(CopyFileW(g_imFS->GetFullPath(L"tavlon.dll").c_str(), copy.c_str(), FALSE));
    HMODULE module = LoadLibraryW(copy.c_str());
    // The mangled name contains the parameter types, so changing the signature of Create makes
    // this lookup fail until the name is updated too.
    const auto create =
        Export<CreateFn>(module, "_ZN7wnd_lib5WLWnd6CreateEmPKcS2_mPK7tagRECTP6HWND__P7HMENU__P11HINSTANCE__Pv");
    const auto start = Export<StartFn>(module, "_ZN8CImTimer5StartEjP12WLTimerEventPKci");
    ASSERT_TRUE(create && start);

    WLWnd window;
    WNDCLASSW description;
    ASSERT_TRUE(create(&window, 0, "Unloaded", "", WS_POPUP, nullptr, nullptr, nullptr, nullptr, nullptr));
    // Destroying the window leaves its class registered under the copy, so the later check can see
    // the unloading remove it.
    window.DestroyWindow();
    EXPECT_TRUE(GetClassInfoW(module, L"Unloaded", &description));

    struct Forgotten : CImTimer {
        int CheckAccept(IImObj*) const override { return 1; }  // the copy numbers its classes differently
    };
    WLTimerEvent receiver;
    // No destructor runs for this storage, so the timer is still active when the module goes.
    alignas(Forgotten) std::byte neverDestroyed[sizeof(Forgotten)];
    CImTimer* timer = new (neverDestroyed) Forgotten;
    start(timer, 10, &receiver, __FILE__, __LINE__);
    ASSERT_TRUE(timer->IsRunning());

    FreeLibrary(module);
    EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
    EXPECT_FALSE(GetClassInfoW(module, L"Unloaded", &description));
    // 50 ms is ample for a surviving 10 ms timer to produce a WM_TIMER message.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_TIMER);
    MSG tick;
    EXPECT_FALSE(PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    DeleteFileW(copy.c_str());
}

}  // namespace
