#include "PellowFixture.h"
#include "support/CrashReport.h"

namespace {

using wnd_lib::WLRect;
using wnd_lib::WLWndBase;

class ShadowTest : public PellowFixture {
protected:
    static WLRect RectOf(HWND wnd) { return WLWndBase(wnd).GetWindowRect(); }
};

TEST_F(ShadowTest, FollowsItsTargetFromJustBehindIt) {
    const auto wnd = OpenWindow<CPellowX>("Shadowed", {100, 100, 300, 200});
    EXPECT_EQ(wnd->GetShadowWndHwnd(), nullptr);
    wnd->ShowWindow(SW_SHOWNOACTIVATE);
    HWND shadow = wnd->GetShadowWndHwnd();
    EXPECT_TRUE(IsWindowVisible(shadow));
    EXPECT_EQ(RectOf(shadow), WLRect(92, 94, 308, 210));

    wnd->GetShadowWnd()->SetOffset(0, 0);
    wnd->SetWindowPos(HWND_TOPMOST, 50, 60, 30, 40, SWP_NOACTIVATE);
    EXPECT_EQ(RectOf(shadow), WLRect(42, 52, 88, 108));
    EXPECT_EQ(GetWindow(*wnd, GW_HWNDNEXT), shadow);

    wnd->Show(FALSE);
    EXPECT_FALSE(IsWindowVisible(shadow));
    wnd->Show(TRUE);
    EXPECT_TRUE(IsWindowVisible(shadow));
    wnd->DestroyWnd();
    EXPECT_FALSE(IsWindow(shadow));
    EXPECT_TRUE(wnd->GetShadowWnd().IsNull());
}

/// A hook of the host's own, which writes through a null pointer when `shadow` is about to move, while armed.
struct HostHook {
    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        int* volatile nowhere = reinterpret_cast<int*>(16);
        if (code == HC_ACTION && sent.hwnd == shadow && sent.message == WM_WINDOWPOSCHANGING &&
            std::exchange(armed, false))
            *nowhere = 1;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline HWND shadow = nullptr;
    static inline bool armed = false;
};

// A hook of the host's own faults when the shadow follows its target, and a handler of the host's catches the fault.
TEST_F(ShadowTest, AFaultBeneathItsFollowingLeavesNothingBehind) {
    const auto wnd = OpenWindow<CPellowX>("Shadowed", {100, 100, 300, 200});
    wnd->ShowWindow(SW_SHOWNOACTIVATE);
    HostHook::shadow = wnd->GetShadowWndHwnd();
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, HostHook::OnSent, nullptr, GetCurrentThreadId());
    {
        const DeliberateFaults deliberate;
        HostHook::armed = true;
        EXPECT_FALSE(CatchAsAHostWould([&] { wnd->SetWindowPos(nullptr, 120, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }));
        EXPECT_FALSE(HostHook::armed) << "the fault happened";
    }
    UnhookWindowsHookEx(hook);
    wnd->SetWindowPos(nullptr, 140, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(RectOf(HostHook::shadow).left, 140 - 8) << "the shadow follows again";
    wnd->DestroyWnd();
}

TEST_F(ShadowTest, TakesNeitherMouseNorFocus) {
    const auto below = OpenWindow("Below", {50, 50, 400, 300});
    below->ShowWindow(SW_SHOW);
    below->SetFocus();
    const auto wnd = OpenWindow<CPellowX>("Shadowed", {100, 100, 300, 200}, *below);
    wnd->Show(TRUE);
    ASSERT_TRUE(RectOf(wnd->GetShadowWndHwnd()).PtInRect(200, 201));
    EXPECT_EQ(WindowFromPoint({200, 201}), below->GetHwnd());
    EXPECT_EQ(GetFocus(), below->GetHwnd());
}

TEST_F(ShadowTest, ListenerSizesItAndAnInvisibleTargetCastsNone) {
    struct final : IPellowEvent {
        int GetShadowSize() override { return 5; }
    } listener;
    const CImObT<CPellowX> wnd = New<CPellowX>();
    wnd->SetWndEvent(&listener);
    const RECT rect{100, 100, 200, 130};
    ASSERT_TRUE(wnd->CreateWnd(nullptr, "Fading", WS_POPUP, WS_EX_LAYERED, &rect));

    SetLayeredWindowAttributes(*wnd, 0, 0, LWA_ALPHA);
    wnd->Show(TRUE);
    EXPECT_FALSE(IsWindowVisible(wnd->GetShadowWndHwnd()));
    SetLayeredWindowAttributes(*wnd, 0, 100, LWA_ALPHA);
    wnd->Show(TRUE);
    EXPECT_TRUE(IsWindowVisible(wnd->GetShadowWndHwnd()));
    EXPECT_EQ(RectOf(wnd->GetShadowWndHwnd()).Width(), 110);

    const int windows = CountWindows();
    wnd->SetShowShadow(0);
    EXPECT_EQ(CountWindows(), windows - 1);
    EXPECT_TRUE(wnd->GetShadowWnd().IsNull());
}

TEST_F(ShadowTest, LooseShadowShowsOnlyWhenAskedAndGoesWithItsLastReference) {
    const auto target = OpenWindow("Plain");
    target->Show(TRUE);
    auto shadow = g_wndLib->NewShadowWnd();
    EXPECT_FALSE(shadow->Attach(nullptr));
    EXPECT_FALSE(shadow->Attach(GetDesktopWindow()));
    ASSERT_TRUE(shadow->Attach(*target));
    EXPECT_FALSE(IsWindowVisible(shadow->GetHwnd()));

    shadow->Show();
    HWND handle = shadow->GetHwnd();
    EXPECT_TRUE(IsWindowVisible(handle));
    shadow->SetEnable(0);
    EXPECT_FALSE(IsWindowVisible(handle));

    shadow.Clear();
    EXPECT_FALSE(IsWindow(handle));
    target->MoveWindow(0, 0, 10, 10);  // reaches no dead shadow
}

}  // namespace
