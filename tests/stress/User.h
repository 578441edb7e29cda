#pragma once

#include <windows.h>

#include <array>

#include "Dice.h"
#include "wskinlib/WSCtrl.h"

/// A mouse and a keyboard that send their messages straight to the window that the system would choose. Real input
/// would be slower, and its timing would keep a run from replaying.
class User {
public:
    struct Button {
        int key;
        WPARAM flag;
        UINT down;
        UINT up;
        UINT doubleClick;
    };
    static constexpr Button kLeft = {VK_LBUTTON, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    static constexpr Button kRight = {VK_RBUTTON, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    static constexpr Button kMiddle = {VK_MBUTTON, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};

    /// On the screen.
    POINT Pointer() const { return m_pointer; }
    bool IsDown(int key) const { return m_keys[key] != 0; }

    void MoveTo(POINT point);
    /// Anywhere on the control, and more often near its edges, where the arrows, headers and sizing zones are.
    void MoveOver(Dice& dice, const CWSCtrl& ctrl);
    void Press(const Button& button, bool doubleClick = false);
    void Release(const Button& button);
    void Click(const Button& button);
    void Wheel(int notches);

    void SetKey(int key, bool down);
    void Tap(int key);
    static void Type(wchar_t character);

private:
    void Hold(int key, bool down);
    WPARAM HeldFlags() const;
    void SendMouse(UINT message);

    POINT m_pointer = {};
    std::array<BYTE, 256> m_keys = {};
};
