#pragma once

#include <deque>
#include <functional>

#include "pellow/wlposter.h"
#include "pellow/wndlib.h"
#include "support/SkinTest.h"
#include "wskinlib/IWSComboBoxList.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkin.h"

/// A host's own window with a skin, whose procedure runs `react` for `WM_USER`, as a host's command handler does:
/// whatever faults inside is caught by the guard of the window's hook.
class HostWindow : public wnd_lib::WLWnd {
public:
    static constexpr LRESULT kAnswer = 77;

    HostWindow() {
        const RECT rect = wnd_lib::WLRect::FromSize(600, 100, 200, 150);
        CreateW(0, L"QuilletModalHost", L"", WS_POPUP | WS_VISIBLE, &rect, nullptr);
        skin.Create(m_hWnd, 1);
    }

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER || !react)
            return DefWndProc(message, wParam, lParam);
        react();
        return kAnswer;
    }

    std::function<void()> react;
    CWSkinObj skin;
};

/// Writes through a null pointer.
inline void Fault() {
    int* volatile nowhere = reinterpret_cast<int*>(16);
    *nowhere = 1;
}

/// A host's event that faults when the loop that runs fires it, as a host's click listener would.
class FaultingEvent : public wnd_lib::WLWndPosterEvent {
    IM_CLASS(FaultingEvent, wnd_lib::WLWndPosterEvent, "TEST")

    void OnPostEvent(int) override { Fault(); }
};

/// For popups that run a message loop of their own. The mouse works in screen coordinates.
class ModalTest : public SkinTest {
protected:
    using Story = std::function<void()>;

    ModalTest() {
        mouse.Over(nullptr);
        s_stories = &m_stories;
    }

    ~ModalTest() override {
        EXPECT_THAT(m_stories, IsEmpty()) << "the popup never opened";
        KillTimer(nullptr, std::exchange(s_timer, 0));
    }

    /// Has the loop of the next popup run `story`. Whatever the story leaves open is then closed.
    void WhileOpen(Story story) {
        m_stories.push_back(std::move(story));
        s_timer = SetTimer(nullptr, s_timer, USER_TIMER_MINIMUM, OnTick);
    }

    static IWSkin* SkinOf(HWND wnd) { return static_cast<IWSkin*>(GetPropW(wnd, g_skinLib->GetSkinPropName())); }
    static CWSCtrl RootOf(HWND wnd) { return SkinOf(wnd) ? SkinOf(wnd)->GetRootCtrl() : CWSCtrl(); }
    static wnd_lib::WLRect RectOf(HWND wnd) { return wnd_lib::WLWndBase(wnd).GetWindowRect(); }
    static wnd_lib::WLRect WorkArea() { return g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK); }

    /// The middle of a control of any window.
    static POINT At(const CWSCtrl& ctrl) {
        POINT point = CentreOf(ctrl);
        if (IWSkin* owner = ctrl->GetOwner())
            owner->GetWnd().ClientToScreen(&point);
        return point;
    }

    /// The whole window that the control lives in, freshly painted.
    static std::unique_ptr<Canvas> PaintWindowOf(const CWSCtrl& ctrl) {
        IWSkin* skin = ctrl->GetOwner();
        const wnd_lib::WLRect client = skin ? skin->GetWnd().GetClientRect() : wnd_lib::WLRect(0, 0, 1, 1);
        auto canvas = std::make_unique<Canvas>(client.Width(), client.Height());
        if (skin)
            skin->SkinPaint(*canvas, skin->GetRootCtrl());
        return canvas;
    }

    /// The colour near the right end of a row, where no text is.
    static COLORREF FillOf(const CWSCtrl& row) {
        return PaintWindowOf(row)->Pixel(row->GetRect().right - 14, CentreOf(row).y);
    }

    /// Takes a pending `WM_QUIT` and answers its exit code, or -1.
    static int TakeQuit() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                return static_cast<int>(msg.wParam);
            DispatchMessageW(&msg);
        }
        return -1;
    }

    /// Keeps the popup open when the running story ends.
    static void LeaveOpen() { s_leaveOpen = true; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        if (!g_menuLib->IsMenuOpen() && !g_ComboBoxListLib->IsComboBoxListOpen())
            return;
        KillTimer(nullptr, std::exchange(s_timer, 0));
        const Story story = std::move(s_stories->front());
        s_stories->pop_front();
        story();
        if (std::exchange(s_leaveOpen, false))
            return;
        g_menuLib->CloseMenu();
        g_ComboBoxListLib->CloseComboBoxList();
    }

    static inline std::deque<Story>* s_stories = nullptr;
    static inline UINT_PTR s_timer = 0;
    static inline bool s_leaveOpen = false;
    std::deque<Story> m_stories;
};
