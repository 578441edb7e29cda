/*
 * Sends messages, mouse input and keys to a host window that carries a skin, and checks who gets
 * to hear them: the skin, its listener, a control or the host's own handler. The host records what
 * reaches it, and spy controls log their events until Take empties the log. Much of the code
 * follows a press from the control that takes the capture to the release, or to whatever ends it
 * early. The last group covers the caption buttons. Listeners made inside a test are replaced
 * before they go out of scope, because the skin would otherwise be left with a dead pointer.
 */
#include "Spy.h"
#include "pellow/wndlib.h"
#include "wskinlib/IWSkinRes.h"

namespace {

using wnd_lib::WLRect;

using SkinDispatchTest = HostedSkinTest;

TEST_F(SkinDispatchTest, SomeMessagesNeverReachTheHost) {
    const std::pair<UINT, LRESULT> cases[] = {
        {WM_HELP, 0}, {WM_ERASEBKGND, 1}, {WM_NCHITTEST, HTCLIENT}, {WM_GETDLGCODE, DLGC_WANTALLKEYS}, {WM_SETFOCUS, 0},
    };
    // Drops what creating the window recorded, so that the final check covers only the messages
    // sent here.
    host.seen.clear();
    for (const auto& [message, answer] : cases)
        EXPECT_EQ(host.SendMessageW(message), answer) << message;
    skin.SetTransparent(1);
    // Tells Windows to look for another window of the same thread under the point.
    EXPECT_EQ(host.SendMessageW(WM_NCHITTEST), HTTRANSPARENT);
    EXPECT_THAT(host.seen, IsEmpty());
}

TEST_F(SkinDispatchTest, ASizingFrameTakesNoRoomAndKeepsTheMinimumSize) {
    host.ModifyStyle(0, WS_THICKFRAME);
    skin.SetSizeProc(g_skinRes->NewStdSysSizing(&skin));
    skin.GetSizeProc()->SetMinSize(120, 110, FALSE);
    // Asks for 50 by 50, less than the minimum, and SWP_FRAMECHANGED makes Windows work out the
    // client area again. A client area as large as the minimum window shows that WS_THICKFRAME
    // took nothing from it.
    host.SetWindowPos(nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_FRAMECHANGED);
    EXPECT_EQ(host.GetClientRect(), WLRect(0, 0, 120, 110));
    EXPECT_EQ(skin.GetRootCtrl()->GetRect(), WLRect(0, 0, 120, 110));
}

TEST_F(SkinDispatchTest, TheListenerMayTakeAMessageBeforeOrAfterTheSkin) {
    struct : CWSkinEvent {
        LRESULT OnSkinPreProcessMessage(IWSkin*, UINT message, WPARAM wParam, LPARAM, int& handled) override {
            // The wParam picks the stage: 1 is taken here, before the host sees the message, and 2
            // in the later call, after the host has seen it. Hence the host's count of 0 and then
            // 1.
            handled = message == WM_USER && wParam == 1;
            return 11;
        }
        LRESULT OnSkinUnhandledMessage(IWSkin* skin, UINT message, WPARAM wParam, LPARAM, int& handled) override {
            handled = message == WM_USER && wParam == 2;
            if (handled) {
                skin->SetSkinCursor(LoadCursorW(nullptr, IDC_CROSS));
                // A complete message nested in the outer one. When it ends, the new cursor must
                // still be waiting.
                skin->GetWnd().SendMessageW(WM_NULL);
                EXPECT_NE(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));  // not before the outermost message ends
            }
            return 22;
        }
    } taker;
    skin.SetSkinEvent(&taker);
    // A known cursor to start from, or the check inside the listener could fail on a cross left
    // from earlier.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(host.SendMessageW(WM_USER, 1), 11);
    EXPECT_EQ(host.Count(WM_USER), 0);
    EXPECT_EQ(host.SendMessageW(WM_USER, 2), 22);
    EXPECT_EQ(host.Count(WM_USER), 1);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
    skin.SetSkinEvent(nullptr);
}

TEST_F(SkinDispatchTest, ClosingKeys) {
    // True only for exactly one WM_CLOSE. The record is cleared first, and Pump lets a posted
    // close arrive before the count.
    const auto closes = [&](auto input) {
        host.seen.clear();
        input();
        Pump();
        return host.Count(WM_CLOSE) == 1;
    };
    const auto escape = [&] { keys.Tap(VK_ESCAPE); };
    const auto ctrlW = [&] { keys.Chord({VK_CONTROL, 'W'}); };
    // Sends the command that Windows makes of Alt+F4, not the keys themselves.
    const auto altF4 = [&] { host.SendMessageW(WM_SYSCOMMAND, SC_CLOSE); };
    EXPECT_TRUE(closes(escape));
    EXPECT_TRUE(closes(ctrlW));
    EXPECT_TRUE(closes(altF4));
    // Bit 30 of lParam says that the key was already down, so this is an auto-repeat and must not
    // close the window.
    EXPECT_FALSE(closes([&] { host.SendMessageW(WM_KEYDOWN, VK_ESCAPE, 1 << 30); }));
    EXPECT_FALSE(closes([&] { keys.Chord({VK_CONTROL, VK_SHIFT, 'W'}); }));

    struct : CWSkinEvent {
        void OnSkinCloseByKey(IWSkin*, int& close) override { close = 0; }
    } veto;
    skin.SetSkinEvent(&veto);
    EXPECT_FALSE(closes(escape));
    skin.SetSkinEvent(nullptr);

    skin.SetCloseOnEsc(0);
    skin.SetCloseOnCtrlW(0);
    skin.SetCloseOnAltF4(0);
    // Passes only if all three are false, so no input is skipped by the short circuit in a passing
    // run.
    EXPECT_FALSE(closes(escape) || closes(ctrlW) || closes(altF4));
}

TEST_F(SkinDispatchTest, APressOnAControlEndsThereAndHoldsTheCapture) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    mouse.Press({20, 20});
    EXPECT_EQ(GetCapture(), host.m_hWnd);
    // Well outside the control, which still hears the release because it holds the capture.
    mouse.MoveTo({150, 100});
    mouse.Release();
    EXPECT_THAT(spy->Take(), ElementsAre("down", "up"));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(skin.GetCtrlCapture().IsNull());
    EXPECT_EQ(host.Count(WM_LBUTTONDOWN), 0);
    // The two halves differ: the control keeps the press from the host, but the release reaches
    // the host as well.
    EXPECT_EQ(host.Count(WM_LBUTTONUP), 1);

    // A control that doesn't process the mouse lets the press through, and the host's count goes
    // from 0 to 1.
    spy->SetProcessMouseMsg(0);
    mouse.Press({20, 20});
    EXPECT_THAT(spy->Take(), IsEmpty());
    EXPECT_EQ(host.Count(WM_LBUTTONDOWN), 1);
}

TEST_F(SkinDispatchTest, AControlDisabledWhileItHoldsTheCaptureLetsTheMouseGo) {
    // The plus turns each lambda into a plain function pointer, which gives the list a single
    // element type.
    for (const auto disable : {+[](Spy* spy) { spy->SetEnable(0); }, +[](Spy* spy) { spy->SetVisible(0); }}) {
        Spy* held = AddSpy(&skin, {10, 10, 50, 50});
        Spy* other = AddSpy(&skin, {100, 10, 150, 50});
        mouse.Press({20, 20});
        disable(held);
        mouse.Release();
        EXPECT_THAT(held->Take(), ElementsAre("down"));
        EXPECT_NE(GetCapture(), host.m_hWnd);
        EXPECT_TRUE(skin.GetCtrlCapture().IsNull());

        // A capture left behind would send this click to the first control.
        mouse.Click({120, 20});
        EXPECT_THAT(other->Take(), ElementsAre("down", "up"));
        Remove(held);
        Remove(other);
    }
}

TEST_F(SkinDispatchTest, AControlHoldsItsPressPastTheWindowsEdgeUntilTheRelease) {
    const std::pair<const char*, POINT> places[] = {
        {"below", {20, 200}}, {"beside", {250, 20}}, {"over another window", {-300, 20}}};
    for (const auto& [name, away] : places) {
        Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
        mouse.Press({20, 20});
        // Cleared by hand, so that the move outside has to set it again.
        spy->hovered = false;
        mouse.MoveTo(away);
        EXPECT_TRUE(spy->hovered) << name;
        EXPECT_EQ(GetCapture(), host.m_hWnd) << name;
        EXPECT_TRUE(spy->HasCtrlCapture()) << name;

        mouse.Release();
        EXPECT_THAT(spy->Take(), ElementsAre("down", "up")) << name;
        EXPECT_EQ(GetCapture(), nullptr) << name;
        EXPECT_TRUE(skin.GetCtrlCapture().IsNull()) << name;
        // Hover may outlast the release for a moment, so it gets 100 ms to end.
        Wait(100);
        EXPECT_FALSE(spy->hovered) << name;
        Remove(spy);
    }
}

// Also where the window's listener takes every move, such as the one without the button that tells of the lost release.
TEST_F(SkinDispatchTest, APressWhoseReleaseCannotComeBackEndsAndTheNextClickIsHeard) {
    MessageTaker taker;
    skin.SetSkinEvent(&taker);
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"another window takes the mouse",
         [&] {
             // Windows tells the host at once that it has lost the capture, so the control must
             // lose its own before any further mouse input.
             SetCapture(window.Handle());
             EXPECT_TRUE(skin.GetCtrlCapture().IsNull()) << "as soon as it has gone";
             mouse.Release();
             ReleaseCapture();
         }},
        {"a modal loop disables the window",
         [&] {
             // Disabling a window makes Windows send it WM_CANCELMODE, and the release that
             // follows can't reach it.
             host.EnableWindow(FALSE);
             mouse.Release();
             host.EnableWindow(TRUE);
         }},
        {"the release went to another window",
         [&] {
             // Without the platform's capture the release lands outside the host. The first sign
             // of it is the move back in with no button down.
             skin.ReleaseWndCapture();
             mouse.MoveTo({-300, 20});
             mouse.Release();
             mouse.MoveTo({100, 100});
         }},
    };
    // With 0 the listener leaves the mouse input alone; with WM_MOUSEMOVE it takes the moves that
    // could reveal the loss.
    for (const UINT taken : {0, WM_MOUSEMOVE}) {
        taker.Take(taken, MessageTaker::kAsItComes);
        for (const auto& [name, lose] : losses) {
            SCOPED_TRACE(name);
            Spy* held = AddSpy(&skin, {10, 10, 50, 50});
            Spy* other = AddSpy(&skin, {100, 10, 150, 50});
            mouse.Press({20, 20});
            lose();
            EXPECT_TRUE(skin.GetCtrlCapture().IsNull()) << taken;
            EXPECT_NE(GetCapture(), host.m_hWnd) << taken;

            mouse.Click({120, 20});
            EXPECT_THAT(held->Take(), ElementsAre("down")) << taken;
            EXPECT_THAT(other->Take(), ElementsAre("down", "up")) << taken;
            Remove(held);
            Remove(other);
        }
    }
    skin.SetSkinEvent(&listener);
}

// Taken by the window's listener, a release reaches no control and still ends the press: the control that held the
// capture lets go of the mouse, and no control stays drawn pressed. It hears of no release, so nothing is clicked.
TEST_F(SkinDispatchTest, AReleaseThatTheListenerTakesEndsThePressAllTheSame) {
    MessageTaker taker;
    skin.SetSkinEvent(&taker);
    for (const MessageTaker::Stage stage : {MessageTaker::kAsItComes, MessageTaker::kOnNoCtrl}) {
        for (const auto& pressable : AddPressables(&skin, {}, taker)) {
            SCOPED_TRACE(pressable.kind);
            mouse.Press(pressable.press);
            mouse.MoveTo(pressable.release);
            // Set only now, so that the control hears the press and the move as usual and just the
            // release is taken.
            taker.Take(WM_LBUTTONUP, stage);
            mouse.Release();
            taker.Take(0, stage);
            EXPECT_TRUE(skin.GetCtrlCapture().IsNull());
            EXPECT_NE(::GetCapture(), host.m_hWnd);
            EXPECT_FALSE(pressable.IsDrawnPressed());
            // A click could still be waiting in the queue, so it gets its chance to arrive before
            // the check that there was none.
            Pump();
            EXPECT_THAT(taker.Heard("OnBtnClickUp"), IsEmpty());
            EXPECT_EQ(pressable.ctrl->QueryRadio()->GetCheck(), 0);
            Remove(pressable.ctrl);
        }
    }
    skin.SetSkinEvent(&listener);
}

TEST_F(SkinDispatchTest, ARightPressKeepsItsControlUntilItsRelease) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    mouse.Press({20, 20}, Mouse::kRight);
    // Outside the control: as with the left button, the release goes to the control that was
    // pressed.
    mouse.MoveTo({120, 100});
    mouse.Release(Mouse::kRight);
    EXPECT_THAT(spy->Take(), ElementsAre("right down", "right up"));
    EXPECT_TRUE(skin.GetCtrlCapture().IsNull());
}

TEST_F(SkinDispatchTest, AModalLoopEndsARightPressAtOnce) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    mouse.Press({20, 20}, Mouse::kRight);
    host.EnableWindow(FALSE);
    // Checked before the release, since disabling the host must be enough to end the press.
    EXPECT_TRUE(skin.GetCtrlCapture().IsNull());
    mouse.Release(Mouse::kRight);
    host.EnableWindow(TRUE);
    EXPECT_THAT(spy->Take(), ElementsAre("right down"));
}

TEST_F(SkinDispatchTest, OverAnotherWindowACaptureThatNoControlHoldsEnds) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    mouse.Press({20, 20});
    skin.SetCtrlCapture({});  // the window keeps the platform's capture
    // The same place where a control holding the capture keeps it; here no control does, so the
    // platform's capture goes too.
    mouse.MoveTo({-300, 20});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(spy->hovered);
}

TEST_F(SkinDispatchTest, HoverEndsSoonAfterTheMouseHasLeft) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    mouse.MoveTo({20, 20});
    // Hover must last while the mouse rests on the control, not merely follow a move.
    Wait(300);
    EXPECT_TRUE(spy->hovered);
    mouse.MoveTo({-300, 20});
    Wait(100);
    EXPECT_FALSE(spy->hovered);
}

TEST_F(SkinDispatchTest, AControlsCursorWinsOverTheWindows) {
    AddSpy(&skin, {10, 10, 50, 50})->cursor = LoadCursorW(nullptr, IDC_HAND);
    skin.SetDefCursor(g_wndLib->NewCursor(LoadCursorW(nullptr, IDC_CROSS)));
    mouse.MoveTo({20, 20});
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    mouse.MoveTo({100, 100});
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
}

TEST_F(SkinDispatchTest, KeysAndTheWheelGoToTheFocusControl) {
    Spy* spy = AddSpy(&skin, {10, 10, 50, 50});
    keys.Tap('A');
    // With no focus control the key goes to the host. Later the count stays at 1, as the focus
    // control takes the second key.
    EXPECT_EQ(host.Count(WM_KEYDOWN), 1);

    skin.SetCtrlFocus(spy);
    keys.Tap('A');
    // The message carries screen coordinates and the control gets them relative to the window, so
    // x 700 arrives as 100; -120 is one notch and 4 is MK_SHIFT. That point lies outside the
    // control, so focus and not position chose it.
    host.SendMessageW(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA), MAKELPARAM(700, 200));
    EXPECT_THAT(spy->Take(), ElementsAre("focus", "key", "wheel 100 -120 4"));
    EXPECT_EQ(host.Count(WM_KEYDOWN), 1);
    EXPECT_EQ(listener.Count("OnSkinCtrlMouseWheel"), 1);
}

// Creates caption buttons and hands them to the skin through a given setter. A click calls the
// button's own event handler directly, without mouse input, and then pumps the messages so that
// posted commands take effect.
class CaptionButtonTest : public HostedSkinTest {
protected:
    CWSCtrl Install(void (IWSkin::*setter)(CWSCtrl)) {
        const CWSCtrl btn = Create<CWSkinCtrl>(&skin, {});
        (skin.*setter)(btn);
        return btn;
    }
    static void Click(const CWSCtrl& btn) {
        btn->GetSkinEvent()->OnBtnClickUp(btn);
        Pump();
    }
};

TEST_F(CaptionButtonTest, MaximiseAndRestoreTakeTurns) {
    const CWSCtrl max = Install(&IWSkin::SetMaxBtn);
    const CWSCtrl restore = Install(&IWSkin::SetRstBtn);
    // Whether the window is maximised, then the visibility of the maximise and restore buttons.
    // Just one of the two may show, and it must match the window by whichever route the state
    // changed.
    const auto state = [&] { return std::tuple(IsZoomed(host) != FALSE, max->GetVisible(), restore->GetVisible()); };
    EXPECT_EQ(state(), std::tuple(false, 1, 0));
    Click(max);
    EXPECT_EQ(state(), std::tuple(true, 0, 1));
    EXPECT_EQ(host.GetWindowRect(), g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK));
    // A double click on the background restores the window, as the restore button would.
    mouse.DoubleClick({50, 50});
    EXPECT_EQ(state(), std::tuple(false, 1, 0));
    host.SendMessageW(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_EQ(state(), std::tuple(true, 0, 1));
}

TEST_F(CaptionButtonTest, CloseAndPinActOnThisWindowAndMinimiseOnTheRedirectOne) {
    struct : CWSkinEvent {
        HWND GetSkinRedirectWnd() override { return wnd; }
        HWND wnd = nullptr;
    } redirect;
    redirect.wnd = window.Handle();
    skin.SetSkinEvent(&redirect);

    // The redirect window is already set, yet the close must still arrive at the host.
    Click(Install(&IWSkin::SetCloseBtn));
    EXPECT_EQ(host.Count(WM_CLOSE), 1);
    Click(Install(&IWSkin::SetMinBtn));
    EXPECT_TRUE(IsIconic(window.Handle()) && !IsIconic(host));

    const CWSCtrl unpin = Install(&IWSkin::SetNotTopMostBtn);
    // Installing the button hides it, since the window isn't topmost yet; pinning brings it into
    // view.
    EXPECT_FALSE(unpin->GetVisible());
    Click(Install(&IWSkin::SetTopMostBtn));
    EXPECT_TRUE((host.GetExStyle() & WS_EX_TOPMOST) && unpin->GetVisible());
    Click(unpin);
    EXPECT_FALSE((host.GetExStyle() & WS_EX_TOPMOST) || unpin->GetVisible());
    skin.SetSkinEvent(nullptr);
}

TEST_F(CaptionButtonTest, TheSystemMenuMatchesTheButtons) {
    const auto style = [&] { return host.GetStyle() & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX); };
    Install(&IWSkin::SetMinBtn);
    skin.SetSysMenu(1);
    EXPECT_EQ(style(), DWORD{WS_SYSMENU | WS_MINIMIZEBOX});
    // Taking the button away while the menu is on removes its style bit at once, without another
    // SetSysMenu.
    skin.SetMinBtn({});
    EXPECT_EQ(style(), DWORD{WS_SYSMENU});
    skin.SetSysMenu(2);
    EXPECT_EQ(style(), 0U);
}

}  // namespace
