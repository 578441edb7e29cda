#pragma once

#include "wskinlib/WSkinCtrl.h"

class IWSkinWndCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSkinWndCtrl)

    /// A child of the owner window; it stays the host's, and moves at the control's next rectangle change.
    virtual void SetCtrlWnd(HWND wnd) {}
    /// A fixed height for the window; -1 takes the control's.
    virtual int GetWndHeight() { return -1; }
    virtual void SetWndHeight(int height) {}
    /// With 0, showing the control does not show the window.
    virtual void SetAutoShowWnd(int autoShow) {}
    virtual int IsAutoShowWnd() { return 1; }
};

/// Carries a real child window that moves, shows, hides and is clipped with the control.
class QUILLET_API CWSkinCtrlWnd : public CWSkinCtrl, public TWSkinIntf<IWSkinWndCtrl> {
public:
    IWSkinWndCtrl* QueryWndCtrl() override { return this; }
    HWND GetCtrlWnd() override { return m_wnd; }
    void _OnCtrlRectChange() override;
    void SetVisible(int visible) override;
    void SetEnable(int enable) override;
    void Destroy() override;

    void SetCtrlWnd(HWND wnd) override { m_wnd = wnd; }
    int GetWndHeight() override { return m_wndHeight; }
    void SetWndHeight(int height) override { m_wndHeight = height; }
    void SetAutoShowWnd(int autoShow) override { m_autoShow = autoShow; }
    int IsAutoShowWnd() override { return m_autoShow; }

private:
    HWND m_wnd = nullptr;
    int m_wndHeight = -1;
    int m_autoShow = 1;
};
