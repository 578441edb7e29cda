#pragma once

#include "wskinlib/WSkinBtnDraw.h"
#include "wskinlib/WSkinBtnX.h"

/// A button that stays down until it is switched off. With two drawers, the second paints it while it is on.
class QUILLET_API CWSwitchBtn : public CWSkinBtnExX, public TWSkinIntf<IWSwitchBtn> {
    IM_CLASS(CWSwitchBtn, CWSkinBtnExX, "QUILLET")

    int Create(IWSkin* owner, CWSCtrl parent) override { return CreateWithStockLook(owner, std::move(parent)); }
    void Destroy() override;
    IWSwitchBtn* QuerySwitchBtn() override { return this; }
    void OnLButtonDown(int x, int y, unsigned flags) override;
    /// Raises `OnBtnRClickUp` at once, and only while the switch is on.
    void OnRButtonUp(int x, int y, unsigned flags) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;

    int IsSwitchOn() override { return m_on; }
    int GetClickWhenOn() override { return m_clickWhenOn; }
    void SetClickWhenOn(int on) override { Store(m_clickWhenOn, on); }
    void SwitchOn() override { Store(m_on, true); }
    void SwitchOff() override;
    void SetOnBkImage(const wchar_t* path) override;
    void SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                       const wchar_t* disabled) override;
    void SetStateTextColor(COLORREF hover, COLORREF on) override;
    void SetTextLeft(int left) override { Store(m_look.textLeft, left); }
    int GetTextLeft() override { return m_look.textLeft; }

private:
    struct Look {
        CImg onBackground;
        TWSByState<CImg> images;
        COLORREF hoverTextColor = kNoColor;
        COLORREF onTextColor = kNoColor;
        int textLeft = 0;
    };

    void PaintCaption(wnd_lib::WLDC& dc, COLORREF color);

    bool m_on = false;
    int m_clickWhenOn = 0;
    Look m_look;
};

/// A button with an icon, a caption beside it and a picture at its right edge.
class QUILLET_API CWSkinIconBtn : public CWSkinBtnExX, public TWSkinIntf<IWSkinIconBtn> {
    IM_CLASS(CWSkinIconBtn, CWSkinBtnExX, "QUILLET")

    int Create(IWSkin* owner, CWSCtrl parent) override { return CreateWithStockLook(owner, std::move(parent)); }
    void Destroy() override;
    IWSkinIconBtn* QueryIconBtn() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;

    void SetPressedOffset(int on) override { Store(m_pressedOffset, on == 1); }
    void SetIcon(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, const wchar_t* disabled,
                 COLORREF transColor) override;
    void SetRightImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int rightMargin) override;
    void SetTextOffset(int dx) override { Store(m_textOffset, dx); }
    void SetIconOffset(int dx) override { Store(m_iconOffset, dx); }
    void SetBkColor(COLORREF color) override { Store(m_bkColor, color); }

private:
    void PaintIconAndCaption(wnd_lib::WLDC& dc, const wnd_lib::WLRect& rect, WLSTATE state);

    TWSByState<CImg> m_icons;
    COLORREF m_transColor = kNoColor;
    TWSByState<CImg> m_rightImages;
    int m_rightMargin = 0;
    bool m_pressedOffset = false;
    int m_textOffset = 0;
    int m_iconOffset = 0;
    COLORREF m_bkColor = kNoColor;
};
