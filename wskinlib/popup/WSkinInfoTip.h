#pragma once

#include "popup/WSkinInfoTipWnd.h"
#include "tavlon/imtimer.h"

/// The info tip of a button: it places the balloon, and hides it when the cursor has left both.
class CWSkinInfoTipObj : public IWSkinInfoObj, public WLTimerEvent, public TWSkinIntf<IWSkinInfoBtn> {
    IM_CLASS(CWSkinInfoTipObj, IWSkinInfoObj, "QUILLET")

    void SetSink(IWSkinInfoTipEvent* sink) { _SetObj(m_tip.m_pEvent, sink); }

    void ShowInfoTip(HWND owner, const RECT* ctrlRect, CWSCtrl ctrl) override;
    void HideInfoTip() override;
    IWSkinInfoBtn* GetInfoBtn() override { return _IsNull() ? IWSkinInfoBtn::GetNull() : this; }
    void OnTimer(WLTimer* timer) override;
    void _Uninit() override { HideInfoTip(); }

    int GetArrowOffset() override { return m_tip.m_look.arrowOffset; }
    void SetArrowOffset(int offset) override { _SetObj(m_tip.m_look.arrowOffset, offset); }
    int GetTipWidth() override { return m_tip.m_look.width; }
    void SetTipWidth(int width) override { _SetObj(m_tip.m_look.width, width); }
    const wchar_t* GetTipText() override { return m_tip.m_look.text.c_str(); }
    void SetTipText(const wchar_t* text) override { _SetObj(m_tip.m_look.text, g_strHelp->NotNull(text)); }
    void SetLinkText(const wchar_t* text) override { _SetObj(m_tip.m_look.linkText, g_strHelp->NotNull(text)); }
    const wchar_t* GetLinkText() override { return m_tip.m_look.linkText.c_str(); }
    void SetLinkId(int id) override { _SetObj(m_tip.m_look.linkId, id); }
    int GetLinkId() override { return m_tip.m_look.linkId; }
    HWND GetTipWnd() override { return m_tip.m_hWnd; }
    void SetHideOnPress(int hide) override { _SetObj(m_hideOnPress, hide); }
    int GetHideOnPress() override { return m_hideOnPress; }
    CImg GetTipImage() override { return m_tip.m_look.image; }
    void SetTipImage(const wchar_t* path) override {
        if (_IsNotNull())
            m_tip.m_look.image.SetW(path);
    }
    void SetHoverMargin(int margin) override { _SetObj(m_hoverMargin, margin); }
    int GetHoverMargin() override { return m_hoverMargin; }
    void SetTipAbove(int above) override { _SetObj(m_tip.m_look.above, above); }
    int GetTipAbove() override { return m_tip.m_look.above; }
    void SetHideOnLeaveCtrl(int hide) override { _SetObj(m_hideOnLeaveCtrl, hide); }
    int GetHideOnLeaveCtrl() override { return m_hideOnLeaveCtrl; }
    void SetBorderColor(COLORREF color) override { _SetObj(m_tip.m_look.borderColor, color); }
    void SetLayeredPaint(int layered) override { _SetObj(m_tip.m_look.layered, layered); }
    int GetAboveOffset() override { return m_aboveOffset; }
    void SetAboveOffset(int offset) override { _SetObj(m_aboveOffset, offset); }

private:
    bool IsHeldOpenAt(POINT cursor);

    CWSkinInfoTipWnd m_tip{*this};
    CImTimer m_timer;
    int m_hideOnPress = 0;
    int m_hideOnLeaveCtrl = 0;
    int m_hoverMargin = 0;
    int m_aboveOffset = 0;
    wnd_lib::WLRect m_ctrlRect;
    CWSCtrl m_ctrl;
    wnd_lib::WLWndBase m_owner;
};
