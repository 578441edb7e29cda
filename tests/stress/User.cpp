/*
 * Turns simulated mouse and keyboard actions into messages that are sent, and so handled, before
 * the call returns. Mouse messages go to the window with the capture or else the one under the
 * pointer, the others to the focus. A press or release first updates the key table and hands it to
 * the system, so that a handler that asks for the key state sees what the message says.
 */
#include "User.h"

#include <algorithm>

#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"

namespace {

constexpr int kEdgeWidth = 20;

// Half the draws span the whole range and half stay within 20 pixels of an end. From 0 to 100, an
// inset of 5 gives 5 or 94. An empty or reversed range counts as length 1 and gives low.
int PickBetween(Dice& dice, int low, int high) {
    const int length = std::clamp(high - low, 1, 2000);
    const int inset = dice.Below(dice.Flag() ? length : std::min(length, kEdgeWidth));
    return dice.Flag() ? low + inset : low + length - 1 - inset;
}

void SendToFocus(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HWND focus = GetFocus())
        SendMessageW(focus, message, wParam, lParam);
}

}  // namespace

void User::MoveTo(POINT point) {
    static const POINT last = {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    m_pointer = {std::clamp(point.x, 0L, last.x), std::clamp(point.y, 0L, last.y)};
    SetCursorPos(m_pointer.x, m_pointer.y);
    SendMouse(WM_MOUSEMOVE);
}

void User::MoveOver(Dice& dice, const CWSCtrl& ctrl) {
    if (!ctrl->GetOwner())
        return;
    const RECT rect = ctrl->GetRect();
    POINT point = {PickBetween(dice, rect.left, rect.right), PickBetween(dice, rect.top, rect.bottom)};
    ClientToScreen(ctrl->GetOwner()->GetWnd(), &point);
    MoveTo(point);
}

void User::Press(const Button& button, bool doubleClick) {
    Hold(button.key, true);
    SendMouse(doubleClick ? button.doubleClick : button.down);
}

void User::Release(const Button& button) {
    Hold(button.key, false);
    SendMouse(button.up);
    if (button.key == VK_LBUTTON)
        PostMessageW(nullptr, WM_LBUTTONUP, 0, 0);  // the system's move and size loops read the queue
}

void User::Click(const Button& button) {
    Press(button);
    Release(button);
}

void User::Wheel(int notches) {
    // The wheel message carries screen coordinates, unlike the client coordinates in SendMouse.
    SendToFocus(WM_MOUSEWHEEL, MAKEWPARAM(HeldFlags(), notches * WHEEL_DELTA), MAKELPARAM(m_pointer.x, m_pointer.y));
}

void User::SetKey(int key, bool down) {
    Hold(key, down);
    // A key-up has the previous-state and transition bits set, and a repeat count of 1.
    SendToFocus(down ? WM_KEYDOWN : WM_KEYUP, key, MAKELPARAM(1, down ? 0 : KF_UP | KF_REPEAT));
}

void User::Tap(int key) {
    SetKey(key, true);
    SetKey(key, false);
}

void User::Type(wchar_t character) {
    SendToFocus(WM_CHAR, character, 1);
}

void User::Hold(int key, bool down) {
    if (IsDown(key) == down)
        return;
    m_keys[key] = down ? 0x80 : 0;
    SetKeyboardState(m_keys.data());
}

WPARAM User::HeldFlags() const {
    WPARAM flags = (IsDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsDown(VK_CONTROL) ? MK_CONTROL : 0);
    for (const Button& button : {kLeft, kRight, kMiddle})
        flags |= IsDown(button.key) ? button.flag : 0;
    return flags;
}

void User::SendMouse(UINT message) {
    HWND wnd = GetCapture();
    if (!wnd)
        wnd = WindowFromPoint(m_pointer);
    POINT point = m_pointer;
    // Without a window under the pointer the thread id is 0, so nothing is sent. Windows of other
    // threads and programs are left alone too.
    if (GetWindowThreadProcessId(wnd, nullptr) == GetCurrentThreadId() && ScreenToClient(wnd, &point))
        SendMessageW(wnd, message, HeldFlags(), MAKELPARAM(point.x, point.y));
}
