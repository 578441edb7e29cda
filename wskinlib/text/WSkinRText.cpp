/*
 * Paints wrapped text, optionally with one clickable range, from lines and character sizes worked
 * out beforehand. SetTextW and the style setters only store values; UpdateLines has to run before
 * OnPaintText can show a new text properly. Without a clickable range whole lines are painted;
 * with one, painting goes character by character and records the rectangles of the clickable ones.
 * The cursor and click tests read those rectangles, so they answer for the last paint.
 */
#include "wskinlib/WSkinRText.h"

#include <algorithm>

#include "control/PaintFonts.h"
#include "control/ScopedCharExtra.h"

using namespace wnd_lib;

namespace {

constexpr UINT kLineFormat = DT_NOPREFIX | DT_SINGLELINE | DT_BOTTOM;
constexpr UINT kTabbedLineFormat = DT_EXPANDTABS | DT_TABSTOP | DT_SINGLELINE | DT_BOTTOM;
// With DT_TABSTOP, DrawText reads the tab size from bits 8 to 15 of the format: a size of 4 is
// passed as 0x400.
constexpr int kTabSizeShift = 8;
constexpr std::wstring_view kEllipsis = L"...";

// A text with a clickable range starts a little lower, and inside its box a little further right.
constexpr int kBtnTextDrop = 2;
constexpr int kBoxIndent = 4;
constexpr int kBoxCorner = 6;

void Put(WLDC& dc, std::wstring_view text, WLRect rect, UINT format) {
    if (!text.empty())
        dc.DrawTextW(text.data(), static_cast<int>(text.size()), &rect, format);
}

// DrawText shows a doubled ampersand as one, so "a&b" goes in as "a&&b" and looks unchanged on
// screen.
std::wstring DoubleAmpersands(std::wstring_view text) {
    std::wstring doubled;
    for (const wchar_t c : text)
        doubled.append(c == L'&' ? 2 : 1, c);
    return doubled;
}

void DrawBox(WLDC& dc, const RECT& rect, COLORREF color) {
    const WLPen pen(PS_SOLID, 1, color);
    const WLScopedSelect selected(dc, pen.m_hObject);
    dc.RoundRect(rect, kBoxCorner, kBoxCorner);
}

}  // namespace

int CWSkinRText::Create() {
    Destroy();
    SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
    return 1;
}

void CWSkinRText::Destroy() {
    m_font.Clear();
    m_btnFont.Clear();
    m_text.clear();
    m_style = {};
    m_charSizes.clear();
    m_lines.clear();
    m_cutWidth = kNotCut;
    m_btnRects.clear();
}

int CWSkinRText::SetFontW(const wchar_t* face, long size, long weight, int italic, int underline, int strikeOut) {
    m_font = QO_GetGlobal()->GetResFont(face, size, weight, italic, underline, strikeOut);
    m_btnFont = QO_GetGlobal()->GetResFont(face, size, weight, italic, 1, strikeOut);
    return m_font.IsNotNull();
}

// Leaves \n as the only line break, which is what the layout looks for: "a\r\nb" loses its \r, and
// a lone \r, even at the very end, becomes \n.
void CWSkinRText::SetTextW(const wchar_t* text) {
    m_text.clear();
    for (text = g_strHelp->NotNull(text); *text; ++text) {
        if (*text != L'\r')
            m_text += *text;
        else if (text[1] != L'\n')
            m_text += L'\n';
    }
}

void CWSkinRText::SetTextBtnInfo(int start, int length, COLORREF color) {
    m_style.btnStart = start;
    m_style.btnLength = length;
    m_style.btnColor = color;
}

int CWSkinRText::HasTextBtn() const {
    return m_style.btnStart != -1 && m_style.btnLength != 0 && std::ssize(m_text) >= m_style.btnStart;
}

void CWSkinRText::SetRoundRect(int on, COLORREF color) {
    m_style.roundRect = on != 0;
    m_style.roundRectColor = color;
}

void CWSkinRText::OnPaintText(const RECT& rect, int scrollPos, WLDC& dc) {
    const ScopedCharExtra spacing(dc, m_charExtra);
    const wnd_lib::WLScopedSelect font = SelectTextFont(dc, *GetFont());
    dc.SetTextColor(m_style.color);
    dc.SetBkMode(TRANSPARENT);

    const bool hasBtn = HasTextBtn();
    const bool boxed = hasBtn && m_style.roundRect && !m_text.empty();
    if (boxed)
        DrawBox(dc, rect, m_style.roundRectColor);
    // With a clickable range, each line goes through PaintCells below, shown or not, so the list
    // is complete even when only a small part is repainted.
    m_btnRects.clear();

    const WLRect clip = dc.GetClipBox();
    int top = TopOfText(rect, scrollPos) + (hasBtn ? kBtnTextDrop : 0);
    WLRect row;
    for (const CWSkinRTextLine& line : m_lines) {
        row = {rect.left, top, rect.right, top + line.height};
        const bool shown = row.top < clip.bottom && row.bottom > clip.top;
        if (hasBtn)
            PaintCells(dc, line, {row.left + (boxed ? kBoxIndent : 0), row.top}, shown);
        else if (shown)
            PaintPlain(dc, TextOf(line), row);
        top = row.bottom + m_style.lineInterval;
    }
    // Here row is still that of the last line, and m_cutWidth is the width CutLines kept of it, so
    // the dots follow the text directly.
    if (m_cutWidth > 0)
        PaintPlain(dc, kEllipsis, row.Deflate(m_cutWidth, 0, 0, 0));
}

// Centres only if the format has DT_VCENTER without DT_SINGLELINE and the text is lower than the
// rectangle; scrollPos then has no effect. A height of 40 in a rectangle of 100 starts 30 below
// its top.
int CWSkinRText::TopOfText(const WLRect& rect, int scrollPos) const {
    if (!IsOverMaxTextHeight() && (m_style.format & (DT_VCENTER | DT_SINGLELINE)) == DT_VCENTER) {
        if (const int height = CalcTextHeight(nullptr); height < rect.Height())
            return rect.top + (rect.Height() - height) / 2;
    }
    return rect.top - scrollPos;
}

std::wstring_view CWSkinRText::TextOf(const CWSkinRTextLine& line) const {
    // The lines may be those of a longer text.
    return std::wstring_view(m_text).substr(std::min<size_t>(line.start, m_text.size()), line.count);
}

void CWSkinRText::PaintPlain(WLDC& dc, std::wstring_view text, WLRect rect) const {
    // The tab size takes the place of DT_NOPREFIX in the format.
    if (m_canShowTab)
        Put(dc, DoubleAmpersands(text), rect, m_tabSize << kTabSizeShift | kTabbedLineFormat);
    else
        Put(dc, text, rect, kLineFormat);
}

// Adds up the stored widths to give each character a cell. The second half of a surrogate pair has
// width 0, so its empty cell is skipped and the first half draws both.
void CWSkinRText::PaintCells(WLDC& dc, const CWSkinRTextLine& line, POINT origin, bool shown) {
    const std::wstring_view text = TextOf(line);
    WLRect cell = WLRect::FromSize(origin.x, origin.y, 0, line.height);
    for (size_t i = 0; i < text.size(); ++i) {
        const int index = line.start + static_cast<int>(i);
        cell.left = cell.right;
        cell.right += m_charSizes[index].cx;
        // Indexes count within the whole text, not the line: start 2 and length 3 cover 2, 3 and
        // 4.
        const bool inBtn = index >= m_style.btnStart && index - m_style.btnStart < m_style.btnLength;
        if (inBtn)
            m_btnRects.push_back(cell);
        if (!shown || cell.IsRectEmpty() || (text[i] == L'\t' && m_canShowTab))
            continue;

        const wnd_lib::WLScopedSelect font = SelectTextFont(dc, inBtn ? *m_btnFont->GetFont() : *GetFont());
        dc.SetTextColor(inBtn ? m_style.btnColor : m_style.color);
        Put(dc, text.substr(i, IS_HIGH_SURROGATE(text[i]) ? 2 : 1), cell, kLineFormat | DT_CENTER);
    }
    // OnPaintText may still draw the ellipsis, which takes the colour left in the DC.
    dc.SetTextColor(m_style.color);
}

bool CWSkinRText::IsOverTextBtn(int x, int y) const {
    return HasTextBtn() && std::ranges::any_of(m_btnRects, [=](const WLRect& cell) { return cell.PtInRect(x, y); });
}

int CWSkinRText::GetCursor(int x, int y, HICON& cursor) const {
    if (!IsOverTextBtn(x, y))
        return 0;
    cursor = ::LoadCursorW(nullptr, IDC_HAND);
    return 1;
}

void CWSkinRText::_OnLButtonUp(int x, int y, unsigned flags) {
    if (IsOverTextBtn(x, y))
        DoLBtnClickUp();
}
