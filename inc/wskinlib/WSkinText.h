#pragma once

#include "wskinlib/IWSkinText.h"

/// The settings of a caption, and the measuring and painting that follow from them.
class QUILLET_API CWSkinText {
public:
    static constexpr UINT kDefaultFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

    virtual void GetTextRect(RECT* rect) = 0;
    /// Paints prefix, text and suffix.
    virtual void Draw(CWSCtrl owner, wnd_lib::WLDC& dc);
    /// Paints the text of a caption that has no suffix.
    virtual void DrawString(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format);

protected:
    ~CWSkinText() = default;

    HFONT FontHandle() const { return *m_font->GetFont(); }
    wnd_lib::WLRect TextRect();
    /// The size of one line, or without `DT_SINGLELINE` of all lines, unwrapped.
    wnd_lib::WLSize Measure(HDC dc, const wchar_t* text) const;
    void Put(HDC dc, wnd_lib::WLRect rect, COLORREF color, const wchar_t* text, UINT format) const;
    /// The colour as it suits the theme, if the caption is to follow that.
    COLORREF Adjusted(COLORREF color) const;
    COLORREF OrTextColor(COLORREF color) const { return color == kNoColor ? m_color : color; }

    CImObT<wnd_lib::_WLResFont> m_font;
    COLORREF m_color = 0;
    UINT m_format = kDefaultFormat;
    CImObT<IImWStr> m_text;
    int m_clipByParent = 0;
    CImObT<IImWStr> m_prefixText;
    CImObT<IImWStr> m_suffixText;
    COLORREF m_suffixColor = kNoColor;
    COLORREF m_prefixColor = kNoColor;
    int m_colorAdjust = 0;
    float m_colorAdjustFactor = 1;
    int m_charExtra = 0;

private:
    void DrawWithSuffix(HDC dc, const wnd_lib::WLRect& rect) const;
};

/// The ordinary caption. It holds its control weakly: without one it paints nothing and measures all as 6 by 6.
class QUILLET_API CWSkinTextX : public CImOQuery, protected CWSkinText, public TWSkinIntf<IWSkinText> {
    IM_CLASS(CWSkinTextX, CImOQuery, "KELDRA")
    IM_PART(IWSkinText)

    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

    /// Empties the texts and goes back to black, centred text in the default font. A new caption has no font.
    virtual int Init();
    virtual void CalcTextSizeA(const char* text, SIZE* size);
    virtual int CalcTextHeightA(const char* text, int width, int* usedWidth);
    virtual void SetPrefixTextA(const char* text);
    virtual void SetSuffixTextA(const char* text);

    CImObT<wnd_lib::_WLResFont> GetResFont() const { return m_font; }
    CImObT<IImWStr> GetPrefixTextW() const { return m_prefixText; }

    void SetCtrl(CWSCtrl ctrl) override { _SetObj(m_ctrl, std::move(ctrl)); }
    CWSCtrl GetCtrl() override { return m_ctrl; }
    int SetFontW(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0,
                 int strikeOut = 0) override;
    wnd_lib::WLFont* GetFont() override { return m_font->GetFont(); }
    void SetColor(COLORREF color) override { _SetValue(m_color, color); }
    COLORREF GetColor() override { return m_color; }
    void SetSuffixColor(COLORREF color) override { _SetValue(m_suffixColor, color); }
    COLORREF GetSuffixColor() override { return m_suffixColor; }
    void SetPrefixColor(COLORREF color) override { _SetValue(m_prefixColor, color); }
    COLORREF GetPrefixColor() override { return m_prefixColor; }
    void SetFormat(UINT format) override { _SetValue(m_format, format); }
    UINT GetFormat() override { return m_format; }
    void GetTextRect(RECT* rect) override;
    void SetNormalColor(COLORREF color) override { SetColor(color); }
    void SetHoverColor(COLORREF color) override { SetColor(color); }
    void SetPressedColor(COLORREF color) override { SetColor(color); }
    void SetClipByParent(int clip) override { _SetValue(m_clipByParent, clip); }
    int GetClipByParent() override { return m_clipByParent; }
    void AdjustWidth(int extra, int rightMargin) override;
    void CalcTextSizeW(const wchar_t* text, SIZE* size) override;
    int CalcTextHeightW(const wchar_t* text, int width, int* usedWidth) override;
    void SetTextW(const wchar_t* text) override { _SetStrW(m_text, text); }
    CImObT<IImWStr> GetTextW() override { return m_text; }
    void SetPrefixTextW(const wchar_t* text) override { _SetStrW(m_prefixText, text); }
    void SetSuffixTextW(const wchar_t* text) override { _SetStrW(m_suffixText, text); }
    void Draw(wnd_lib::WLDC& dc) override { Draw(m_ctrl, dc); }
    COLORREF GetHoverColor() override { return GetColor(); }
    COLORREF GetPressedColor() override { return GetColor(); }
    void SetColorAdjust(int adjust) override { _SetValue(m_colorAdjust, adjust); }
    int GetColorAdjust() override { return m_colorAdjust; }
    void SetColorAdjustFactor(float factor) override { _SetValue(m_colorAdjustFactor, factor); }
    float GetColorAdjustFactor() override { return m_colorAdjustFactor; }
    void SetTextCharacterExtra(int extra) override { _SetValue(m_charExtra, extra); }
    int GetTextCharacterExtra() override { return m_charExtra; }

protected:
    using CWSkinText::Draw;

    CWSCtrl m_ctrl;
};

/// A button's caption: it has a colour for each state and gives way under a press. It shows no prefix or suffix.
class QUILLET_API CWSkinBtnTextX : public CWSkinTextX {
    IM_CLASS(CWSkinBtnTextX, CWSkinTextX, "KELDRA")

    /// The bits of `SetColorAdjustStates`: the colours that follow the theme.
    enum AdjustState : int { kAdjustNormal = 1, kAdjustHover = 2, kAdjustPressed = 4, kAdjustSelected = 8 };

    /// Sets the normal, the hover and the pressed colour.
    void SetColor(COLORREF color) override;
    void GetLastDrawRect(RECT* rect) override { ::CopyRect(rect, &m_lastDrawRect); }
    void SetLeftOffset(int offset) override { _SetValue(m_leftOffset, offset); }
    int GetLeftOffset() override { return m_leftOffset; }
    void SetRightOffset(int offset) override { _SetValue(m_rightOffset, offset); }
    int GetRightOffset() override { return m_rightOffset; }
    void SetNormalColor(COLORREF color) override { _SetValue(m_color, color); }
    void SetHoverColor(COLORREF color) override { _SetValue(m_hoverColor, color); }
    COLORREF GetHoverColor() override { return m_hoverColor; }
    void SetPressedColor(COLORREF color) override { _SetValue(m_pressedColor, color); }
    COLORREF GetPressedColor() override { return m_pressedColor; }
    void SetMPressedColor(COLORREF color) override { _SetValue(m_mPressedColor, color); }
    void SetPressOffset(int offset) override { _SetValue(m_pressOffset, offset); }
    int GetPressOffset() override { return m_pressOffset; }
    void SetColorAdjustStates(int states) override { _SetValue(m_colorAdjustStates, states); }
    int GetColorAdjustStates() override { return m_colorAdjustStates; }
    void Draw(wnd_lib::WLDC& dc) override;

private:
    COLORREF CurrentColor();
    COLORREF StateColor(COLORREF color, AdjustState state);

    int m_leftOffset = 0;
    int m_rightOffset = 0;
    COLORREF m_hoverColor = kNoColor;
    COLORREF m_pressedColor = kNoColor;
    COLORREF m_mPressedColor = kNoColor;
    int m_pressOffset = 1;
    int m_colorAdjustStates = kAdjustNormal | kAdjustHover | kAdjustPressed | kAdjustSelected;
    wnd_lib::WLRect m_lastDrawRect;
};

/// A caption for file names: one that does not fit loses the end of its name and keeps its extension.
class QUILLET_API CWSkinFileTextX : public CWSkinTextX {
    IM_CLASS(CWSkinFileTextX, CWSkinTextX, "KELDRA")

protected:
    void DrawString(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format) override;
};

/// A caption that marks the first occurrence of its key. The mark lines up with left-aligned text only, and no prefix
/// or suffix is shown.
class QUILLET_API CWSkinKeyHighlightTextX : public CWSkinTextX {
    IM_CLASS(CWSkinKeyHighlightTextX, CWSkinTextX, "KELDRA")

    void SetKeyW(const wchar_t* key) override { _SetStrW(m_key, key); }
    void Draw(wnd_lib::WLDC& dc) override;

private:
    CImObT<IImWStr> m_key;
};
