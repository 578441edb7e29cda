#include "wskinlib/WSkinRadio.h"

#include "button/BtnPaint.h"
#include "corvane/imgdraw.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kDisabledTextColor = RGB(150, 150, 150);
/// The room for the focus frame above, below and after the text.
constexpr int kFocusMargin = 2;

}  // namespace

int CWSkinRadio::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinBtn::Create(owner, std::move(parent)))
        return 0;
    SetTextObj(g_skinRes->NewTextX());
    return 1;
}

void CWSkinRadio::Destroy() {
    m_unchecked = {};
    m_checked = {};
    m_transColor = kNoColor;
    m_check = 0;
    CWSkinBtn::Destroy();
}

void CWSkinRadio::SetImage(const wchar_t* normal, const wchar_t* normalChecked, const wchar_t* hover,
                           const wchar_t* hoverChecked) {
    m_unchecked.normal.SetW(normal);
    m_checked.normal.SetW(normalChecked);
    m_unchecked.hover.SetW(hover);
    m_checked.hover.SetW(hoverChecked);
}

void CWSkinRadio::SetDisableImage(const wchar_t* checked, const wchar_t* unchecked) {
    m_checked.disabled.SetW(checked);
    m_unchecked.disabled.SetW(unchecked);
}

void CWSkinRadio::SetSel(int check) {
    if (std::exchange(m_check, check) != check)
        Invalidate();
}

int CWSkinRadio::OnTextObjAdjustWidth(int extra, int limit) {
    const int textWidth = MeasureCaption(*GetTextObj()).cx;
    SetSizeX(m_unchecked.normal.GetWidth() + m_textInterval + textWidth + extra + kFocusMargin, 1);
    return 1;
}

const CImg& CWSkinRadio::GetImage(WLSTATE state) const {
    const Images& images = m_check ? m_checked : m_unchecked;
    if (state == STATE_DISABLED)
        return images.disabled;
    return state == STATE_HOVER || state == STATE_PRESSED ? images.hover : images.normal;
}

void CWSkinRadio::_OnPaint(WLDC& dc) {
    const WLSTATE state = GetState();
    const WLRect rect = GetRect();
    const CImg& image = GetImage(state);
    const WLRect imageRect = PlaceAt(rect.left, image, rect);
    CImgDrawTransColor(image, m_transColor).Draw(dc, imageRect);

    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(GetTextObj());
    if (caption.IsNull())
        return;
    const WLRect textRect(imageRect.right + m_textInterval, rect.top, rect.right, rect.bottom);
    const COLORREF color = state == STATE_DISABLED ? kDisabledTextColor : caption->GetColor();
    DrawLikeCaption(dc, *caption, textRect, color, caption->GetTextW()->GetStr());

    if (GetDrawFocus() && HasCtrlFocus()) {
        const int textHeight = MeasureCaption(*caption).cy;
        const int textTop = textRect.top + (textRect.Height() - textHeight) / 2;
        m_focusRect = {textRect.left - 1, textTop - kFocusMargin, textRect.right, textTop + textHeight + kFocusMargin};
    }
}

void CWSkinCheckBox::DoClickUp() {
    const CWSCtrlGuard self(this);
    SetSel(GetCheck() ? 0 : 1);
    if (self.IsNotNull())
        CWSkinRadio::DoClickUp();
}
