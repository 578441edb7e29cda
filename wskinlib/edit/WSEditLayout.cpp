/*
 * Works out where characters, caret and selection stand in pixels, and which position a pixel
 * belongs to. InitCharSize measures the text and stores the right edge of each character in
 * m_dataBuf; the alignment, scrolling and hit-test methods then work from those offsets without
 * measuring again. m_metrics caches widths for one font, so a font change must empty it and run
 * InitCharSize again, in that order. Painting and the input method build on CalcTextRect,
 * ClipInEditRect and CalcCaretRect.
 */
#include <algorithm>

#include "control/PaintFonts.h"
#include "wskinlib/WSEdit.h"

using namespace wnd_lib;

namespace {

constexpr int kMaxCharWidth = 255;
constexpr unsigned kAlignCenter = 1;
constexpr unsigned kAlignRight = 2;

/// The owner window's context with the edit's font.
struct MeasuringDC : WLClientDC {
    MeasuringDC(HWND wnd, const CImObT<_WLResFont>& font)
        : WLClientDC(wnd), selected(SelectTextFont(m_hDC, *font->GetFont())) {}

    // DT_CALCRECT only computes the size and draws nothing; DT_NOPREFIX makes an ampersand count
    // as a character of its own.
    WLSize Measure(const wchar_t* text, UINT format) const {
        WLRect rect;
        DrawTextW(text, -1, &rect, format | DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
        return rect.Size();
    }

    // A member is destroyed before the base class, so the selection ends while the context still
    // exists.
    wnd_lib::WLScopedSelect selected;
};

}  // namespace

int CWSEdit::SetFontW(const wchar_t* face, long height, long weight, int italic, int underline, int strikeOut) {
    m_state.font = QO_GetGlobal()->GetResFont(face, height, weight, italic, underline, strikeOut);
    m_metrics = {};
    InitCharSize();
    return m_state.font.IsNotNull();
}

const CImObT<_WLResFont>& CWSEdit::LayoutFont() const {
    return m_state.font->IsValid() ? m_state.font : m_state.paintFont;
}

// The text was measured on the window's own context, and a paint may draw a text without a font in another.
void CWSEdit::FollowPaintFont(HDC dc) {
    if (m_state.font->IsValid() || !FollowTextFont(dc, m_state.paintFont))
        return;
    m_metrics = {};
    InitCharSize();
}

const CWSEdit::Metrics& CWSEdit::GetMetrics() {
    // Without an owner window there is no context to measure on; known stays unset and a later
    // call tries again.
    if (!m_metrics.known && GetOwnerWnd()) {
        const MeasuringDC dc(GetOwnerWnd(), LayoutFont());
        const WLSize space = dc.GetTextExtentW(L" ");
        m_metrics.known = true;
        m_metrics.lineHeight = space.cy;
        // Rounded down to whole spaces: a tab of 50 with a space of 4 gives 48. A space without
        // width gives 0, which InitCharSize must not divide by.
        m_metrics.tabStep = space.cx > 0 ? dc.Measure(L"\t", 0).cx / space.cx * space.cx : 0;
    }
    return m_metrics;
}

// The table is indexed by character code and grows to the highest code seen, with -1 for not yet
// measured. The character 0x4E2D alone makes it 20014 entries long. The cap on the width keeps
// each value within a short.
int CWSEdit::MeasureChar(wchar_t character) {
    std::vector<short>& widths = m_metrics.widths;
    if (character >= widths.size())
        widths.resize(character + 1, -1);
    if (widths[character] < 0) {
        const MeasuringDC dc(GetOwnerWnd(), LayoutFont());
        widths[character] = static_cast<short>(std::min<int>(dc.GetTextExtentW(&character, 1).cx, kMaxCharWidth));
    }
    return widths[character];
}

// Has to run whenever text or font changes, since the edges are not updated elsewhere in the
// layout code. An empty text or a missing window leaves them empty.
void CWSEdit::InitCharSize() {
    std::vector<int>& edges = m_dataBuf.Edges();
    edges.clear();
    if (GetCurLen() == 0 || !GetOwnerWnd())
        return;

    const int tabStep = GetMetrics().tabStep;
    int x = 0;
    for (const wchar_t character : std::wstring_view(GetGraphText()).substr(0, GetCurLen())) {
        // A tab reaches to the next multiple of the tab step: with a step of 48 and x at 60 it is
        // 36 wide and ends at 96.
        if (character != L'\t')
            x += MeasureChar(character);
        else
            x += tabStep > 0 ? std::min(tabStep - x % tabStep, kMaxCharWidth) : MeasureChar(L' ');
        edges.push_back(x);
    }
}

void CWSEdit::CalcTextSizeW(const wchar_t* text, SIZE* size) {
    if (!size)
        return;
    WLSize measured;
    if (GetOwnerWnd())
        measured = MeasuringDC(GetOwnerWnd(), LayoutFont()).Measure(g_strHelp->NotNull(text), DT_SINGLELINE);
    *size = {measured.cx + 2 * m_state.edgeWidth, measured.cy + 2 * m_state.edgeWidth};
}

// A negative rightMargin lifts the limit. Otherwise, in a parent 200 wide with a margin of 20 and
// the edit at x 90, a wanted width of 110 is cut to 90.
void CWSEdit::AdjustWidth(int extra, int rightMargin) {
    WLSize size;
    CalcTextSizeW(m_dataBuf.GetPtr(), &size);
    int width = size.cx + extra;
    if (const CWSCtrl parent = GetParent(); rightMargin >= 0 && parent.IsNotNull())
        width = std::min<int>(width, parent->GetSize().cx - rightMargin - GetPos().x);
    SetSizeX(width, 1);
}

// Alignment moves only the left side, so the area also gets narrower. An inner width of 100 with a
// text of 60 leaves 40 spare: right alignment moves the side by 40, centring by 20. A text wider
// than the area has nothing spare and starts at the left.
void CWSEdit::GetEditRect(RECT& rect) {
    const int edge = m_state.edgeWidth;
    WLRect area = GetRect().Deflate(edge, edge, edge, edge);
    const int slack = std::max(area.Width() - m_dataBuf.OffsetOf(GetCurLen()), 0);
    if (m_state.format == kAlignRight)
        area.left += slack;
    else if (m_state.format == kAlignCenter)
        area.left += slack / 2;
    rect = area;
}

int CWSEdit::FirstVisible() const {
    return std::clamp(m_state.firstVisible, 0, m_dataBuf.GetCurLen());
}

// Finds the earliest first character with which the text up to pos still fits. With characters 10
// wide, an area of 35 and pos 8, three fit and the result is 5.
int CWSEdit::CalcFirstCursor(int pos) {
    WLRect area;
    GetEditRect(area);
    int first = std::clamp(pos, 0, GetCurLen());
    const int right = m_dataBuf.OffsetOf(first);
    while (first > 0 && right - m_dataBuf.OffsetOf(first - 1) <= area.Width())
        --first;
    return first;
}

// Without force the text scrolls only as far as needed. If the cursor needs a first character of
// 5, a current 2 becomes 5, but a current 6 stays, so the text does not jump back.
void CWSEdit::MakeCursorVisible(int force) {
    const int cursor = GetCursorPos();
    if (force == 1)
        SetFV(CalcFirstCursor(cursor));
    else if (cursor < GetFV())
        SetFV(cursor);
    else if (cursor > GetFV())
        SetFV(std::max(CalcFirstCursor(cursor), GetFV()));
}

// With characters 10 wide and the text unscrolled, an offset of 14 gives position 1 and 16 gives
// 2. A point beyond the text gives 0 or the length. Left of the area, clampLeft 1 stops at the
// first visible character; otherwise the search goes on into the hidden part.
int CWSEdit::FindPosFromX(int x, int clampLeft) {
    WLRect area;
    GetEditRect(area);
    const long long offset = static_cast<long long>(x) - area.left;
    int pos = FirstVisible();
    if (offset < 0 && clampLeft == 1)
        return pos;

    // Walks away from the first visible character; a point on a character's very middle stays on this side of it.
    const int step = offset < 0 ? -1 : 1;
    const int end = offset < 0 ? 0 : GetCurLen();
    for (long long distance = offset * step; pos != end; pos += step) {
        const int width = m_dataBuf.WidthOf(step < 0 ? pos - 1 : pos);
        if (distance <= width)
            return distance > width / 2 ? pos + step : pos;
        distance -= width;
    }
    return pos;
}

// The rectangle starts at the left of the area whatever from is, so it only matches the screen
// when from is the first visible character. A to of -1 means the end of the text. If from lies
// behind to, the result is 0 and rect keeps its old value.
int CWSEdit::CalcTextRect(int from, int to, WLRect& rect) {
    int width = 0;
    if (GetCurLen() > 0) {
        if (to == -1)
            to = GetCurLen();
        if (from > to)
            return 0;
        width = m_dataBuf.OffsetOf(to) - m_dataBuf.OffsetOf(from);
    }
    WLRect area;
    GetEditRect(area);
    const int height = GetMetrics().lineHeight;
    rect = WLRect::FromSize(area.left + m_textOffset, area.top + (area.Height() - height) / 2, width, height);
    return 1;
}

int CWSEdit::ClipInEditRect(WLRect& rect, WLRect* visible) {
    WLRect area;
    GetEditRect(area);
    // An empty right-aligned text leaves an area without width, which the test against the parents
    // would reject together with the caret.
    if (m_rightFormatShowCursor && area.Width() == 0)
        ++area.right;
    for (CWSCtrl above = GetParent(); above.IsNotNull(); above = above->GetParent()) {
        area = area.Intersect(above->GetRect());
        if (area.IsRectEmpty())
            return 0;
    }
    // Rectangles that merely touch the area pass, because a caret at its very edge has no width of
    // its own. Only left and right are clipped; callers that need the vertical limits take them
    // from visible.
    if (rect.right < area.left || rect.left > area.right)
        return 0;

    rect.left = std::max(rect.left, area.left);
    rect.right = std::min(rect.right, area.right);
    if (visible)
        *visible = area;
    return 1;
}

// The caret stands on the right side of the result, which spans the text from the first visible
// character to the cursor. A cursor hidden on the left fails, except at 0, where the rectangle is
// empty and sits at the left.
bool CWSEdit::CalcCaretRect(WLRect& rect, WLRect* visible) {
    const int first = FirstVisible();
    return CalcTextRect(first, GetCursorPos() == 0 ? first : GetCursorPos(), rect) && ClipInEditRect(rect, visible);
}
