/*
 * Drives a skin window's moving, sizing and hit testing, mostly with played mouse input, and then
 * checks how a watermark tiles its text. The fixture installs a move and a size procedure, which
 * the drags rely on. Drags of the background or border run inside a modal loop of the system, so
 * they go through a helper whose timer supplies the moves and the release. Right drags don't need
 * it and are played step by step with the mouse helper. The expected numbers follow from a default
 * window 400 wide and 300 high with its left edge at 100.
 */
#include "support/SkinTest.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinMoving.h"
#include "wskinlib/WSkinSizing.h"
#include "wskinlib/WSkinWaterMark.h"

using namespace wnd_lib;

namespace {

class BehaviourTest : public SkinTest {
protected:
    BehaviourTest() {
        Skin()->SetMoveProc(g_skinRes->NewWndMoveSys(Skin()));
        Skin()->SetSizeProc(g_skinRes->NewStdSysSizing(Skin()));
    }

    WLRect Rect() const { return Skin()->GetWnd().GetWindowRect(); }

    /// A left drag between screen points. The system's loops keep control until the release, so a timer plays the user.
    static void DragInSystemLoop(POINT from, POINT to, const std::function<void()>& beforeRelease = [] {}) {
        // Static because a lambda used as a timer procedure can't capture. The pointer to the
        // caller's function stays valid, as this method returns only after step 3 has run it.
        // Drags can't be nested, since they would share these values.
        static POINT target;
        static const std::function<void()>* action;
        static int step;
        target = to;
        action = &beforeRelease;
        step = 0;
        SetCursorPos(from.x, from.y);
        Pump();
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
            // Ticks 1 and 2 move the cursor, tick 3 runs the caller's checks with the button still
            // down and then releases it. Tick 4 does nothing but end the wait, which leaves the
            // release one interval to be handled.
            if (++step <= 2) {
                SetCursorPos(target.x, target.y);
                mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
            } else if (step == 3) {
                (*action)();
                mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
                if (!GetCapture())  // Wine's loop outlives its window, and then misses the release
                    PostMessageW(nullptr, WM_LBUTTONUP, 0, 0);
            }
        });
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        // The press is dispatched in Pump, which may not return until the system's loop ends; that
        // loop dispatches the timer in the meantime.
        while (step < 4) {
            WaitMessage();
            Pump();
        }
        KillTimer(nullptr, timer);
    }
};

TEST_F(BehaviourTest, TheBackgroundMovesTheWindowUnlessTheListenerForbidsIt) {
    DragInSystemLoop({300, 250}, {340, 280});
    EXPECT_EQ(Rect(), SkinWindow::kDefaultRect.Offset(40, 30));
    listener.Answer("OnSkinCanMove", 0);
    // Starts inside the window as already moved, so that only the listener's 0 can stop this drag.
    DragInSystemLoop({320, 300}, {200, 200});
    EXPECT_EQ(Rect(), SkinWindow::kDefaultRect.Offset(40, 30));
}

TEST_F(BehaviourTest, TheBorderSizesTheWindowDownToTheMinimum) {
    Skin()->GetSizeProc()->SetMinSize(350, 100, FALSE);
    // The grab is 2 pixels inside the left edge. Following the cursor to 300 would leave about 200
    // of width, so the minimum of 350 holds the left edge at 500 - 350 = 150.
    DragInSystemLoop({102, 250}, {300, 250}, [&] { EXPECT_TRUE(Skin()->GetSizeProc()->IsSizing()); });
    EXPECT_NEAR(Rect().left, 150, 1);  // Wine's loop stops a pixel early
    EXPECT_EQ(Rect().right, 500);
    EXPECT_FALSE(Skin()->GetSizeProc()->IsSizing());
    EXPECT_EQ(listener.Count("OnSkinSizingEnd"), 1);
}

TEST_F(BehaviourTest, TheWindowMayGoInsideTheMoveLoop) {
    DragInSystemLoop({300, 250}, {340, 280}, [&] {
        EXPECT_TRUE(Skin()->GetMoveProc()->IsMoving());
        // The cursor was pressed at x 300 and the window's left edge was at 100.
        EXPECT_EQ(Skin()->GetMoveProc()->GetMoveOffsetX(), 200);
        window.Close();
    });
}

TEST_F(BehaviourTest, TheWindowMayGoInsideTheSizingLoop) {
    DragInSystemLoop({102, 250}, {140, 250}, [&] {
        EXPECT_TRUE(Skin()->GetSizeProc()->IsSizing());
        DestroyWindow(window.Handle());
        // Set again after the window has gone, so that an end of sizing reported on the way out of
        // the loop would be counted.
        Skin()->SetSkinEvent(&listener);
    });
    EXPECT_EQ(listener.Count("OnSkinSizingEnd"), 0);
}

TEST_F(BehaviourTest, TheBorderAnswersTheHitTestByZone) {
    // Corners reach further in than edges: 7 pixels from both sides is still a corner, while 7
    // from the left at mid-height is already client area.
    const std::pair<POINT, LRESULT> cases[] = {
        {{2, 150}, HTLEFT},       {{397, 150}, HTRIGHT},       {{200, 2}, HTTOP},
        {{200, 297}, HTBOTTOM},   {{7, 7}, HTTOPLEFT},         {{393, 7}, HTTOPRIGHT},
        {{7, 293}, HTBOTTOMLEFT}, {{393, 293}, HTBOTTOMRIGHT}, {{7, 150}, HTCLIENT},
    };
    for (const auto& [point, expected] : cases) {
        mouse.MoveTo(point);
        const LPARAM onScreen = MAKELPARAM(Rect().left + point.x, Rect().top + point.y);
        EXPECT_EQ(SendMessageW(window.Handle(), WM_NCHITTEST, 0, onScreen), expected) << point.x << ", " << point.y;
    }
}

TEST_F(BehaviourTest, ARightDragSizesFromAnywhereDownToTheMinimum) {
    Skin()->GetSizeProc()->SetMinSize(350, 100, FALSE);
    mouse.Press({200, 150}, Mouse::kRight);
    mouse.MoveTo({100, 170});
    Wait(200);
    // The drag is 100 to the left and 20 down: 400 - 100 is raised to the minimum of 350, and 300
    // + 20 gives 320.
    EXPECT_EQ(Rect().Size(), WLSize(350, 320));
    // Measured from the press this is 60 to the left, so 340, still under the minimum. Adding the
    // last 40 to the current width would wrongly give 390.
    mouse.MoveTo({140, 170});
    Wait(200);
    EXPECT_EQ(Rect().Width(), 350) << "the edge waits for the cursor to come back";
    mouse.Release(Mouse::kRight);
    EXPECT_FALSE(Skin()->GetSizeProc()->IsSizing());
    EXPECT_EQ(listener.Count("OnSkinSizingEnd"), 1);

    // With TRUE the new minimum applies at once and widens the window from 350 to 380, without a
    // drag.
    Skin()->GetSizeProc()->SetMinSize(380, 100, TRUE);
    EXPECT_EQ(Rect().Size(), WLSize(380, 320));
}

TEST_F(BehaviourTest, ClosingTheWindowInTheMiddleOfSizingFreesTheCursor) {
    WLRect free;
    GetClipCursor(&free);
    mouse.Press({200, 150}, Mouse::kRight);
    window.Close();
    Wait(50);
    WLRect after;
    GetClipCursor(&after);
    EXPECT_EQ(after, free);
}

TEST_F(BehaviourTest, AWatermarkRepeatsADisguisedNumber) {
    const CImObT<CWSkinDrawStringWaterMark> mark = g_skinRes->NewDrawStringWaterMark();
    // Too large for a signed 32-bit integer, though it fits an unsigned one.
    mark->SetWaterMarkText(L"4000000000");
    EXPECT_EQ(std::wcslen(mark->GetText()), 11U) << "ten digits and the check digit";
    mark->SetWaterMarkText(L"12345678");
    EXPECT_THAT(mark->GetText(), testing::Not(testing::HasSubstr(L"12345678")));
    mark->SetColor(0xFF0000);
    mark->SetAlpha(255);

    Canvas canvas(310, 60);
    WLRect area = canvas.Rect();
    mark->Draw(canvas, area, 0);
    const int inFirstCell = canvas.Count(kRed, {0, 0, 155, 30});
    // Without this a blank canvas would pass the next check as 0 = 4 * 0. The canvas holds two by
    // two cells of 155 by 30.
    EXPECT_GT(inFirstCell, 0);
    EXPECT_EQ(canvas.Count(kRed), 4 * inFirstCell);
}

}  // namespace
