#pragma once

#include <deque>
#include <functional>
#include <string>

#include "wskinlib/quillet.h"

/// A point on the screen, worked out when its step runs.
class Spot {
public:
    /// The middle of a control.
    Spot(const CWSCtrl& ctrl);
    /// From a control's top-left corner.
    Spot(const CWSCtrl& ctrl, int x, int y);
    explicit Spot(std::function<POINT()> locate) : m_locate(std::move(locate)) {}
    /// From wherever the cursor is by then: the way into a menu or a drop-down list.
    static Spot FromCursor(int dx, int dy);

    POINT Locate() const { return m_locate(); }

private:
    std::function<POINT()> m_locate;
};

/// Works the gallery with the real mouse and keyboard, and saves screenshots.
///
/// Each call only adds a step. Steps run from a timer, so they go on inside the modal loop of a menu too.
class Tour : private WLTimerEvent, private IImLogSink {
public:
    /// Watches the log from now on.
    explicit Tour(std::wstring folder);
    ~Tour() override;
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    void Hover(const Spot& spot);
    /// Press and Release work the left button where the cursor is.
    void Press();
    void Release();
    void Click(const Spot& spot);
    void DoubleClick(const Spot& spot);
    void RightClick(const Spot& spot);
    /// Moves there in several steps, as a hand does.
    void Glide(const Spot& to);
    void Drag(const Spot& from, const Spot& to);
    /// Negative notches scroll down.
    void Wheel(const Spot& spot, int notches);
    void Type(std::wstring text);
    /// Virtual keys, such as `Key('A', VK_CONTROL)`.
    void Key(WORD key, WORD modifier = 0);

    void Wait(unsigned milliseconds);
    /// Steps that `action` adds run next.
    void Do(std::function<void()> action);
    /// Fails the tour unless `holds` by then.
    void Expect(const char* what, std::function<bool()> holds);

    /// Saves "PAGE.png", or "PAGE-suffix.png". A page that takes no plain shot gets one after its last step.
    void Shot(std::string suffix = {});

    /// The steps begin with the message loop; the last one closes the window.
    void Start(HWND wnd);
    /// Runs a page's steps, which `visit` adds when their turn has come.
    void AddPage(std::string name, std::function<void()> visit);
    /// Whether every step has run, with no failed expectation, missing picture or logged error.
    bool Succeeded() const { return m_steps.empty() && !m_failed; }

private:
    void OnTimer(WLTimer* timer) override;
    void OnLog(const ImLogRecord& record) override;
    void Fail(const std::string& why);
    void Mouse(DWORD flags, int data = 0);

    HWND m_wnd = nullptr;
    std::wstring m_folder;
    wnd_lib::WLWnd m_backdrop;
    CWSkinObj m_backdropSkin;
    std::deque<std::function<void()>> m_steps;
    size_t m_insertAt = 0;
    CImTimer m_timer;
    std::string m_page;
    bool m_pageHasShot = false;
    bool m_failed = false;
};
