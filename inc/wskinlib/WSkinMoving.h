#pragma once

#include "wskinlib/WSkinDef.h"

/// Moves a borderless window; see `IWSkin::SetMoveProc`. It is offered the messages that hit no control.
class CWSkinMoving : public CImOQuery {
    IM_CLASS(CWSkinMoving, CImOQuery, "KELDRA")

    virtual void ResetState() {}
    /// Setting `handled` to 1 makes the answer the message's result.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }
    virtual int IsMoving() { return 0; }
    /// Where the window was grabbed, from its top-left corner; -1 while it is not moving.
    virtual int GetMoveOffsetX() { return -1; }
    virtual int GetMoveOffsetY() { return -1; }
};

/// Turns a press on the window's background into the system's own move loop.
class QUILLET_API CWSkinWndMoveSys : public CWSkinMoving {
    IM_CLASS(CWSkinWndMoveSys, CWSkinMoving, "KELDRA")

    void SetOwner(IWSkin* owner);

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    int IsMoving() override { return m_moving; }
    int GetMoveOffsetX() override { return m_grab.x; }
    int GetMoveOffsetY() override { return m_grab.y; }

private:
    static constexpr POINT kNoGrab = {-1, -1};

    LRESULT RunMoveLoop(WPARAM wParam, LPARAM lParam);

    CWSkinRef m_owner;
    bool m_moving = false;
    POINT m_grab = kNoGrab;
};
