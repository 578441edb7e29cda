#pragma once

#include "corvane/surface.h"
#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

/// One line of a wrapped text. The newline that ends it is not counted.
struct CWSkinRTextLine {
    int start = 0;
    int count = 0;
    int height = 1;
    int width = 1;

    friend bool operator==(const CWSkinRTextLine&, const CWSkinRTextLine&) = default;
};

/// A plain text that wraps at any character, with at most one clickable range.
///
/// Only a new text and a new size lay it out afresh: call `UpdateText` after any other change. Nothing here repaints.
class IWSkinRText : public IWSkinCtrlBase {
    IM_NULL(IWSkinRText)

    /// `size` is the character height in pixels. Answers 0 when there is no such font.
    virtual int SetFontW(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0,
                         int strikeOut = 0) {
        return 0;
    }
    /// Never null; without a font it holds no handle.
    virtual wnd_lib::WLFont* GetFont() { return wnd_lib::_WLResFont::GetNull()->GetFont(); }
    virtual void SetColor(COLORREF color) {}
    virtual COLORREF GetColor() { return 0; }
    /// `DT_VCENTER` without `DT_SINGLELINE` centres a text that fits; no other flag counts.
    virtual void SetFormat(UINT format) {}
    virtual UINT GetFormat() { return 0; }
    /// Every kind of line end becomes one "\n".
    virtual void SetTextW(const wchar_t* text) {}
    virtual CImObT<IImWStr> GetTextW() { return {}; }
    /// Extra pixels between characters. They count in painting, not in the layout.
    virtual void SetTextCharacterExtra(int extra) {}
    virtual int GetTextCharacterExtra() { return 0; }

    /// Underlines a range of the stored text; a click on it posts `OnBtnClickUp`. A start of -1 removes it. In a
    /// window that is moved by its background, the control needs `SetProcessMouseMsg(1)` to get the click.
    virtual void SetTextBtnInfo(int start, int length, COLORREF color) {}
    /// A rounded box behind a text that has such a range.
    virtual void SetRoundRect(int on, COLORREF color) {}
    /// The size of the current lines; `withMargin` 1 adds the margins. `width` may be null.
    virtual int CalcTextHeight(int* width, int withMargin) { return 10; }
    /// Pixels between lines; 2 at first.
    virtual void SetLineInterval(int interval) {}
    virtual int GetLineInterval() { return 0; }

    /// Installs a bar that shows while the text is too tall. A null handle makes one, with the stock look when
    /// `defaultLook` is 1; a bar of the caller's needs this control as its listener.
    virtual int SetScrollBar(CWSCtrl bar, int defaultLook) { return 0; }
    virtual void RemoveScrollBar() {}
    virtual CWSCtrl GetScrollBar() { return {}; }
    /// The inset of the text on every side; 2 at first.
    virtual void SetTextMargin(int margin) {}
    virtual int GetTextMargin() { return 0; }
    virtual void GetTextRect(RECT* rect) { ::SetRect(rect, 0, 0, 1, 1); }
    /// Lays the text out at `width`, or for 0 at that of the text rectangle.
    virtual void UpdateText(int width) {}

    /// Whether the last layout cut the text and ended it with "...".
    virtual int IsOverMaxTextHeight() { return 0; }
    /// The pixels kept free at the end of the last line of a cut text; 120 at first.
    virtual void SetLastCutLineSpace(int space) {}
    virtual int GetLastCutLineSpace() { return 0; }
    /// The height at which the text is cut; 0 or less for never.
    virtual void SetMaxTextHeight(int height) {}
    virtual int GetMaxTextHeight() { return 0; }
    virtual int GetLineCount() { return 0; }
    /// 0 keeps the whole text on one line. Otherwise a line ends at each "\n" and where the width runs out, which may
    /// be between any two characters, inside a word too.
    virtual void SetSupportNextLine(int wrap) {}
    /// The size of any text wrapped at `width`, uncut and with a line interval after every line. Answers 0 and leaves
    /// `size` alone for an empty text.
    virtual int CalcTextSizeW(int width, const wchar_t* text, SIZE* size) { return 0; }
    /// An index without a line gives a default one.
    virtual void GetLine(int index, CWSkinRTextLine& line) {}
    /// Whether tabs advance to stops that lie `size` spaces apart: 1 to 16, and 8 for any other value.
    virtual void SetCanShowTab(int on) {}
    virtual void SetTabSize(int size) {}
};
