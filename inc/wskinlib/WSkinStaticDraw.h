#pragma once

#include "corvane/imgdraw.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinDraw.h"

/// The picture drawer. Over a built-in skin it paints a transparent control's colours translucently, through GDI+.
class QUILLET_API CWSkinStaticDraw : public IWSkinCtrlDraw,
                                     public TWSkinIntf<IWSkinStatic>,
                                     public TWSkinIntf<IWSkinScale> {
    IM_CLASS(CWSkinStaticDraw, IWSkinCtrlDraw, "KELDRA")

    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;

    int SetBkImageW(const wchar_t* path, COLORREF key = kNoColor) override;
    int SetBkImage(const CImg& image, COLORREF ignored = kNoColor) override;
    CImg GetBkImage() override { return m_image; }
    int SetLightBkImageW(const wchar_t* path) override;
    int SetLightBkImage(const CImg& image) override;
    CImg GetLightBkImage() override { return m_lightImage; }
    void SetBkColor(COLORREF color) override { _SetValue(m_bkColor, color); }
    COLORREF GetBkColor() override { return m_bkColor; }
    void SetBoderColor(COLORREF color) override { _SetValue(m_borderColor, color); }
    COLORREF GetBoderColor() override { return m_borderColor; }
    /// A delegate that leads back to this drawer is ignored.
    void SetDelegateDraw(CImObT<IWSkinCtrlDraw> draw) override;
    CImObT<IWSkinCtrlDraw> GetDelegateDraw() override { return m_delegate; }
    void SetBkAlpha(float alpha) override { _SetValue(m_bkAlpha, alpha); }
    float GetBkAlpha() override { return m_bkAlpha; }
    void SetBorderAlpha(float alpha) override { _SetValue(m_borderAlpha, alpha); }
    float GetBorderAlpha() override { return m_borderAlpha; }
    void SetBorderSides(int sides) override { _SetValue(m_borderSides, sides); }
    int GetBorderSides() override { return m_borderSides; }
    void SetBkDraw(CImObj draw) override { _SetObj(m_bkDraw, draw); }
    void SetModifyColor(int on) override { _SetValue(m_modifyColor, on); }
    int GetModifyColor() override { return m_modifyColor; }
    void SetEllipse(int on) override { _SetValue(m_ellipse, on); }
    int GetEllipse() override { return m_ellipse; }
    void ModifyAlpha(CWSCtrl ctrl) override;
    void SetRefCtrl(CWSCtrl ctrl) override;
    void RewindBkImage() override { m_image.SetCurFrame(0); }

    void SetScaleParam(int left, int right, int top, int bottom) override {
        _SetValue(m_margins, {left, right, top, bottom});
    }
    const ImgMargins& GetScaleParam() const { return m_margins; }

private:
    const CImg& CurrentImage() const;
    COLORREF FillColor(const CWSCtrl& ctrl) const;
    COLORREF BorderColor(const CWSCtrl& ctrl) const;
    void DrawOpaque(const CWSCtrl& ctrl, wnd_lib::WLDC& dc) const;
    void DrawTranslucent(const CWSCtrl& ctrl, wnd_lib::WLDC& dc) const;
    void DrawImage(HDC dc, const RECT& rect) const;

    CImg m_image;
    CImg m_lightImage;
    COLORREF m_keyColor = kNoColor;
    COLORREF m_bkColor = kNoColor;
    COLORREF m_borderColor = kNoColor;
    float m_bkAlpha = 1;
    float m_borderAlpha = 1;
    ImgMargins m_margins;
    int m_borderSides = kAllSides;
    CImObT<IWSkinDrawBackImageAlpha> m_bkDraw;
    CImObT<IWSkinCtrlDraw> m_delegate;
    int m_modifyColor = 0;
    int m_ellipse = 0;
    CWSCtrl m_refCtrl;
};

/// The colour drawer.
class QUILLET_API CWSkinStaticDrawColor : public IWSkinCtrlDraw, public TWSkinIntf<IWSkinStaticColor> {
    IM_CLASS(CWSkinStaticDrawColor, IWSkinCtrlDraw, "KELDRA")

    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;

    void SetBkColor(COLORREF color) override { _SetValue(m_bkColor, color); }
    COLORREF GetBkColor() override { return m_bkColor; }
    void SetBoderColor(COLORREF color) override { _SetValue(m_borderColor, color); }
    COLORREF GetBoderColor() override { return m_borderColor; }
    void SetModifyColor(int on) override { _SetValue(m_modifyColor, on); }
    int GetModifyColor() override { return m_modifyColor; }

private:
    COLORREF m_bkColor = kNoColor;
    COLORREF m_borderColor = kNoColor;
    int m_modifyColor = 0;
};
