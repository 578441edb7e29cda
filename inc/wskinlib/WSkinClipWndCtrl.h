#pragma once

#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinCtrl.h"

/// A child window with a skin of its own. Without that skin it lets the mouse through.
class QUILLET_API CWSkinClipWnd : public wnd_lib::WLWnd {
public:
    CWSkinClipWnd() = default;
    /// Window and skin stay with their object: a copy starts without them, and assignment changes nothing.
    CWSkinClipWnd(const CWSkinClipWnd&) : WLWnd() {}  // NOLINT(bugprone-copy-constructor-init)
    CWSkinClipWnd& operator=(const CWSkinClipWnd&) { return *this; }

    CWSkinObj& GetSkin() { return m_skin; }

    LRESULT DefWndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CWSkinObj m_skin;
};

/// A control that keeps a real, white child window on its rectangle. That window has a control tree of its own, which
/// it clips; reach its skin with `g_skinLib->GetSkinFromWnd(GetCtrlWnd())`.
class QUILLET_API CWSkinClipWndCtrl : public CWSkinCtrl {
public:
    CWSkinClipWndCtrl() = default;
    CWSkinClipWndCtrl(const CWSkinClipWndCtrl&) = default;
    CWSkinClipWndCtrl& operator=(const CWSkinClipWndCtrl&) = default;
    ~CWSkinClipWndCtrl() override;

    /// Answers 0, and leaves the control destroyed, when the window cannot be made.
    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    HWND GetCtrlWnd() override { return m_wnd.m_hWnd; }
    void _OnCtrlRectChange() override;

private:
    bool CreateClipWnd(HWND parent, int unicode);

    CWSkinClipWnd m_wnd;
};
