#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string_view>

/// Dispatches messages, posted events and paints until none is left.
void Pump();
/// Runs a real message loop, as a host's would, until `done` answers true or the time has passed. Answers `done`.
bool RunMessageLoopUntil(const std::function<bool()>& done, DWORD ms = 2000);

/// The real mouse. Points are in the client coordinates of a window; each step waits until it has been handled.
class Mouse {
public:
    enum Button { kLeft, kRight, kMiddle };

    explicit Mouse(HWND wnd = nullptr) { Over(wnd); }
    ~Mouse() { ReleaseAll(); }

    /// The window that points refer to from now on; null for the screen.
    void Over(HWND wnd) { m_wnd = wnd; }
    /// While on, each step only puts its input in the queue, for a message loop of the test's own to handle.
    void QueueOnly(bool on) { m_queueOnly = on; }

    void MoveTo(POINT point);
    /// Two presses never make a double click, however quickly they follow each other.
    void Press(POINT point, Button button = kLeft);
    void Release(Button button = kLeft);
    void Click(POINT point, Button button = kLeft);
    void DoubleClick(POINT point, Button button = kLeft);
    void Drag(POINT from, POINT to);
    /// Positive notches turn the wheel away from the user.
    void Wheel(POINT point, int notches);
    void ReleaseAll();

private:
    void Send(DWORD flags, int data = 0);

    void Handle() const;

    HWND m_wnd = nullptr;
    bool m_queueOnly = false;
    std::set<Button> m_held;
};

/// The real keyboard; each step waits until it has been handled.
class Keyboard {
public:
    ~Keyboard() { ReleaseAll(); }

    void Down(int key);
    void Up(int key);
    void Tap(int key) { Chord({key}); }
    /// Presses the keys in order and releases them in reverse: `Chord({VK_CONTROL, 'A'})`.
    void Chord(std::initializer_list<int> keys);
    /// Sends the characters to the focus window, whatever the keyboard layout is.
    void Type(std::wstring_view text);
    void ReleaseAll();

private:
    std::set<int> m_held;
};
