#include "wskinlib/WSkinBtnOther.h"

#include "button/BtnPaint.h"

using namespace wnd_lib;

namespace {

constexpr int kIconIndent = 2;

COLORREF OrCaptionColor(COLORREF color, IWSkinText& caption) {
    return color != kNoColor ? color : caption.GetColor();
}

}  // namespace

void CWSwitchBtn::Destroy() {
    m_on = false;
    m_clickWhenOn = 0;
    m_look = {};
    CWSkinBtnExX::Destroy();
}

void CWSwitchBtn::SwitchOff() {
    m_on = false;
    DropToNormal();
}

void CWSwitchBtn::SetOnBkImage(const wchar_t* path) {
    if (_IsNotNull())
        m_look.onBackground.SetW(path);
}

void CWSwitchBtn::SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                                const wchar_t* disabled) {
    if (_IsNotNull())
        m_look.images = {LoadImg(normal), LoadImg(hover), LoadImg(pressed), LoadImg(disabled)};
}

void CWSwitchBtn::SetStateTextColor(COLORREF hover, COLORREF on) {
    Store(m_look.hoverTextColor, hover);
    Store(m_look.onTextColor, on);
}

void CWSwitchBtn::OnLButtonDown(int x, int y, unsigned flags) {
    if (!m_on || m_clickWhenOn)
        CWSkinBtnExX::OnLButtonDown(x, y, flags);
}

void CWSwitchBtn::OnRButtonUp(int x, int y, unsigned flags) {
    if (m_on)
        Notify(&CWSkinEvent::OnBtnRClickUp);
}

void CWSwitchBtn::_OnPaint(WLDC& dc) {
    if (_IsNull())
        return;
    if (GetBtnDrawCount() >= 2)
        SetCurBtnDraw(m_on ? 1 : 0);
    if (!PaintWithoutCaption(dc))
        return;

    const WLSTATE state = GetState();
    const bool showOn = m_on && state != STATE_PRESSED;
    if (showOn)
        CImObT<CWSkinBtnDraw4State>(GetBtnDraw(0))->DrawGrid(dc, m_look.onBackground, GetRect());
    const CImg& image = m_look.images[showOn ? STATE_PRESSED : state];
    image.Draw(dc, PlaceCentered(image, GetRect()));

    if (showOn)
        PaintCaption(dc, m_look.onTextColor);
    else
        PaintCaption(dc, state == STATE_HOVER ? m_look.hoverTextColor : kNoColor);
}

void CWSwitchBtn::PaintCaption(WLDC& dc, COLORREF color) {
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(GetTextObj());
    DrawLikeCaption(dc, *caption, GetRect().Deflate(m_look.textLeft, 0, 0, 0),
                    AdjustForTheme(*caption, OrCaptionColor(color, *caption)), caption->GetTextW()->GetStr());
}

void CWSkinIconBtn::Destroy() {
    m_pressedOffset = false;
    m_icons = {};
    m_transColor = kNoColor;
    m_rightImages = {};
    m_rightMargin = 0;
    CWSkinBtnExX::Destroy();
}

void CWSkinIconBtn::SetIcon(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                            const wchar_t* disabled, COLORREF transColor) {
    if (_IsNull())
        return;
    m_icons = {LoadImg(normal), LoadImg(hover), LoadImg(pressed), LoadImg(disabled)};
    m_transColor = transColor;
}

void CWSkinIconBtn::SetRightImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                                  int rightMargin) {
    if (_IsNull())
        return;
    m_rightImages = {LoadImg(normal), LoadImg(hover), LoadImg(pressed), CImg()};
    m_rightMargin = rightMargin;
}

void CWSkinIconBtn::_OnPaint(WLDC& dc) {
    if (_IsNull())
        return;
    if (m_bkColor != kNoColor)
        dc.FillSolidRect(GetRect(), m_bkColor);
    if (!PaintWithoutCaption(dc))
        return;

    const WLSTATE state = GetLockState() != STATE_NONE ? GetLockState() : GetState();
    const int shift = m_pressedOffset && state == STATE_PRESSED ? 1 : 0;
    const WLRect rect = GetRect().Offset(shift, shift);
    if (m_icons[state].IsNotNull())
        PaintIconAndCaption(dc, rect, state);

    const CImg& right = m_rightImages[state];
    CImgDrawTransColor(right).Draw(dc, PlaceAt(rect.right - m_rightMargin - right.GetWidth(), right, rect));
}

void CWSkinIconBtn::PaintIconAndCaption(WLDC& dc, const WLRect& rect, WLSTATE state) {
    const CImg& icon = m_icons[state];
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(GetTextObj());
    const CImObT<IImWStr> text = caption->GetTextW();
    const WLRect place = text->IsEmpty() ? PlaceCentered(icon, rect) : PlaceAt(rect.left + kIconIndent, icon, rect);
    const WLRect iconRect = place.Offset(m_iconOffset, 0);
    CImgDrawTransColor(icon, m_transColor).Draw(dc, iconRect);

    const TWSByState<COLORREF> colors{kNoColor, caption->GetHoverColor(), caption->GetPressedColor(), kNoColor};
    const WLRect textRect(iconRect.right, rect.top, rect.right, rect.bottom);
    DrawLikeCaption(dc, *caption, textRect.Offset(m_textOffset, 0),
                    AdjustForTheme(*caption, OrCaptionColor(colors[state], *caption)), text->GetStr());
}
