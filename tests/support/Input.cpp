/*
 * Turns calls on a mouse and a keyboard object into real system input and then empties the
 * thread's message queue, so that a step has been handled when its call returns. Mouse steps end
 * in `Mouse::Handle`, which leaves the pumping out in queue-only mode; key steps go through
 * `SendKey`. `SendKey` notes held modifiers in a shared table, and `Pump` reads it for each
 * message before dispatch. Both classes keep a set of what is down, so that their destructors can
 * let go of it.
 */
#include "support/Input.h"

#include <ranges>

namespace {

struct ButtonFlags {
    DWORD down;
    DWORD up;
};

constexpr ButtonFlags kButtons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};

/// The time stamp of mouse input, by which the system tells double clicks.
DWORD g_mouseTime = 1;

struct Modifier {
    int key;
    WPARAM mouseFlag;
    bool held = false;
};

// Mouse messages have no MK_ flag for Alt, hence the 0: it is restored in the keyboard state
// alone.
Modifier g_modifiers[] = {{VK_SHIFT, MK_SHIFT}, {VK_CONTROL, MK_CONTROL}, {VK_MENU, 0}};

/// Some time after any change of focus or pointer, Wine rereads the modifiers from the display, which knows nothing of
/// simulated keys.
void RestoreModifiers(MSG& message) {
    for (const Modifier& modifier : g_modifiers) {
        if (!modifier.held)
            continue;
        BYTE state[256] = {};
        GetKeyboardState(state);
        // The high bit of a key's byte means that it is down. Or-ing it in keeps the toggle bit
        // and the other keys as they were.
        state[modifier.key] |= 0x80;
        SetKeyboardState(state);
        if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
            message.wParam |= modifier.mouseFlag;
    }
}

void SendKey(int key, DWORD flags) {
    for (Modifier& modifier : g_modifiers) {
        // Noted before the event is sent, because the `Pump` below already restores modifiers from
        // this table.
        if (modifier.key == key)
            modifier.held = !(flags & KEYEVENTF_KEYUP);
    }
    // Page Up, Page Down, End, Home, the arrows, Insert and Delete share scan codes with the
    // numeric pad; the extended flag tells them apart.
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
    Pump();
}

}  // namespace

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        RestoreModifiers(message);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool RunMessageLoopUntil(const std::function<bool()>& done, DWORD ms) {
    const DWORD deadline = ::GetTickCount() + ms;
    const UINT_PTR wake = ::SetTimer(nullptr, 0, 10, nullptr);  // so that GetMessage does not wait for ever
    MSG message;
    // A condition that already holds handles no message, and WM_QUIT ends the loop early.
    while (!done() && ::GetTickCount() < deadline && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::KillTimer(nullptr, wake);
    return done();
}

void Mouse::Send(DWORD flags, int data) {
    INPUT input = {INPUT_MOUSE, {}};
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    input.mi.time = g_mouseTime;
    SendInput(1, &input, sizeof(input));
    Handle();
}

void Mouse::Handle() const {
    if (!m_queueOnly)
        Pump();
}

void Mouse::MoveTo(POINT point) {
    if (m_wnd)
        ClientToScreen(m_wnd, &point);
    SetCursorPos(point.x, point.y);
    Handle();
}

void Mouse::Press(POINT point, Button button) {
    MoveTo(point);
    // With a double-click time of 500 ms the stamp moves on by 1000, out of reach of the last
    // press. It moves nowhere else, so the second button-down of `DoubleClick`, which skips
    // `Press`, carries the stamp of the first.
    g_mouseTime += 2 * GetDoubleClickTime();
    m_held.insert(button);
    Send(kButtons[button].down);
}

void Mouse::Release(Button button) {
    m_held.erase(button);
    Send(kButtons[button].up);
}

void Mouse::Click(POINT point, Button button) {
    Press(point, button);
    Release(button);
}

void Mouse::DoubleClick(POINT point, Button button) {
    Click(point, button);
    Send(kButtons[button].down);
    Release(button);
}

void Mouse::Drag(POINT from, POINT to) {
    Press(from);
    MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveTo(to);
    Release();
}

void Mouse::Wheel(POINT point, int notches) {
    MoveTo(point);
    Send(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void Mouse::ReleaseAll() {
    // `Release` erases the button from the set, so the loop ends; the first element is looked up
    // anew each time.
    while (!m_held.empty())
        Release(*m_held.begin());
}

void Keyboard::Down(int key) {
    m_held.insert(key);
    SendKey(key, 0);
}

void Keyboard::Up(int key) {
    m_held.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
}

void Keyboard::Chord(std::initializer_list<int> keys) {
    for (const int key : keys)
        Down(key);
    for (const int key : keys | std::views::reverse)
        Up(key);
}

void Keyboard::Type(std::wstring_view text) {
    for (const wchar_t character : text) {
        // The focus is asked for again at each character, since handling the last one may have
        // moved it.
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        Pump();
    }
}

void Keyboard::ReleaseAll() {
    while (!m_held.empty())
        Up(*m_held.begin());
}
