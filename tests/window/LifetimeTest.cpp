#include "Spy.h"
#include "pellow/wndlib.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinClipWndCtrl.h"

namespace {

using wnd_lib::WLRect;

using SkinLifetimeTest = HostedSkinTest;

TEST_F(SkinLifetimeTest, DestroyingTheWindowUndoesCreate) {
    const CWSCtrl root = skin.GetRootCtrl();
    EXPECT_EQ(root->GetRect(), WLRect(0, 0, 200, 150));
    EXPECT_TRUE(skin.GetCloseOnEsc() && skin.GetCloseOnAltF4() && skin.GetCloseOnCtrlW());
    const CImObj held = InternalNewObj<CWSkinCtrlEx>(&skin, {});
    const CWSCtrl survivor = held;
    const CWSCtrl inner = Create<CWSkinCtrl>(&skin, survivor);
    skin.SetCloseBtn(survivor);

    host.DestroyWindow();
    EXPECT_EQ(host.Count(WM_DESTROY), 1);
    EXPECT_FALSE(skin.IsCreate() || skin.HasSkinEvent() || skin.GetCloseOnEsc());
    EXPECT_TRUE(root.IsNull());
    ASSERT_TRUE(inner.IsNotNull());
    EXPECT_EQ(inner->GetOwner(), nullptr);
    EXPECT_EQ(survivor->GetOwner(), nullptr);
    EXPECT_EQ(survivor->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
}

TEST_F(SkinLifetimeTest, ASkinMovesToAnotherWindow) {
    HostWnd other;
    ASSERT_TRUE(skin.Create(other, 1));
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(host), nullptr);
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(other), &skin);
}

TEST_F(SkinLifetimeTest, AnOldSkinLeavesAReusedHandleToTheNewWindowsSkin) {
    HostWnd elsewhere;
    struct : IImLogMsgHook {
        void OnBeforeMsg(HWND, UINT, WPARAM, LPARAM, const char*) override { ++heard; }
        void OnAfterMsg(HWND, UINT, WPARAM, LPARAM) override {}
        int heard = 0;
    } trace;
    const std::pair<const char*, std::function<void(std::unique_ptr<CWSkinObj>&)>> farewells[] = {
        {"deleted", [](auto& old) { old.reset(); }},
        {"moved to another window", [&](auto& old) { EXPECT_TRUE(old->Create(elsewhere, 1)); }},
    };
    for (const auto& [name, farewell] : farewells) {
        HostWnd wnd;
        const LONG_PTR proc = GetWindowLongPtrW(wnd, GWLP_WNDPROC);
        auto old = std::make_unique<CWSkinObj>();
        old->Create(wnd, 1);
        // The window dies unheard and a new one comes to its handle: it has neither the old hook nor the old skin.
        RemovePropW(wnd, L"CWSkinObj");
        RemovePropW(wnd, g_skinLib->GetSkinPropName());
        SetWindowLongPtrW(wnd, GWLP_WNDPROC, proc);
        CWSkinObj renewed;
        ASSERT_TRUE(renewed.Create(wnd, 1)) << name;

        farewell(old);
        EXPECT_EQ(g_skinLib->GetSkinFromWnd(wnd), &renewed) << name;
        EXPECT_TRUE(GetChecker()->HasWnd(wnd)) << name;
        IImLogMsgHook* previous = g_logMsgMgr->SetHook(&trace);
        wnd.SendMessageW(WM_USER);
        g_logMsgMgr->SetHook(previous);
        EXPECT_EQ(std::exchange(trace.heard, 0), 1) << name << ": the message log still traces the window";
    }
}

TEST_F(SkinLifetimeTest, TheHostMayDeleteTheSkinInItsOwnDestroyHandler) {
    HostWnd other;
    auto own = std::make_unique<CWSkinObj>();
    own->Create(other, 1);
    other.react = [&](UINT message) {
        if (message == WM_DESTROY)
            own.reset();
    };
    other.DestroyWindow();
    EXPECT_EQ(own, nullptr);
}

/// Sends a window through most of what it can handle, and answers whether `end` ran: it does in the call out that has
/// the number `fatal`.
bool EndInCallOut(Listener& listener, int fatal, void (SkinWindow::*end)()) {
    SkinWindow window;
    IWSkin* skin = window.Skin();
    const wnd_lib::WLWndBase wnd(window.Handle());
    skin->SetSkinEvent(&listener);
    skin->SetBGAcceptFocus(1);
    skin->SetSizeProc(g_skinRes->NewStdSysSizing(skin));
    Spy* spy = AddSpy(skin, {10, 10, 90, 90});
    spy->SetAutoAcceptFocus(1);
    skin->SetMaxBtn(AddSpy(skin, {300, 10, 320, 30}));

    int calls = 0;
    const auto count = [&] {
        if (calls++ == fatal)
            (window.*end)();
    };
    spy->react = count;
    listener.On("*", [&](const Notification&) { count(); });
    const LPARAM onSpy = MAKELPARAM(20, 20);
    const MSG script[] = {
        {{}, WM_LBUTTONDOWN, MK_LBUTTON, onSpy, 0, {}},
        {{}, WM_LBUTTONUP, 0, onSpy, 0, {}},
        {{}, WM_KEYDOWN, 'A', 0, 0, {}},
        {{}, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(120, 120), 0, {}},
        {{}, WM_KILLFOCUS, 0, 0, 0, {}},
        {{}, WM_SETFOCUS, 0, 0, 0, {}},
        {{}, WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 300), 0, {}},
        {{}, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(600, 20), 0, {}},
    };
    for (const MSG& step : script)
        wnd.SendMessageW(step.message, step.wParam, step.lParam);
    wnd.UpdateWindow();
    wnd.SendMessageW(WM_KEYDOWN, VK_ESCAPE);

    listener.Reset();
    if (window.Skin())
        spy->react = {};
    return calls > fatal;
}

TEST_F(SkinLifetimeTest, AnyCallOutMayEndTheWindowOrItsSkin) {
    int fatal = 0;
    while (EndInCallOut(listener, fatal, fatal % 2 ? &SkinWindow::Close : &SkinWindow::DeleteSkin))
        ++fatal;
    EXPECT_GT(fatal, 40);
}

using ClipWndTest = SkinTest;

TEST_F(ClipWndTest, KeepsASkinnedChildWindowOnItsRectangle) {
    for (const bool unicode : {true, false}) {
        const SkinWindow owner(SkinWindow::kDefaultRect, unicode);
        const CWSCtrl ctrl = Place(Create<CWSkinClipWndCtrl>(owner.Skin(), {}), {10, 20, 110, 70});
        const wnd_lib::WLWndBase wnd(ctrl->GetCtrlWnd());
        IWSkin* inner = g_skinLib->GetSkinFromWnd(wnd);
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(wnd.GetWindowRect(), WLRect(110, 120, 210, 170));
        EXPECT_EQ(inner->GetRootCtrl()->GetRect(), WLRect(0, 0, 100, 50));
        EXPECT_EQ(inner->GetParentSkin(), owner.Skin());
        EXPECT_EQ(IsWindowUnicode(wnd) != FALSE, unicode);
        EXPECT_FALSE(inner->GetCloseOnEsc());

        EXPECT_EQ(wnd.SendMessageW(WM_NCHITTEST), HTCLIENT);
        inner->Destroy();
        EXPECT_EQ(wnd.SendMessageW(WM_NCHITTEST), HTTRANSPARENT);
        Remove(ctrl);
        EXPECT_FALSE(wnd.IsWindow());
    }
}

TEST_F(ClipWndTest, AFailureIsReported) {
    CWSkinObj windowless;
    CWSkinClipWndCtrl ctrl;
    EXPECT_FALSE(ctrl.Create(&windowless, {}));
    EXPECT_EQ(ctrl.GetOwner(), nullptr);
    EXPECT_TRUE(log.Contains("SKIN_CLIP_WND"));
}

TEST_F(ClipWndTest, CopiesShareNoWindow) {
    CWSkinClipWndCtrl first;
    CWSkinClipWndCtrl second;
    first.Create(Skin(), Root());
    second.Create(Skin(), Root());
    HWND own = second.GetCtrlWnd();
    second = first;
    EXPECT_EQ(second.GetCtrlWnd(), own);
    EXPECT_EQ(CWSkinClipWndCtrl(first).GetCtrlWnd(), nullptr);
    EXPECT_TRUE(IsWindow(first.GetCtrlWnd()));
}

}  // namespace
