#include "Spy.h"
#include "support/CrashReport.h"

namespace {

using wnd_lib::WLWndHook;

using HookTest = SkinTest;

TEST_F(HookTest, PassesMessagesOnAndLeavesTheWindowAsItWas) {
    HostWnd first;
    HostWnd second;
    const LONG_PTR procedure = GetWindowLongPtrW(first, GWLP_WNDPROC);
    WLWndHook hook;
    ASSERT_TRUE(hook.CreateHook(first, nullptr, nullptr));
    EXPECT_EQ(GetPropW(first, L"WLWndHook_This_Ptr"), &hook);
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);

    ASSERT_TRUE(hook.CreateHook(second, nullptr, nullptr));
    EXPECT_EQ(GetPropW(first, L"WLWndHook_This_Ptr"), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(first, GWLP_WNDPROC), procedure);

    second.DestroyWindow();
    EXPECT_EQ(hook.m_hWnd, nullptr);
}

/// Counts the `WM_USER` messages that reach it under a property name of its own.
struct NamedHook : wnd_lib::TWLWndHook<NamedHook> {
    static const wchar_t* ____GetHookName() { return L"NamedHook"; }
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        heard += message == WM_USER;
        return WLWndHook::ProcessMessage(message, wParam, lParam);
    }
    int heard = 0;
};

TEST_F(HookTest, EachHookOfAWindowHearsItsOwnMessagesUntilItLeaves) {
    HostWnd first;
    HostWnd second;
    struct : WLWndHook {
        LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            heard += message == WM_USER;
            return WLWndHook::ProcessMessage(message, wParam, lParam);
        }
        int heard = 0;
    } plain;
    NamedHook named;
    ASSERT_TRUE(plain.CreateHook(first, nullptr, nullptr));
    ASSERT_TRUE(named.CreateHook(first));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 1);
    EXPECT_EQ(named.heard, 1);

    ASSERT_TRUE(named.CreateHook(second));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(second.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 2);
    EXPECT_EQ(named.heard, 2) << "from the second window only";

    plain.DestroyHook();
    ASSERT_TRUE(plain.CreateHook(second, nullptr, nullptr));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(second.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 3);
    EXPECT_EQ(named.heard, 3);
}

TEST_F(HookTest, RefusesWhatItCannotSubclass) {
    CWSkinObj skin;
    for (HWND wnd : {HWND{}, GetDesktopWindow(), window.Handle()}) {
        EXPECT_FALSE(skin.Create(wnd, 1));
        EXPECT_FALSE(skin.IsCreate());
    }
    EXPECT_EQ(GetPropW(GetDesktopWindow(), L"CWSkinObj"), nullptr);
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(window.Handle()), Skin());
}

TEST_F(HookTest, UnicodeWindowsStayUnicodeUnlessTheLibrarySaysOtherwise) {
    for (const int wide : {0, 1}) {
        g_skinLib->SetUnicodeWndProc(wide);
        HostWnd host;
        CWSkinObj skin;
        skin.Create(host, 1);
        EXPECT_EQ(IsWindowUnicode(host) != FALSE, wide == 1);
    }
}

TEST_F(HookTest, FaultsInTheReplacedProcedureAreLoggedAndAnswerZero) {
    const DeliberateFaults deliberate;
    HostWnd host;
    CWSkinObj skin;
    skin.Create(host, 1);
    int* volatile nowhere = reinterpret_cast<int*>(16);
    host.react = [&](UINT message) {
        if (message == WM_USER || message == WM_CHAR)
            *nowhere = 1;
    };

    log.Clear();
    EXPECT_EQ(host.SendMessageW(WM_USER, 1, 2), 0);
    EXPECT_TRUE(log.Contains("WndHook : err 1024 , 1 , 2"));
    log.Clear();
    EXPECT_EQ(host.SendMessageW(WM_USER, 3, 4), 0);
    EXPECT_THAT(log.Texts(), ElementsAre("WndHook : err 1024 , 3 , 4"));  // and no second crash report
    log.Clear();
    host.SendMessageW(WM_CHAR, L'p', 1);
    EXPECT_THAT(log.Texts(), ElementsAre("WndHook : err 258 , 0 , 0")) << "what was typed stays out of the log";

    host.react = {};
    EXPECT_EQ(host.SendMessageW(WM_USER), HostWnd::kAnswer);
}

TEST_F(HookTest, MayDeleteItselfInTheLastMessage) {
    struct Fleeting : WLWndHook {
        LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            const LRESULT result = WLWndHook::ProcessMessage(message, wParam, lParam);
            if (message == WM_NCDESTROY)
                owner->reset();
            return result;
        }
        std::unique_ptr<Fleeting>* owner = nullptr;
    };
    HostWnd host;
    auto hook = std::make_unique<Fleeting>();
    hook->owner = &hook;
    hook->CreateHook(host, nullptr, nullptr);
    host.DestroyWindow();
    EXPECT_EQ(hook, nullptr);
}

}  // namespace
