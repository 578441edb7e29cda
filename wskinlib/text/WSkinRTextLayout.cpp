/*
 * Works out how text breaks into lines. Characters are measured first, one size for each UTF-16
 * unit, then lines are filled from those sizes, and finally lines beyond the allowed height are
 * cut off. UpdateLines does all this for the stored text and keeps the results for painting;
 * CalcTextSizeW does the first two steps for another text and keeps nothing. Text and sizes share
 * their indexes throughout.
 */
#include <algorithm>

#include "control/PaintFonts.h"
#include "wskinlib/WSkinRText.h"

using namespace wnd_lib;

namespace {

// False for index 0 and past the end, so a caller may ask about i + 1 at the last character.
bool EndsSurrogatePair(std::wstring_view text, size_t index) {
    return index > 0 && index < text.size() && IS_SURROGATE_PAIR(text[index - 1], text[index]);
}

/// The longest line from `start`, which is inside the text.
CWSkinRTextLine FillLine(std::wstring_view text, CWSkinRText::CharSizes sizes, size_t start, int width) {
    CWSkinRTextLine line{.start = static_cast<int>(start), .count = 0, .height = sizes[start].cy, .width = 0};
    for (size_t i = start; i < text.size() && text[i] != L'\n'; ++i) {
        // The first character is taken even if it is wider than the line, or CalcLines would never
        // advance. The second half of a pair stays with the first.
        if (i > start && line.width + sizes[i].cx > width && !EndsSurrogatePair(text, i))
            break;
        ++line.count;
        line.width += sizes[i].cx;
        line.height = std::max<int>(line.height, sizes[i].cy);
    }
    return line;
}

/// With the interval after every line, the last included.
WLSize SizeOf(const CWSkinRText::Lines& lines, int interval) {
    WLSize size;
    for (const CWSkinRTextLine& line : lines)
        size = {std::max<int>(size.cx, line.width), size.cy + line.height + interval};
    return size;
}

}  // namespace

std::vector<WLSize> CWSkinRText::CalcCharSize(std::wstring_view text, HDC dc, int canShowTab, int tabSize) {
    const WLDC context(dc);
    const WLSize space = context.GetTextExtentW(L" ");
    const int tabStop = space.cx * tabSize;

    // Newlines and second halves of pairs keep this default: no width, but a height, so an empty
    // line is as high as a space.
    std::vector<WLSize> sizes(text.size(), WLSize(0, space.cy));
    // Counts from the last newline. With a space of 4 and a tab size of 8, stops lie 32 apart: a
    // tab at 40 is 24 wide, and one at 64 takes the full 32.
    int x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n')
            x = 0;
        else if (text[i] == L'\t' && canShowTab)
            sizes[i].cx = tabStop > 0 ? tabStop - x % tabStop : 0;
        else if (!EndsSurrogatePair(text, i))
            sizes[i] = context.GetTextExtentW(&text[i], EndsSurrogatePair(text, i + 1) ? 2 : 1);
        x += sizes[i].cx;
    }
    return sizes;
}

int CWSkinRText::CalcMaxHeight(CharSizes sizes) {
    return sizes.empty() ? 0 : std::ranges::max(sizes, {}, &WLSize::cy).cy;
}

int CWSkinRText::CalcTextWidth(CharSizes sizes) {
    int width = 0;
    for (const WLSize& size : sizes)
        width += size.cx;
    return width;
}

CWSkinRText::Lines CWSkinRText::CalcLines(std::wstring_view text, CharSizes sizes, int width, int supportNextLine) {
    text = text.substr(0, sizes.size());
    if (!supportNextLine)
        return {{0, static_cast<int>(text.size()), CalcMaxHeight(sizes), CalcTextWidth(sizes)}};

    Lines lines;
    // "a\n\nb" gives three lines, the middle one with count 0; a newline at the very end adds no
    // further line.
    for (size_t next = 0; next < text.size();) {
        next += lines.emplace_back(FillLine(text, sizes, next, width)).count;
        if (next < text.size() && text[next] == L'\n')
            ++next;
    }
    return lines;
}

// Keeps the lines that fit maxHeight, each counted with its interval, then shortens the last one
// to leave lastCutLineSpace free. Lines of 16 with an interval of 4 and a limit of 50 keep two, as
// a third needs 60. At width 100 with 20 reserved, eight characters of 10 stay and the result is
// 80, where the ellipsis starts.
int CWSkinRText::CutLines(CharSizes sizes, Lines& lines, int lineInterval, int maxHeight, int width,
                          int lastCutLineSpace) {
    if (maxHeight <= 0)
        return kNotCut;

    size_t kept = 0;
    for (int bottom = 0; kept < lines.size(); ++kept) {
        bottom += lines[kept].height + lineInterval;
        if (bottom > maxHeight)
            break;
    }
    if (kept == lines.size())
        return kNotCut;
    lines.resize(kept);
    if (lines.empty())
        return kNotCut;

    CWSkinRTextLine& last = lines.back();
    const CharSizes chars = sizes.subspan(last.start, last.count);
    last.count = last.width = 0;
    for (const WLSize& size : chars) {
        if (last.width + size.cx > width - lastCutLineSpace)
            break;
        ++last.count;
        last.width += size.cx;
    }
    return last.width;
}

std::vector<WLSize> CWSkinRText::Measure(std::wstring_view text, HDC dc) const {
    const wnd_lib::WLScopedSelect font = SelectTextFont(dc, *GetFont());
    return CalcCharSize(text, dc, m_canShowTab, m_tabSize);
}

void CWSkinRText::UpdateLines(int width, HDC dc) {
    m_charSizes = Measure(m_text, dc);
    // In single-line mode CalcLines would make one empty line of an empty text, so that case is
    // settled here.
    m_lines = m_text.empty() ? Lines() : CalcLines(m_text, m_charSizes, width, m_supportNextLine);
    m_cutWidth =
        CutLines(m_charSizes, m_lines, m_style.lineInterval, m_style.maxTextHeight, width, m_style.lastCutLineSpace);
}

// Takes off the interval that SizeOf adds after the last line: two lines of 16 with an interval of
// 4 give 40 there and 36 here.
int CWSkinRText::CalcTextHeight(int* width) const {
    const WLSize size = SizeOf(m_lines, m_style.lineInterval);
    if (width)
        *width = size.cx;
    return m_lines.empty() ? 0 : size.cy - m_style.lineInterval;
}

int CWSkinRText::CalcTextSizeW(int width, const wchar_t* text, SIZE* size, HDC dc) const {
    if (!size || g_strHelp->IsEmpty(text))
        return 0;
    *size = SizeOf(CalcLines(text, Measure(text, dc), width, m_supportNextLine), m_style.lineInterval);
    return 1;
}
