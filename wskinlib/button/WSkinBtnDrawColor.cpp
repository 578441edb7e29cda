#include "button/BtnPaint.h"
#include "control/Script.h"
#include "corvane/imgmgr.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinBtnDraw.h"

using namespace wnd_lib;

namespace {

constexpr ScriptCommand<IWSkinBtnColor> kCommands[] = {
    {1, Call<&IWSkinBtnColor::SetBkColor>},      {2, Call<&IWSkinBtnColor::SetBorderColor>},
    {3, Call<&IWSkinBtnColor::SetSelBkColor>},   {4, Call<&IWSkinBtnColor::GetSelBkColor>},
    {5, Call<&IWSkinBtnColor::SetBkAlpha>},      {6, Call<&IWSkinBtnColor::SetBorderAlpha>},
    {7, Call<&IWSkinBtnColor::SetBkDraw>},       {8, Call<&IWSkinBtnColor::SetUseSelColor, FlagAt(0)>},
    {9, Call<&IWSkinBtnColor::GetUseSelColor>},  {10, Call<&IWSkinBtnColor::SetModifyColor, FlagAt(0)>},
    {11, Call<&IWSkinBtnColor::GetModifyColor>},
};
constexpr ScriptClass<IWSkinBtnColor> kScript{"qo.skin.btn", "CImBtnColorDraw", kCommands};

template <class T>
TWSByState<T> PressedBeforeHover(T normal, T pressed, T hover, T disabled) {
    return {.normal = normal, .hover = hover, .pressed = pressed, .disabled = disabled};
}

TWSByState<float> MakeAlphas(float normal, float pressed, float hover, float disabled) {
    const auto orNormal = [normal](float alpha) { return alpha < 0 ? normal : alpha; };
    return PressedBeforeHover(normal, orNormal(pressed), orNormal(hover), orNormal(disabled));
}

void DrawBorder(WLDC& dc, const RECT& rect, COLORREF color, int width) {
    if (width == 0 || width == 1) {
        dc.FrameSolidRect(rect, color);
        return;
    }
    const WLPen pen(PS_SOLID, width, color);
    const WLScopedSelect selectedPen(dc, pen);
    const WLScopedSelect selectedBrush(dc, ::GetStockObject(HOLLOW_BRUSH));
    dc.Rectangle(rect);
}

}  // namespace

CImObj CWSkinBtnDrawColor::_Call(unsigned id, const CImObj& args, int& handled) {
    return kScript.CallObject(*this, id, args, handled);
}

void CWSkinBtnDrawColor::SetBkColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) {
    _SetObj(m_fill.colors, PressedBeforeHover(normal, pressed, hover, disabled));
}

void CWSkinBtnDrawColor::SetBorderColor(COLORREF normal, COLORREF pressed, COLORREF hover, COLORREF disabled) {
    _SetObj(m_border.colors, PressedBeforeHover(normal, pressed, hover, disabled));
}

void CWSkinBtnDrawColor::SetBkAlpha(float normal, float pressed, float hover, float disabled) {
    _SetObj(m_fill.alphas, MakeAlphas(normal, pressed, hover, disabled));
}

void CWSkinBtnDrawColor::SetBorderAlpha(float normal, float pressed, float hover, float disabled) {
    _SetObj(m_border.alphas, MakeAlphas(normal, pressed, hover, disabled));
}

void CWSkinBtnDrawColor::SetAlphaFollowCtrl(int normal, int pressed, int hover, int disabled) {
    _SetObj(m_followsCtrl, PressedBeforeHover(normal != 0, pressed != 0, hover != 0, disabled != 0));
}

void CWSkinBtnDrawColor::SetBkDraw(CImObj draw) {
    _SetObj(m_bkDraw, CImObT<IWSkinDrawBackImageAlpha>(draw));
}

void CWSkinBtnDrawColor::ApplyCtrlAlpha(CWSCtrl ctrl) {
    if (_IsNull() || ctrl.IsNull())
        return;
    const auto follow = [&ctrl](bool follows, float& alpha) {
        if (follows)
            alpha = ctrl->Calcalpha(alpha);
    };
    follow(m_followsCtrl.normal, m_fill.alphas.normal);
    follow(m_followsCtrl.hover, m_fill.alphas.hover);
    follow(m_followsCtrl.pressed, m_fill.alphas.pressed);
    follow(m_followsCtrl.disabled, m_fill.alphas.disabled);
}

CWSkinBtnDrawColor::Paint CWSkinBtnDrawColor::Layer::In(IWSkinBtn::WLSTATE state) const {
    return IsBtnState(state) ? Paint{colors[state], alphas[state]} : Paint{};
}

IWSkinBtn::WLSTATE CWSkinBtnDrawColor::GetShownState(IWSkinBtn& btn) const {
    const IWSkinBtn::WLSTATE locked = m_useLockState ? btn.GetLockState() : IWSkinBtn::STATE_NONE;
    return locked != IWSkinBtn::STATE_NONE ? locked : btn.GetState();
}

CWSkinBtnDrawColor::Colors CWSkinBtnDrawColor::CalcColor(const CWSCtrl& ctrl) {
    // An owner that this drawer paints asks back; it then has no colour to mix with.
    if (_IsNull() || ctrl.IsNull() || m_askingOwner)
        return {};

    const IWSkinBtn::WLSTATE state = GetShownState(*ctrl->QueryBtn());
    const bool selected = m_useSelColor == 1 && ctrl->IsSel() == 1;
    Paint fill = selected ? m_fill.Selected() : m_fill.In(state);
    const Paint border = selected ? m_border.Selected() : m_border.In(state);
    if (selected && m_selFill != kNoColor)
        fill.color = m_selFill;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    IWSkin* window = ctrl->GetOwner();
    const bool windowHasBackground = window && window->GetBkDraw().IsNotNull();
    return {Resolve(fill, windowHasBackground || m_bkDraw.IsNotNull()), Resolve(border, windowHasBackground)};
}

COLORREF CWSkinBtnDrawColor::Resolve(Paint paint, bool hasBackground) {
    const COLORREF color = m_tint == 1 ? ImgMgr_ModifyColor(paint.color) : paint.color;
    const bool translucent = paint.alpha >= 0 && paint.alpha < 1;
    if (!translucent || !hasBackground)
        return color;

    const COLORREF behind = [&] {
        const wnd_lib::WLScopedSet asking(m_askingOwner, true);
        return m_ownerCtrl->GetCtrlRealDrawBk();
    }();

    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    return g_skinRes->BlendColor(behind != kNoColor ? behind : theme.m_color,
                                 color != kNoColor ? color : theme.m_color2, paint.alpha);
}

void CWSkinBtnDrawColor::Draw(CWSCtrl ctrl, WLDC& dc) {
    if (_IsNull())
        return;

    const Colors colors = CalcColor(ctrl);
    if (colors.fill != kNoColor)
        dc.FillSolidRect(ctrl->GetRect(), colors.fill);
    if (colors.border != kNoColor)
        DrawBorder(dc, ctrl->GetRect(), colors.border, m_borderWidth);
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(ctrl->GetTextObj());
    caption->Draw(dc);
}
