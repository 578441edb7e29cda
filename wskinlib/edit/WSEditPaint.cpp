/*
 * Draws the edit in layers: ground and border, then either the hint or the text with its
 * selection, and the caret last. FollowPaintFont has to run first, since the positions used later
 * depend on the measured widths, and TextScope sets the context up and puts font and background
 * mode back. The caret is drawn by inverting pixels, so m_state.caretOn keeps track of whether it
 * is showing; timer ticks and repaints share that flag.
 */
#include <algorithm>
#include <optional>

#include "control/PaintFonts.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSEdit.h"
#include "wskinlib/WSkinDraw.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kInvert = 0xFFFFFF;
constexpr int kEmptyNumberBlockWidth = 5;

/// Sets a context up for the edit's text for the length of a scope.
class TextScope {
public:
    TextScope(HDC dc, const CWSEdit& edit) : m_dc(dc) { edit.InitEditDC(dc, &m_saved); }
    // A copy would put the saved font and mode back a second time.
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;
    ~TextScope() { CWSEdit::UninitEditDC(m_dc, &m_saved); }

private:
    HDC m_dc;
    CWSEdit::CDCData m_saved;
};

}  // namespace

void CWSEdit::InitEditDC(HDC dc, CDCData* saved) const {
    saved->m_hOldFont = PutTextFont(dc, *m_state.font->GetFont());
    saved->m_oldBkMode = ::SetBkMode(dc, TRANSPARENT);
    ::SetStretchBltMode(dc, HALFTONE);
}

void CWSEdit::UninitEditDC(HDC dc, const CDCData* saved) {
    if (saved->m_hOldFont)
        ::SelectObject(dc, saved->m_hOldFont);
    ::SetBkMode(dc, saved->m_oldBkMode);
}

// An alpha of 1 or below 0 means a plain colour. Even in the range from 0 up to 1, blending needs
// an owner whose background supports it.
bool CWSEdit::IsBlended(float alpha) {
    return alpha >= 0 && alpha < 1 && GetOwner() &&
           CImObT<IWSkinDrawBackImageAlpha>(GetOwner()->GetBkDraw()).IsNotNull();
}

void CWSEdit::PaintGround(WLDC& dc, COLORREF focusBorder, bool hasBorder) {
    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    // Without blending, an unset colour means nothing is drawn, even if a focus colour is
    // preferred. With blending, an unset colour falls back to the preferred one and then to the
    // theme's second colour.
    const auto resolve = [&](COLORREF color, COLORREF preferred, float alpha) {
        const bool blended = IsBlended(alpha);
        if (color == kNoColor && !blended)
            return kNoColor;
        if (preferred != kNoColor)
            color = preferred;
        return blended ? g_skinRes->BlendColor(theme.m_color, color == kNoColor ? theme.m_color2 : color, alpha)
                       : color;
    };

    if (const COLORREF ground = resolve(m_state.bkColor, kNoColor, m_bkAlpha); ground != kNoColor)
        dc.FillSolidRect(GetRect(), ground);
    if (const COLORREF border = resolve(m_state.borderColor, focusBorder, m_borderAlpha);
        border != kNoColor && hasBorder)
        dc.FrameSolidRect(GetRect(), border);
}

// True means the hint has taken the place of the text, so the callers skip the text.
// NeedShowNoFocusTip has the last word over the condition worked out here.
bool CWSEdit::PaintHint(WLDC& dc, bool focused) {
    const bool wanted = !m_state.hint.empty() && m_state.hintColor != kNoColor && !m_state.readOnly &&
                        GetCurLen() == 0 && (m_showNoFocusTipOnEmpty == 1 || !focused);
    if (NeedShowNoFocusTip(wanted) != 1)
        return false;

    WLRect area;
    GetEditRect(area);
    dc.SetTextColor(m_state.hintColor);
    dc.DrawTextW(m_state.hint.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return true;
}

void CWSEdit::PaintText(WLDC& dc, int selFrom, int selTo) {
    const int first = FirstVisible();
    WLRect line;
    if (!CalcTextRect(first, -1, line))
        return;
    const WLRect whole = line;
    if (!ClipInEditRect(line, nullptr))
        return;

    // A text whose start is hidden is cut there, not moved, so that it stays in line with the caret and the mouse.
    std::optional<WLScopedClip> clip;
    if (line.left != whole.left)
        clip.emplace(dc, line);

    const std::wstring_view text = GetGraphText();
    // The x at which position 0 would stand, possibly outside the edit. With the line at 10 and 50
    // pixels scrolled away it is -40, so a character at offset 70 is drawn at 30.
    const int origin = whole.left - m_dataBuf.OffsetOf(first);
    const auto shows = [&](int pos) { return pos < std::ssize(text) && origin + m_dataBuf.OffsetOf(pos) < line.right; };
    const auto isSelected = [&](int pos) { return selFrom <= pos && pos < selTo; };

    // A run is a tab, or the characters up to the next tab or end of the selection.
    for (int start = first, end = first; shows(start); start = end) {
        const bool isTab = text[start] == L'\t';
        // Takes at least one character, so the outer loop always advances. For "ab", a tab and
        // "cd" with positions 1 to 3 selected, the runs are "a", "b", the tab, "c" and "d".
        do {
            ++end;
        } while (!isTab && shows(end) && text[end] != L'\t' && isSelected(end) == isSelected(start));

        if (isSelected(start))
            DrawSel(dc, start, end);
        // A tab shows only its selection ground; the next run finds its place from its own offset.
        if (isTab)
            continue;
        WLRect run(origin + m_dataBuf.OffsetOf(start), line.top, line.right, line.bottom);
        // Flipping all colour bits turns black text white on the selection.
        dc.SetTextColor(isSelected(start) ? m_textColor ^ kInvert : m_textColor);
        dc.DrawTextW(&text[start], end - start, &run, DT_SINGLELINE | DT_NOPREFIX);
    }
}

// Both rectangles start at the left of the area, so the selection is what the longer one has
// beyond the shorter. Offsets 20 and 50 fill the pixels from 20 to 50.
void CWSEdit::DrawSel(WLDC& dc, int from, int to) {
    WLRect before;
    WLRect rect;
    WLRect visible;
    if (!CalcTextRect(FirstVisible(), from, before) || !CalcTextRect(FirstVisible(), to, rect))
        return;
    rect.left = before.right;
    if (ClipInEditRect(rect, &visible))
        dc.FillSolidRect(rect.Intersect(visible), m_state.selColor);
}

void CWSEdit::DrawCursor(HDC dc) {
    const CWSCtrlGuard self(this);
    if (!IsVisiblable() || !GetEnable() || m_state.readOnly || GetCursorPos() < GetFV() || !GetOwnerWnd())
        return;
    // Without the focus a caret that is still there is erased, but none is drawn.
    if ((!m_state.caretOn && !HasEditFocus()) || self.IsNull())
        return;

    // Flipped before the visibility test, so the blinking keeps its rhythm while the caret is
    // clipped away.
    m_state.caretOn = !m_state.caretOn;
    WLRect rect;
    WLRect visible;
    if (!CalcCaretRect(rect, &visible))
        return;

    // Holds the window's own context until the end of the method if the caller gave none, as on a
    // timer tick.
    std::optional<WLClientDC> window;
    const WLDC target(dc ? dc : window.emplace(GetOwnerWnd()).m_hDC);
    const WLPen pen(PS_SOLID, 1, m_state.cursorColor);
    const WLScopedSelect selected(target, pen);
    // With this mode, drawing the same line a second time restores the pixels, and that is how the
    // caret is erased. Both strokes need the same place and colour.
    const int mode = target.SetROP2(R2_NOTXORPEN);
    target.MoveTo(rect.right, std::max(rect.top, visible.top));
    target.LineTo(rect.right, std::min(rect.bottom, visible.bottom));
    target.SetROP2(mode);
}

void CWSEdit::_OnPaint(WLDC& dc) {
    const CWSCtrlGuard self(this);
    const bool focused = HasEditFocus();
    if (self.IsNull())
        return;

    FollowPaintFont(dc);
    PaintGround(dc, focused && !m_state.readOnly ? m_state.selBorderColor : kNoColor, m_hasBorder);
    const TextScope scope(dc, *this);
    if (!PaintHint(dc, focused)) {
        // The range 0 to 0 contains no position, so without the focus nothing is shown as
        // selected.
        const auto [selFrom, selTo] = focused ? SelectedRange() : std::pair(0, 0);
        PaintText(dc, selFrom, selTo);
    }
    // DrawCursor flips the flag, so it is cleared first: a caret that was on comes out drawn and
    // on again. If it was off, the next timer tick draws it.
    if (std::exchange(m_state.caretOn, false))
        DrawCursor(dc);
}

// Shows no caret on painting: with the focus the whole text appears selected, and an empty one is
// marked by a small block in the selection colour.
void CWSEditNumber::_OnPaint(WLDC& dc) {
    const CWSCtrlGuard self(this);
    const bool focused = HasEditFocus();
    if (self.IsNull())
        return;

    m_state.caretOn = false;
    FollowPaintFont(dc);
    PaintGround(dc, kNoColor, true);
    const TextScope scope(dc, *this);
    WLRect line;
    if (PaintHint(dc, focused) || !CalcTextRect(FirstVisible(), -1, line))
        return;
    if (line.Width() > 0)
        PaintText(dc, 0, focused ? GetCurLen() : 0);
    else if (focused)
        dc.FillSolidRect(line.left, line.top, kEmptyNumberBlockWidth, line.Height(), m_state.selColor);
}
