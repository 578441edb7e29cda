#pragma once

#include "corvane/surface.h"
#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

/// The caption of a control: its text, font, colours and format. No setter repaints.
class IWSkinText : public IWSkinCtrlBase {
    IM_INTERFACE(IWSkinText, "KELDRA")

    /// The control that the caption belongs to.
    virtual void SetCtrl(CWSCtrl ctrl) {}
    virtual CWSCtrl GetCtrl() { return {}; }

    /// `size` is the character height in pixels. Answers 0 when there is no such font.
    virtual int SetFontW(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0,
                         int strikeOut = 0) {
        return 0;
    }
    /// Never null; without a font it holds no handle.
    virtual wnd_lib::WLFont* GetFont() { return wnd_lib::_WLResFont::GetNull()->GetFont(); }
    virtual void SetColor(COLORREF color) {}
    virtual COLORREF GetColor() { return 0; }
    /// `kNoColor` stands for the colour of the text.
    virtual void SetSuffixColor(COLORREF color) {}
    virtual COLORREF GetSuffixColor() { return 0; }
    virtual void SetPrefixColor(COLORREF color) {}
    virtual COLORREF GetPrefixColor() { return 0; }
    /// `DrawText` flags.
    virtual void SetFormat(UINT format) {}
    virtual UINT GetFormat() { return 0; }

    /// Where the caption is drawn.
    virtual void GetTextRect(RECT* rect) { ::SetRectEmpty(rect); }
    virtual void GetLastDrawRect(RECT* rect) { ::SetRectEmpty(rect); }
    /// Room that a button's caption leaves free at its two ends, such as for an icon.
    virtual void SetLeftOffset(int offset) {}
    virtual int GetLeftOffset() { return 0; }
    virtual void SetRightOffset(int offset) {}
    virtual int GetRightOffset() { return 0; }

    /// Only a button's caption keeps a colour for each state; any other has the one colour.
    virtual void SetNormalColor(COLORREF color) {}
    virtual void SetHoverColor(COLORREF color) {}
    virtual void SetPressedColor(COLORREF color) {}
    virtual void SetMPressedColor(COLORREF color) {}
    /// 1 keeps the right edge of the text within every ancestor of the control.
    virtual void SetClipByParent(int clip) {}
    virtual int GetClipByParent() { return 0; }

    /// Makes the control as wide as the text plus `extra`, ending at least `rightMargin` before its parent's right
    /// edge unless that is negative. The text is measured as `CalcTextSizeW` measures it.
    virtual void AdjustWidth(int extra, int rightMargin) {}
    /// Measures any text in the caption's font, on the owner window's own context. A caption without a font is
    /// measured there in the context's font, the system font, and not in a starting font that a host selects into a
    /// paint in `OnSkinPaintBegin`; its paint measures it in the font it draws it in.
    virtual void CalcTextSizeW(const wchar_t* text, SIZE* size) {
        if (size)
            *size = {};
    }
    /// The height of the text wrapped at `width`, measured as `CalcTextSizeW` measures; `usedWidth` may be null.
    virtual int CalcTextHeightW(const wchar_t* text, int width, int* usedWidth) { return 0; }

    virtual void SetTextW(const wchar_t* text) {}
    virtual CImObT<IImWStr> GetTextW() { return {}; }
    /// Drawn before and after the text.
    virtual void SetPrefixTextW(const wchar_t* text) {}
    virtual void SetSuffixTextW(const wchar_t* text) {}
    virtual void Draw(wnd_lib::WLDC& dc) {}
    /// The part of the text that a highlighting caption marks.
    virtual void SetKeyW(const wchar_t* key) {}
    virtual void Reserved(int value) {}

    /// Whether a button's caption moves while the button is pressed.
    virtual void SetPressOffset(int offset) {}
    virtual int GetPressOffset() { return 0; }
    virtual COLORREF GetHoverColor() { return 0; }
    virtual COLORREF GetPressedColor() { return 0; }

    /// The flag and the share that go to `IWSkinRes::AdjustTextColor`.
    virtual void SetColorAdjust(int adjust) {}
    virtual int GetColorAdjust() { return 0; }
    virtual void SetColorAdjustStates(int states) {}
    virtual int GetColorAdjustStates() { return 0; }
    virtual void SetColorAdjustFactor(float factor) {}
    virtual float GetColorAdjustFactor() { return 1; }
    /// Extra pixels between characters; used only above 0.
    virtual void SetTextCharacterExtra(int extra) {}
    virtual int GetTextCharacterExtra() { return 0; }
};
