#include "button/BtnPaint.h"
#include "wskinlib/WSkinBtnDraw.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kFadeStepMs = 50;
constexpr int kFadeStepAlpha = 50;
constexpr ImgMargins kOverlayMargins{4, 4, 4, 4};

}  // namespace

void CWSkinBtnDrawAlpha::SetAlphaParam(int hoverGrow, int pressShrink, BYTE hoverAlpha, BYTE pressedAlpha) {
    if (_IsNull())
        return;
    m_hoverGrow = hoverGrow;
    m_pressShrink = pressShrink;
    m_hover.alpha = hoverAlpha;
    m_pressed.alpha = pressedAlpha;
}

void CWSkinBtnDrawAlpha::SetImages(const wchar_t* background, const wchar_t* icon, const wchar_t* hoverOverlay,
                                   const wchar_t* pressedOverlay, const wchar_t* disabledIcon, COLORREF transColor) {
    if (_IsNull())
        return;
    m_background.SetW(background);
    m_icon.SetW(icon);
    m_hover.image.SetW(hoverOverlay);
    m_pressed.image.SetW(pressedOverlay);
    m_disabledIcon.SetW(disabledIcon);
    m_transColor = transColor;
}

void CWSkinBtnDrawAlpha::_Uninit() {
    EndFade();
    IWSkinBtnDraw::_Uninit();
}

const CWSkinBtnDrawAlpha::Overlay* CWSkinBtnDrawAlpha::GetOverlay(IWSkinBtn::WLSTATE state) const {
    if (state == IWSkinBtn::STATE_PRESSED)
        return &m_pressed;
    return state == IWSkinBtn::STATE_HOVER ? &m_hover : nullptr;
}

void CWSkinBtnDrawAlpha::OnStateChanged(CWSCtrl btn, IWSkinBtn::WLSTATE oldState) {
    EndFade();
    const Overlay* left = GetOverlay(oldState);
    if (!left || left->image.IsNull() || btn->QueryBtn()->GetState() != IWSkinBtn::STATE_NORMAL)
        return;
    m_fading = *left;
    m_fadedCtrl = std::move(btn);
    m_fadeTimer.Start(kFadeStepMs, this);
}

void CWSkinBtnDrawAlpha::OnTimer(WLTimer* timer) {
    if (!m_fadeTimer.IsTimer(timer))
        return;
    m_fading.alpha -= kFadeStepAlpha;
    if (m_fading.alpha <= 0)
        EndFade();
    m_fadedCtrl->Invalidate();
}

void CWSkinBtnDrawAlpha::EndFade() {
    m_fading = {};
    m_fadeTimer.Stop();
}

void CWSkinBtnDrawAlpha::Draw(CWSCtrl ctrl, WLDC& dc) {
    if (_IsNull() || ctrl.IsNull())
        return;

    const IWSkinBtn::WLSTATE state = ctrl->QueryBtn()->GetState();
    CImgDrawTransColor(m_background, m_transColor).Draw(dc, ctrl->GetRect());

    const Overlay* overlay = GetOverlay(state);
    if (!overlay && ctrl == m_fadedCtrl)
        overlay = &m_fading;
    if (overlay) {
        CImgDrawScaleA highlight(overlay->image, kOverlayMargins);
        highlight.SetAlpha(overlay->alpha);
        highlight.Draw(dc, ctrl->GetRect());
    }

    DrawIcon(*ctrl.GetCtrl(), dc, state);
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(ctrl->GetTextObj());
    caption->Draw(dc);
}

void CWSkinBtnDrawAlpha::DrawIcon(IWSkinCtrl& ctrl, WLDC& dc, IWSkinBtn::WLSTATE state) const {
    const CImg& icon = state == IWSkinBtn::STATE_DISABLED ? m_disabledIcon : m_icon;
    IWSkinText& caption = *ctrl.QueryText();
    const int width = caption.GetTextW()->IsEmpty() ? ctrl.GetSize().cx : caption.GetLeftOffset();
    const WLRect area = WLRect::FromSize(ctrl.GetRect().left, ctrl.GetRect().top, width, ctrl.GetSize().cy);
    const int inset = TWSByState<int>{.hover = -m_hoverGrow, .pressed = m_pressShrink}[state];
    CImgDrawTransColor(icon, m_transColor).Draw(dc, PlaceCentered(icon, area).Deflate(inset, inset, inset, inset));
}
