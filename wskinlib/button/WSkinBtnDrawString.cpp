#include <algorithm>

#include "button/BtnPaint.h"
#include "wskinlib/WSkinBtnDraw.h"

using namespace wnd_lib;

namespace {

/// What bottom-aligned text leaves free for its line, and how far above the bottom that line is.
constexpr int kBottomLineRoom = 3;
constexpr int kBottomLineRise = 2;
/// How much shorter the line of a text that is cut off is than the control.
constexpr int kCutLineInset = 2;

void KeepUnlessNone(COLORREF& stored, COLORREF color) {
    if (color != kNoColor)
        stored = color;
}

}  // namespace

void CWSkinBtnDrawString::SetText(const wchar_t* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) {
    if (m_ownerCtrl.IsNull())
        return;
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(m_ownerCtrl->GetTextObj());
    caption->SetTextW(text);
    caption->SetFormat(format);
    KeepUnlessNone(m_colors.normal, normal);
    KeepUnlessNone(m_colors.hover, hover);
    KeepUnlessNone(m_colors.pressed, pressed);
}

void CWSkinBtnDrawString::SetTextA(const char* text, UINT format, COLORREF normal, COLORREF hover, COLORREF pressed) {
    SetText(g_strHelp->Widen(text).c_str(), format, normal, hover, pressed);
}

void CWSkinBtnDrawString::SetHoverUnderline(int on, int length) {
    _SetObj(m_hoverLine, on);
    _SetObj(m_lineLength, length);
}

void CWSkinBtnDrawString::SetFont(const wchar_t* face, int size, int weight) {
    m_ownerCtrl->QueryText()->SetFontW(face, size, weight, 0, 0, 0);
}

void CWSkinBtnDrawString::Draw(CWSCtrl ctrl, WLDC& dc) {
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(m_ownerCtrl->GetTextObj());
    if (caption.IsNull())
        return;

    const IWSkinBtn::WLSTATE state = ctrl->QueryBtn()->GetState();
    const bool pressed = state == IWSkinBtn::STATE_PRESSED;
    const int shift = pressed && m_downOffset ? 1 : 0;
    const WLRect rect = m_ownerCtrl->GetRect().Offset(shift, shift);
    const COLORREF color = AdjustForTheme(*caption, IsBtnState(state) ? m_colors[state] : RGB(0, 0, 0));
    const UINT format = caption->GetFormat() | (caption->GetFormat() & DT_SINGLELINE ? 0 : DT_WORDBREAK);

    // Under bottom-aligned text the line shows in every state.
    const bool lineAtBottom = (m_hoverLine || m_alwaysLine) && (format & DT_BOTTOM);
    WLRect textRect = rect.Deflate(0, 0, 0, lineAtBottom ? kBottomLineRoom : 0);
    g_skinLib->DrawTextGDI(dc, &textRect, *caption->GetFont(), color, caption->GetTextW()->GetStr(), format,
                           ctrl->QueryText()->GetTextCharacterExtra());

    if (lineAtBottom)
        dc.FillSolidRect(rect.left, rect.bottom - kBottomLineRise, GetLineLength(rect.Width()), 1, color);
    else if (m_alwaysLine == 1 || (m_hoverLine == 1 && (pressed || state == IWSkinBtn::STATE_HOVER)))
        dc.FillSolidRect(PlaceUnderline(rect, format), color);
}

WLRect CWSkinBtnDrawString::PlaceUnderline(const WLRect& rect, UINT format) {
    WLSize text = MeasureCaption(*m_ownerCtrl->GetTextObj());
    int room = rect.Width();
    if (const int width = m_ownerCtrl->GetSize().cx; width < text.cx) {
        text.cx = width;
        room = width - kCutLineInset;
    }

    const int textBottom = format & DT_VCENTER ? rect.bottom - (rect.Height() - text.cy) / 2 : rect.top + text.cy;
    const int y = std::min<int>(textBottom + 1, rect.bottom - 1);
    if (!m_lineFitsText)
        return WLRect::FromSize(rect.left, y, GetLineLength(room), 1);
    const int indent = format & DT_CENTER ? (room - text.cx) / 2 : 0;
    return WLRect::FromSize(rect.left + indent, y, GetLineLength(text.cx), 1);
}
