#include "button/BtnPaint.h"
#include "control/Script.h"
#include "corvane/imgmgr.h"
#include "wskinlib/WSkinBtnDraw.h"

using namespace wnd_lib;

namespace {

/// `SetStateImage` with the four paths and no key colour.
void SetUnkeyedImages(CWSkinBtnDraw4State& draw, const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                      const wchar_t* disabled) {
    draw.SetStateImage(normal, hover, pressed, disabled, kNoColor);
}

constexpr ScriptCommand<CWSkinBtnDraw4State> kCommands[] = {
    {1, Call<&SetUnkeyedImages>},
    {2, Call<&IWSkinBtn4State::SetCenter, FlagAt(0)>},
    {3, Call<&IWSkinScale::SetScaleParam>},
};
constexpr ScriptClass<CWSkinBtnDraw4State> kScript{"qo.skin.btn", "CImBtn4StateDraw", kCommands};

}  // namespace

CImObj CWSkinBtnDraw4State::_Call(unsigned id, const CImObj& args, int& handled) {
    return kScript.CallObject(*this, id, args, handled);
}

void CWSkinBtnDraw4State::SetStateImage(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                                        const wchar_t* disabled, COLORREF transColor) {
    if (_IsNull())
        return;
    m_images = {LoadImg(normal), LoadImg(hover), LoadImg(pressed), LoadImg(disabled)};
    m_transColor = transColor;
}

void CWSkinBtnDraw4State::SetSelImage(const wchar_t* path) {
    if (_IsNotNull())
        m_selImage.SetW(path);
}

void CWSkinBtnDraw4State::SetMDownImage(const wchar_t* path) {
    if (_IsNotNull())
        m_middleImage.SetW(path);
}

const CImg& CWSkinBtnDraw4State::GetStateImage(IWSkinBtn& btn) const {
    const IWSkinBtn::WLSTATE state = btn.GetState();
    if (state == IWSkinBtn::STATE_PRESSED && m_middleImage.IsNotNull() && btn.GetClickBtn() == IWSkinBtn::BTN_MIDDLE)
        return m_middleImage;
    return m_images[state];
}

void CWSkinBtnDraw4State::Draw(CWSCtrl ctrl, WLDC& dc) {
    if (ctrl.IsNull())
        return;

    IWSkinBtn& btn = *ctrl->QueryBtn();
    const bool selected = ctrl->IsSel() == 1;
    const CImg& selImage = m_selImage.IsNotNull() ? m_selImage : m_images.hover;
    if (const CImg& image = selected ? selImage : GetStateImage(btn); image.IsNotNull()) {
        WLRect rect = ctrl->GetRect();
        if (m_center) {
            const WLRect fitted =
                g_imgMgr->FitIntoBox(rect.Width(), rect.Height(), image.GetWidth(), image.GetHeight());
            rect = fitted.Offset(rect.left, rect.top);
        }
        if (m_downOffset && !selected && btn.GetState() == IWSkinBtn::STATE_PRESSED)
            rect = rect.Offset(1, 1);

        const CImgColorModifierLock tint(m_modifier, image);
        DrawGrid(dc, image, rect);
    }
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(ctrl->GetTextObj());
    caption->Draw(dc);
}

void CWSkinBtnDraw4State::DrawGrid(WLDC& dc, const CImg& image, const RECT& rect) const {
    CImgDrawScale(image, m_margins, m_transColor).Draw(dc, rect);
}
