/*
 * Plays a queue of small steps from a timer, each sending real input, checking a condition or
 * saving a picture. The public calls queue closures through Do, and OnTimer takes one off the
 * front per tick. Positions and conditions are worked out when their step runs, so they see what
 * earlier steps have done. Failures from checks, screenshots and the log are printed and
 * remembered, and the tour goes on.
 */
#include "Tour.h"

#include <cstdio>

#include "Screenshot.h"

namespace {

constexpr unsigned kStepMs = 25;
/// Long enough for the display to show what has been painted.
constexpr unsigned kSettleMs = 200;
constexpr int kGlideSteps = 6;
constexpr int kShotMargin = 24;
constexpr COLORREF kBackdropColor = RGB(222, 226, 232);

// Adds the offset to the control's corner in its window, then converts to screen coordinates if
// the control has an owner.
POINT ToScreen(const CWSCtrl& ctrl, int x, int y) {
    POINT point = {ctrl->GetRect().left + x, ctrl->GetRect().top + y};
    if (IWSkin* owner = ctrl->GetOwner())
        owner->GetWnd().ClientToScreen(&point);
    return point;
}

POINT CursorPos() {
    POINT point = {};
    GetCursorPos(&point);
    return point;
}

void MoveCursor(POINT point) {
    SetCursorPos(point.x, point.y);
    // SetCursorPos places the cursor; this relative move of zero then sends a mouse input event
    // from there.
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

// With KEYEVENTF_UNICODE the key must be 0 and character holds a UTF-16 unit; otherwise key is a
// virtual key and character is 0.
void SendKey(WORD key, WORD character, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, character, flags, 0, 0};
    SendInput(1, &input, sizeof(input));
}

}  // namespace

Spot::Spot(const CWSCtrl& ctrl)
    : m_locate([ctrl] { return ToScreen(ctrl, ctrl->GetSize().cx / 2, ctrl->GetSize().cy / 2); }) {}

Spot::Spot(const CWSCtrl& ctrl, int x, int y) : m_locate([=] { return ToScreen(ctrl, x, y); }) {}

Spot Spot::FromCursor(int dx, int dy) {
    // The cursor is read inside the closure, when the spot is located, not when it is made.
    return Spot([=] { return POINT{CursorPos().x + dx, CursorPos().y + dy}; });
}

Tour::Tour(std::wstring folder) : m_folder(std::move(folder)) {
    ImLog_SetSink(this);
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 1};
    m_backdrop.CreateW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"Backdrop", nullptr, WS_POPUP, &screen, nullptr);
    m_backdropSkin.Create(m_backdrop, TRUE);
    m_backdropSkin.SetBkColor(kBackdropColor);
    m_backdrop.ShowWindow(SW_SHOWNOACTIVATE);
}

void Tour::Start(HWND wnd) {
    m_wnd = wnd;
    m_timer.Start(kSettleMs, this);
}

Tour::~Tour() {
    ImLog_SetSink(nullptr);
}

void Tour::Do(std::function<void()> action) {
    // Before the tour starts this appends. While a step runs, m_insertAt counts up from 0, so the
    // steps it adds go ahead of those already waiting, in the order they were added.
    m_steps.insert(m_steps.begin() + static_cast<ptrdiff_t>(m_insertAt++), std::move(action));
}

void Tour::OnTimer(WLTimer* timer) {
    // Restarted before the step runs, so that a Wait step can replace this interval with its own.
    m_timer.Restart(kStepMs);
    if (m_steps.empty()) {
        PostMessageW(m_wnd, WM_CLOSE, 0, 0);
        return;
    }
    // Taken off the queue before it is called, because the step may insert into the same deque.
    const std::function<void()> step = std::move(m_steps.front());
    m_steps.pop_front();
    m_insertAt = 0;
    step();
}

void Tour::Wait(unsigned milliseconds) {
    Do([=, this] { m_timer.Restart(milliseconds); });
}

void Tour::Mouse(DWORD flags, int data) {
    Do([=] { mouse_event(flags, 0, 0, data, 0); });
}

void Tour::Hover(const Spot& spot) {
    Do([spot] { MoveCursor(spot.Locate()); });
}

void Tour::Press() {
    Mouse(MOUSEEVENTF_LEFTDOWN);
}

void Tour::Release() {
    Mouse(MOUSEEVENTF_LEFTUP);
    Wait(kStepMs);
}

void Tour::Click(const Spot& spot) {
    Hover(spot);
    Press();
    Release();
}

void Tour::DoubleClick(const Spot& spot) {
    // Click ends with a wait, so the second press follows the first by about 75 ms, well inside
    // the usual double-click time.
    Click(spot);
    Press();
    Release();
}

void Tour::RightClick(const Spot& spot) {
    Hover(spot);
    Mouse(MOUSEEVENTF_RIGHTDOWN);
    Mouse(MOUSEEVENTF_RIGHTUP);
    Wait(kStepMs);
}

void Tour::Glide(const Spot& to) {
    Do([to, this] {
        const POINT start = CursorPos();
        const POINT end = to.Locate();
        // The moves are queued from within a step, so they run before whatever follows the glide.
        // From x 100 to 160 they go to 110, 120 and so on; the last, with i equal to kGlideSteps,
        // lands exactly on the end.
        for (int i = 1; i <= kGlideSteps; ++i) {
            const auto along = [i](int from, int until) { return from + (until - from) * i / kGlideSteps; };
            Do([point = POINT{along(start.x, end.x), along(start.y, end.y)}] { MoveCursor(point); });
        }
    });
}

void Tour::Drag(const Spot& from, const Spot& to) {
    Hover(from);
    Press();
    Glide(to);
    Wait(kSettleMs);
    Release();
}

void Tour::Wheel(const Spot& spot, int notches) {
    Hover(spot);
    for (int i = 0; i < std::abs(notches); ++i)
        Mouse(MOUSEEVENTF_WHEEL, notches < 0 ? -WHEEL_DELTA : WHEEL_DELTA);
}

void Tour::Type(std::wstring text) {
    Do([text = std::move(text)] {
        // Each UTF-16 unit gets its own press and release, so a character outside the basic plane
        // goes out as two pairs.
        for (const wchar_t character : text) {
            SendKey(0, character, KEYEVENTF_UNICODE);
            SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
        }
    });
    Wait(kStepMs);
}

void Tour::Key(WORD key, WORD modifier) {
    const auto send = [this](WORD code, DWORD flags) {
        // A zero code adds no step, which is how a key without a modifier is sent.
        if (code)
            Do([=] { SendKey(code, 0, flags); });
    };
    send(modifier, 0);
    send(key, 0);
    send(key, KEYEVENTF_KEYUP);
    send(modifier, KEYEVENTF_KEYUP);
}

// The wait lets the effects of earlier input arrive before holds is called.
void Tour::Expect(const char* what, std::function<bool()> holds) {
    Wait(kSettleMs);
    Do([what, holds = std::move(holds), this] {
        if (!holds())
            Fail(std::string("expected that ") + what);
    });
}

void Tour::Shot(std::string suffix) {
    Wait(kSettleMs);
    Do([suffix = std::move(suffix), this] {
        // Just a shot without a suffix counts as the page's own; AddPage adds one if this stays
        // false.
        m_pageHasShot |= suffix.empty();
        const std::string name = m_page + (suffix.empty() ? "" : "-") + suffix + ".png";
        const wnd_lib::WLRect rect = wnd_lib::WLWndBase(m_wnd).GetWindowRect();
        // Deflating by a negative margin grows the rectangle by 24 pixels on each side.
        if (!SaveScreenshot(rect.Deflate(-kShotMargin, -kShotMargin, -kShotMargin, -kShotMargin),
                            m_folder + L"\\" + g_strHelp->Widen(name)))
            Fail("cannot save " + name);
    });
}

void Tour::AddPage(std::string name, std::function<void()> visit) {
    Do([name = std::move(name), this] {
        m_page = name;
        m_pageHasShot = false;
    });
    // visit runs as a step itself, so what it queues goes before the closing step below, and
    // before the next page.
    Do(std::move(visit));
    Do([this] {
        if (!m_pageHasShot)
            Shot();
    });
}

void Tour::OnLog(const ImLogRecord& record) {
    if (record.kind == std::string_view("err") || std::string_view(record.text).starts_with("missing picture"))
        Fail(std::string(record.file) + ":" + std::to_string(record.line) + ": " + record.text);
}

void Tour::Fail(const std::string& why) {
    m_failed = true;
    std::fprintf(stderr, "gallery: %s: %s\n", m_page.c_str(), why.c_str());
}
