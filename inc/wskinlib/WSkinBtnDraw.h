#pragma once

#include "corvane/imgdraw.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinStatic.h"

/// One value for each state of a button.
template <class T>
struct TWSByState {
    /// Anything that is no state reads as normal.
    const T& operator[](IWSkinBtn::WLSTATE state) const {
        switch (state) {
        case IWSkinBtn::STATE_HOVER:
            return hover;
        case IWSkinBtn::STATE_PRESSED:
            return pressed;
        case IWSkinBtn::STATE_DISABLED:
            return disabled;
        default:
            return normal;
        }
    }

    T normal{};
    T hover{};
    T pressed{};
    T disabled{};
};

/// Paints the picture of the state as a nine-grid, and the caption over it.
class QUILLET_API CWSkinBtnDraw4State : public IWSkinBtnDraw,
                                        public TWSkinIntf<IWSkinBtn4State>,
                                        public TWSkinIntf<IWSkinScale> {
    IM_CLASS(CWSkinBtnDraw4State, IWSkinBtnDraw, "KELDRA")

    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;
    /// Paints any picture with this drawer's margins and key colour.
    void DrawGrid(wnd_lib::WLDC& dc, const CImg& image, const RECT& rect) const;

    void SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, const wchar_t* disabled,
                       COLORREF transColor) override;
    void SetCenter(int center) override { _SetObj(m_center, center == 1); }
    void SetSelImage(const wchar_t* path) override;
    void SetMDownImage(const wchar_t* path) override;
    void SetDownOffset(int on) override { _SetObj(m_downOffset, on != 0); }
    void SetColorModifier(CImObj modifier) override { _SetObj(m_modifier, std::move(modifier)); }
    void SetScaleParam(int left, int right, int top, int bottom) override {
        _SetObj(m_margins, ImgMargins{left, right, top, bottom});
    }

private:
    const CImg& GetStateImage(IWSkinBtn& btn) const;

    TWSByState<CImg> m_images;
    CImg m_selImage;
    CImg m_middleImage;
    COLORREF m_transColor = kNoColor;
    ImgMargins m_margins;
    bool m_center = false;
    bool m_downOffset = false;
    CImObj m_modifier;
};

/// Paints a flat fill and a border, and the caption over them.
class QUILLET_API CWSkinBtnDrawColor : public IWSkinBtnDraw, public TWSkinIntf<IWSkinBtnColor> {
    IM_CLASS(CWSkinBtnDrawColor, IWSkinBtnDraw, "KELDRA")

    struct Colors {
        COLORREF fill = kNoColor;
        COLORREF border = kNoColor;
    };

    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;
    /// What the control would be painted with now.
    Colors CalcColor(const CWSCtrl& ctrl);

    void SetBkColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) override;
    void SetBorderColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) override;
    void SetBorderWidth(int width) override { _SetObj(m_borderWidth, width); }
    void SetSelBkColor(COLORREF color) override { _SetObj(m_selFill, color); }
    COLORREF GetSelBkColor() override { return m_selFill; }
    void SetBkAlpha(float normal, float pressed, float hover, float disabled) override;
    void SetBorderAlpha(float normal, float pressed, float hover, float disabled) override;
    void SetAlphaFollowCtrl(int normal, int pressed, int hover, int disabled) override;
    void SetOwnerCtrl(CWSCtrl ctrl) override { _SetObj(m_ownerCtrl, std::move(ctrl)); }
    void ApplyCtrlAlpha(CWSCtrl ctrl) override;
    COLORREF GetCurBkColor(CWSCtrl ctrl) override { return CalcColor(ctrl).fill; }
    void SetBkDraw(CImObj draw) override;
    void SetUseSelColor(int on) override { _SetObj(m_useSelColor, on); }
    int GetUseSelColor() override { return m_useSelColor; }
    void SetModifyColor(int on) override { _SetObj(m_tint, on); }
    int GetModifyColor() override { return m_tint; }
    void SetUseLockState(int on) override { _SetObj(m_useLockState, on == 1); }

private:
    struct Paint {
        COLORREF color = kNoColor;
        float alpha = 1;
    };

    struct Layer {
        Paint In(IWSkinBtn::WLSTATE state) const;
        /// The pressed colour with the hover opacity.
        Paint Selected() const { return {colors.pressed, alphas.hover >= 0 ? alphas.hover : alphas.pressed}; }

        TWSByState<COLORREF> colors{kNoColor, kNoColor, kNoColor, kNoColor};
        TWSByState<float> alphas{1, 1, 1, 1};
    };

    IWSkinBtn::WLSTATE GetShownState(IWSkinBtn& btn) const;
    COLORREF Resolve(Paint paint, bool hasBackground);

    Layer m_fill;
    Layer m_border;
    COLORREF m_selFill = kNoColor;
    TWSByState<bool> m_followsCtrl{true, true, true, true};
    int m_borderWidth = 1;
    int m_useSelColor = 1;
    int m_tint = 0;
    bool m_useLockState = false;
    bool m_askingOwner = false;
    CImObj m_bkDraw;
    CWSCtrl m_ownerCtrl;
};

/// Paints the caption of one control as a link. It paints nothing until it has that control.
class QUILLET_API CWSkinBtnDrawString : public IWSkinBtnDraw, public TWSkinIntf<IWSStringBtn> {
    IM_CLASS(CWSkinBtnDrawString, IWSkinBtnDraw, "KELDRA")

    void SetOwnerCtrl(CWSCtrl ctrl) { _SetObj(m_ownerCtrl, std::move(ctrl)); }
    /// `ctrl` gives only the state and the character spacing.
    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;

    void SetText(const wchar_t* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) override;
    void SetTextA(const char* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) override;
    void SetHoverUnderline(int on, int length) override;
    void SetUnderlineLength(int length) override { _SetObj(m_lineLength, length); }
    int GetHoverUnderline() override { return m_hoverLine; }
    void SetAlwaysUnderline(int on) override { _SetObj(m_alwaysLine, on); }
    int GetAlwaysUnderline() override { return m_alwaysLine; }
    void SetDisableColor(COLORREF color) override { _SetObj(m_colors.disabled, color); }
    void SetUnderlineFitText(int on) override { _SetObj(m_lineFitsText, on); }
    int GetUnderlineFitText() override { return m_lineFitsText; }
    void SetDownOffset(int on) override { _SetObj(m_downOffset, on != 0); }
    void SetFont(const wchar_t* face, int size, int weight) override;

private:
    static constexpr int kAutoLength = -1;
    static constexpr COLORREF kActiveColor = RGB(22, 122, 235);

    wnd_lib::WLRect PlaceUnderline(const wnd_lib::WLRect& rect, UINT format);
    int GetLineLength(int automatic) const { return m_lineLength == kAutoLength ? automatic : m_lineLength; }

    TWSByState<COLORREF> m_colors{RGB(0, 0, 0), kActiveColor, kActiveColor, RGB(120, 120, 120)};
    int m_hoverLine = 0;
    int m_alwaysLine = 0;
    int m_lineFitsText = 0;
    int m_lineLength = kAutoLength;
    bool m_downOffset = true;
    CWSCtrl m_ownerCtrl;
};

/// Paints an icon over a highlight that fades when the mouse leaves. It fades one button at a time.
class QUILLET_API CWSkinBtnDrawAlpha : public IWSkinBtnDraw, public IWSkinBtnDrawAlpha, public WLTimerEvent {
    IM_CLASS(CWSkinBtnDrawAlpha, IWSkinBtnDraw, "KELDRA")
    IM_PART(IWSkinBtnDrawAlpha)

    void Draw(CWSCtrl ctrl, wnd_lib::WLDC& dc) override;
    void OnStateChanged(CWSCtrl btn, IWSkinBtn::WLSTATE oldState) override;
    void OnTimer(WLTimer* timer) override;
    void _Uninit() override;

    void SetAlphaParam(int hoverGrow, int pressShrink, BYTE hoverAlpha, BYTE pressedAlpha) override;
    void SetImages(const wchar_t* background, const wchar_t* icon, const wchar_t* hoverOverlay,
                   const wchar_t* pressedOverlay, const wchar_t* disabledIcon, COLORREF transColor) override;

private:
    struct Overlay {
        CImg image;
        int alpha = 255;
    };

    /// The highlight of that state, or null when it has none of its own.
    const Overlay* GetOverlay(IWSkinBtn::WLSTATE state) const;
    void DrawIcon(IWSkinCtrl& ctrl, wnd_lib::WLDC& dc, IWSkinBtn::WLSTATE state) const;
    void EndFade();

    CImg m_background;
    CImg m_icon;
    CImg m_disabledIcon;
    COLORREF m_transColor = kNoColor;
    int m_hoverGrow = 0;
    int m_pressShrink = 0;
    Overlay m_hover;
    Overlay m_pressed;
    Overlay m_fading;
    TWSUncopied<CImTimer> m_fadeTimer;
    CWSCtrl m_fadedCtrl;
};

/// Paints a button as the top left part of another control, unscaled.
class QUILLET_API CWSkinBtnDrawOtherCtrl : public IWSkinBtnDraw {
    IM_CLASS(CWSkinBtnDrawOtherCtrl, IWSkinBtnDraw, "KELDRA")

    CWSCtrl GetCtrl() const { return m_paintedCtrl; }
    void SetCtrl(CWSCtrl ctrl) { _SetObj(m_paintedCtrl, std::move(ctrl)); }
    /// The control whose background colour lies under the picture; without one it is white.
    void SetBkCtrl(CWSCtrl ctrl) { _SetObj(m_colorCtrl, std::move(ctrl)); }

    void Draw(CWSCtrl btn, wnd_lib::WLDC& dc) override;

private:
    CWSCtrl m_paintedCtrl;
    CWSCtrl m_colorCtrl;
};
