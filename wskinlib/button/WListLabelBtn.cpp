#include "wskinlib/WListLabelBtn.h"

#include "button/BtnPaint.h"

using namespace wnd_lib;

namespace {

constexpr int kTextInset = 3;
constexpr int kHintGap = 1;
constexpr int kDescending = 1;

}  // namespace

void CWListLabelBtn::SetSortHint(int show, int direction) {
    Store(m_showHint, show);
    Store(m_direction, direction);
}

void CWListLabelBtn::SetSortHintImage(const char* descending, const char* ascending) {
    if (_IsNull())
        return;
    m_descending.Set(descending);
    m_ascending.Set(ascending);
}

void CWListLabelBtn::GetCtrlTextRect(RECT* rect) {
    if (!rect)
        return;
    *rect = GetRect().Deflate(kTextInset, 0, kTextInset, 0);
    if (m_showHint && (QueryText()->GetFormat() & DT_RIGHT))
        rect->right -= m_descending.GetWidth() + kHintGap;
}

void CWListLabelBtn::_OnPaint(WLDC& dc) {
    if (_IsNull())
        return;
    const CWSCtrlGuard self(this);
    CWSkinBtnExX::_OnPaint(dc);
    if (self.IsNull() || !m_showHint || m_hintOff)
        return;

    WLRect textRect;
    GetCtrlTextRect(&textRect);
    const CImg& hint = m_direction == kDescending ? m_descending : m_ascending;
    hint.TransparentBlt(dc, PlaceAt(GetHintLeft(textRect), hint, textRect), kMagentaKey);
}

int CWListLabelBtn::GetHintLeft(const WLRect& textRect) {
    const UINT format = QueryText()->GetFormat();
    if (format & DT_RIGHT)
        return textRect.right + kHintGap;
    const int textWidth = MeasureCaption(*GetTextObj()).cx;
    const int indent = format & DT_CENTER ? (textRect.Width() - textWidth) / 2 : 0;
    return textRect.left + indent + textWidth + kHintGap;
}
