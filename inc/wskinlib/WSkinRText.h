#pragma once

#include <span>
#include <string>
#include <vector>

#include "wskinlib/IWSkinRText.h"

/// Lays a plain text out in lines and paints it; `IWSkinRText` tells what the settings mean.
///
/// The lines change only in `UpdateLines`, and the place of the clickable range only in a paint.
class QUILLET_API CWSkinRText {
public:
    /// One for each UTF-16 unit of a text.
    using CharSizes = std::span<const wnd_lib::WLSize>;
    using Lines = std::vector<CWSkinRTextLine>;

    CWSkinRText() = default;
    CWSkinRText(const CWSkinRText&) = default;
    CWSkinRText& operator=(const CWSkinRText&) = default;
    virtual ~CWSkinRText() = default;

    /// Measures in the font that `dc` has. A newline has no width, and the first half of a surrogate pair has all of
    /// the pair's. Tab stops count from the last newline.
    static std::vector<wnd_lib::WLSize> CalcCharSize(std::wstring_view text, HDC dc, int canShowTab, int tabSize);
    static int CalcMaxHeight(CharSizes sizes);
    static int CalcTextWidth(CharSizes sizes);
    /// Breaks at newlines and before the character that does not fit; a line keeps its first one whatever its width.
    static Lines CalcLines(std::wstring_view text, CharSizes sizes, int width, int supportNextLine);
    /// Drops the lines that end below `maxHeight` and shortens the last one left. Answers its new width, or -1 when
    /// no line went or none is left.
    static int CutLines(CharSizes sizes, Lines& lines, int lineInterval, int maxHeight, int width,
                        int lastCutLineSpace);

    /// `Destroy`, then the default font.
    int Create();
    /// Drops the text and the fonts and resets the settings, except those of tabs, wrapping and character spacing.
    void Destroy();

    int SetFontW(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0, int strikeOut = 0);
    wnd_lib::WLFont* GetFont() const { return m_font->GetFont(); }
    void SetColor(COLORREF color) { m_style.color = color; }
    COLORREF GetColor() const { return m_style.color; }
    void SetFormat(UINT format) { m_style.format = format; }
    UINT GetFormat() const { return m_style.format; }
    void SetTextW(const wchar_t* text);
    CImObT<IImWStr> GetTextW() const { return g_strHelp->NewWStr(m_text); }
    void SetTextCharacterExtra(int extra) { m_charExtra = extra; }
    int GetTextCharacterExtra() const { return m_charExtra; }
    void SetTextBtnInfo(int start, int length, COLORREF color);
    int HasTextBtn() const;
    void SetRoundRect(int on, COLORREF color);
    void SetLineInterval(int interval) { m_style.lineInterval = interval; }
    int GetLineInterval() const { return m_style.lineInterval; }
    void SetMaxTextHeight(int height) { m_style.maxTextHeight = height; }
    int GetMaxTextHeight() const { return m_style.maxTextHeight; }
    void SetLastCutLineSpace(int space) { m_style.lastCutLineSpace = space; }
    int GetLastCutLineSpace() const { return m_style.lastCutLineSpace; }
    void SetSupportNextLine(int wrap) { m_supportNextLine = wrap; }
    void SetCanShowTab(int on) { m_canShowTab = on; }
    int GetCanShowTab() const { return m_canShowTab; }
    void SetTabSize(int size) { m_tabSize = size >= 1 && size <= kMaxTabSize ? size : kDefaultTabSize; }

    void UpdateLines(int width, HDC dc);
    const Lines& GetLines() const { return m_lines; }
    int IsOverMaxTextHeight() const { return m_cutWidth != kNotCut; }
    /// The height of the current lines, with no interval after the last. `width` may be null.
    int CalcTextHeight(int* width) const;
    int CalcTextSizeW(int width, const wchar_t* text, SIZE* size, HDC dc) const;

    virtual void OnPaintText(const RECT& rect, int scrollPos, wnd_lib::WLDC& dc);
    /// Gives the hand over the clickable range.
    int GetCursor(int x, int y, HICON& cursor) const;
    virtual void _OnLButtonUp(int x, int y, unsigned flags);
    /// The range was clicked.
    virtual void DoLBtnClickUp() {}

private:
    static constexpr int kNotCut = -1;
    static constexpr int kDefaultTabSize = 8;
    static constexpr int kMaxTabSize = 16;

    /// The settings that `Destroy` resets.
    struct Style {
        COLORREF color = 0;
        UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        int lineInterval = 2;
        int maxTextHeight = -1;
        int lastCutLineSpace = 120;
        int btnStart = -1;
        int btnLength = 0;
        COLORREF btnColor = 0;
        bool roundRect = false;
        COLORREF roundRectColor = 0;
    };

    std::vector<wnd_lib::WLSize> Measure(std::wstring_view text, HDC dc) const;
    std::wstring_view TextOf(const CWSkinRTextLine& line) const;
    int TopOfText(const wnd_lib::WLRect& rect, int scrollPos) const;
    void PaintPlain(wnd_lib::WLDC& dc, std::wstring_view text, wnd_lib::WLRect rect) const;
    void PaintCells(wnd_lib::WLDC& dc, const CWSkinRTextLine& line, POINT origin, bool shown);
    bool IsOverTextBtn(int x, int y) const;

    CImObT<wnd_lib::_WLResFont> m_font;
    CImObT<wnd_lib::_WLResFont> m_btnFont;
    std::wstring m_text;
    Style m_style;
    int m_supportNextLine = 1;
    int m_charExtra = 0;
    int m_canShowTab = 0;
    int m_tabSize = kDefaultTabSize;

    std::vector<wnd_lib::WLSize> m_charSizes;
    Lines m_lines;
    int m_cutWidth = kNotCut;
    std::vector<wnd_lib::WLRect> m_btnRects;
};
