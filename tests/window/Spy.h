/*
 * Gives the window tests their recording doubles and a set of pressable controls. `Spy` and
 * `HostWnd` share one pattern: they record what reaches them and then run `react`, through which a
 * test can act in the middle of a callback. `AddSpy` puts a spy on a skin with that skin's
 * listener, `HostedSkinTest` sets a second skin on a plain window, and `AddPressables` builds
 * controls together with the points for a press and a release.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/SkinTest.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkin.h"

/// A control that takes the mouse, writes down what its window does with it, and then runs `react`.
class Spy : public CWSkinCtrl {
public:
    int Create(IWSkin* owner, CWSCtrl parent) override {
        CWSkinCtrl::Create(owner, parent);
        SetProcessMouseMsg(1);
        return 1;
    }

    void OnSetFocus() override { Note("focus"); }
    void OnKillFocus() override { Note("blur"); }
    // Captures before noting, so a reaction to the press already runs with the capture held.
    void _OnLButtonDown(int, int, unsigned) override {
        SetCtrlCapture();
        Note("down");
    }
    void _OnLButtonUp(int, int, unsigned) override { Note("up"); }
    void _OnRButtonDown(int, int, unsigned) override {
        SetCtrlCapture();
        Note("right down");
    }
    void _OnRButtonUp(int, int, unsigned) override { Note("right up"); }
    void _OnMouseWheel(int x, int y, short delta, unsigned flags) override {
        Note("wheel " + std::to_string(x) + " " + std::to_string(delta) + " " + std::to_string(flags));
    }
    void _OnMouseMove(int, int, unsigned) override {
        hovered = true;
        React();
    }
    void _ResetState() override {
        hovered = false;
        React();
    }
    void _OnPaint(wnd_lib::WLDC& dc) override {
        // The fill comes before `React`, so whatever a reaction draws lies on top of `color`.
        ++paints;
        dc.FillSolidRect(GetRect(), color);
        React();
    }
    LRESULT _ProcessMessage(UINT message, WPARAM, LPARAM, int&) override {
        if (message == WM_KEYDOWN)
            Note("key");
        return 0;
    }
    int GetCursor(int, int, HICON& answer) override { return (answer = cursor) != nullptr; }

    std::vector<std::string> Take() { return std::exchange(m_calls, {}); }

    std::function<void()> react;
    COLORREF color = kRed;
    HICON cursor = nullptr;
    bool hovered = false;
    int paints = 0;

private:
    void Note(std::string call) {
        m_calls.push_back(std::move(call));
        React();
    }
    // Runs a copy, because a reaction may replace `react` or remove the spy, and the lambda must
    // outlive that. No handler touches a member after `React`, and new ones should keep to it.
    void React() {
        if (const auto reaction = react)
            reaction();
    }

    std::vector<std::string> m_calls;
};

inline Spy* AddSpy(IWSkin* skin, const wnd_lib::WLRect& rect) {
    Spy* spy = Create<Spy>(skin, {});
    // `rect` holds edges while `SetFromLTWH` takes a size: {10, 10, 110, 110} becomes 100 by 100
    // at (10, 10).
    spy->SetFromLTWH(rect.left, rect.top, rect.Width(), rect.Height(), 1);
    spy->SetSkinEvent(skin->GetSkinEvent());
    return spy;
}

/// A host's own window, which writes down the messages that reach it and survives `WM_CLOSE`.
class HostWnd : public wnd_lib::WLWnd {
public:
    static constexpr LRESULT kAnswer = 77;

    explicit HostWnd(DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr,
                     const RECT& rect = wnd_lib::WLRect::FromSize(600, 100, 200, 150)) {
        // Creating a window already sends messages to `ProcessMessage`; in the constructor's body
        // `seen` and `react` exist to receive them.
        CreateW(0, L"QuilletHost", L"", style, &rect, parent);
    }

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        if (react)
            react(message);
        // `WM_CLOSE` stops here because `DefWndProc` would destroy the window. The 77 lets a
        // sender tell this window's answer from the usual 0.
        return message == WM_USER || message == WM_CLOSE ? kAnswer : DefWndProc(message, wParam, lParam);
    }
    int Count(UINT message) const { return static_cast<int>(std::ranges::count(seen, message)); }

    std::vector<UINT> seen;
    std::function<void(UINT)> react;
};

/// A skin on a `HostWnd`, beside the fixture's window.
class HostedSkinTest : public SkinTest {
protected:
    HostedSkinTest() {
        skin.Create(host, 1);
        skin.SetSkinEvent(&listener);
        skin.SetBkColor(kWhite);
        SetForegroundWindow(host);
        mouse.Over(host);
        Pump();
        // Drops what the set-up itself raised, so a test starts from an empty record; the messages
        // have to be pumped first.
        listener.Forget();
    }
    ~HostedSkinTest() override { listener.Reset(); }

    // Declared before `skin` and so destroyed after it, which keeps the window there while its
    // skin is taken down.
    HostWnd host;
    CWSkinObj skin;
};

/// A control of each kind that a press holds until its release, with where the press goes and where it is let go. Each
/// answers `IsDrawnPressed` while it looks pressed; the scroll bar and the edit only hold the capture.
struct Pressable {
    const char* kind;
    CWSCtrl ctrl;
    POINT press;
    POINT release;

    /// Its own state, or that of the spin's arrow.
    bool IsDrawnPressed() const {
        // `GetUpBtn` is null for the controls that are no spin, which then answer for themselves.
        const CWSCtrl arrow = ctrl->QuerySpin()->GetUpBtn();
        return (arrow.IsNotNull() ? arrow : ctrl)->QueryBtn()->GetState() == IWSkinBtn::STATE_PRESSED;
    }
};

/// Lays them out over a client area of 200 by 150, as children of `parent`, each heard by `listener`.
inline std::vector<Pressable> AddPressables(IWSkin* skin, const CWSCtrl& parent, CWSkinEvent& listener) {
    const auto place = [&](CWSCtrl ctrl, const wnd_lib::WLRect& rect) {
        ctrl->SetFromLTWH(rect.left, rect.top, rect.Width(), rect.Height(), 1);
        ctrl->SetSkinEvent(&listener);
        return ctrl;
    };
    const CWSCtrl dragged = place(g_skinRes->CreateButton(skin, parent, 0), {60, 10, 100, 30});
    dragged->QueryBtn()->EnableDragEvent(1);
    const CWSCtrl bar = place(g_skinRes->CreateScrollBarV(skin, parent, nullptr), {180, 10, 195, 140});
    bar->QueryScrollBar()->SetMax(100);
    bar->QueryScrollBar()->SetPage(50);
    wnd_lib::WLRect thumb;
    bar->QueryScrollBar()->GetThumbRect(&thumb, nullptr);
    const POINT onThumb = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    const CWSCtrl edit = place(g_skinRes->CreateEdit(skin, parent, 0), {10, 110, 160, 136});
    edit->QuerySEdit()->SetTextW(L"pressed and let go");
    // The button with drag events is let go at (120, 60), outside its own 60 to 100 by 10 to 30,
    // while the plain button, the check box and the radio are let go inside. The spin is pressed
    // at y 50, in the upper half of 45 to 65, where its up arrow is.
    return {
        {"a button", place(g_skinRes->CreateButton(skin, parent, 0), {10, 10, 50, 30}), {30, 20}, {32, 21}},
        {"a button with drag events", dragged, {80, 20}, {120, 60}},
        {"a check box",
         place(g_skinRes->CreateCheckBox(skin, parent, 0, nullptr), {10, 45, 70, 65}),
         {20, 55},
         {21, 55}},
        {"a radio", place(g_skinRes->CreateRadio(skin, parent, 0, nullptr), {80, 45, 140, 65}), {90, 55}, {91, 55}},
        {"a spin's arrow",
         place(g_skinRes->CreateSpin(skin, parent, "spin_config"), {150, 45, 171, 65}),
         {160, 50},
         {160, 51}},
        {"a scroll bar's thumb", bar, onThumb, {onThumb.x, onThumb.y + 30}},
        {"an edit's selection", edit, {15, 123}, {150, 123}},
    };
}
