#include "wskinlib/WSkinStaticDraw.h"

#include <objidl.h>

#include <gdiplus.h>

#include "static/LoadPicture.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinBackground.h"

using namespace wnd_lib;

namespace {

COLORREF Tinted(COLORREF color, int modify) {
    return modify ? ImgMgr_ModifyColor(color) : color;
}

COLORREF ThemeColor() {
    return g_skinRes->GetSkinColorParam().m_color;
}

bool IsBlending(float alpha) {
    return alpha >= 0 && alpha < 1;
}

/// Without a colour of its own, the theme's second one is laid over the ground.
COLORREF BlendOver(COLORREF ground, COLORREF color, float alpha) {
    return g_skinRes->BlendColor(ground, color == kNoColor ? g_skinRes->GetSkinColorParam().m_color2 : color, alpha);
}

bool WindowHasBkDraw(const CWSCtrl& ctrl) {
    IWSkin* owner = ctrl->GetOwner();
    return owner && owner->GetBkDraw().IsNotNull();
}

void DrawBorder(WLDC& dc, const WLRect& rect, int sides, COLORREF color) {
    if ((sides & IWSkinStatic::kAllSides) == IWSkinStatic::kAllSides) {
        dc.FrameSolidRect(rect, color);
        return;
    }
    // The upright sides leave the top row to the top side.
    if (sides & IWSkinStatic::kLeftSide)
        dc.FillSolidRect(rect.left, rect.top + 1, 1, rect.Height(), color);
    if (sides & IWSkinStatic::kRightSide)
        dc.FillSolidRect(rect.right - 1, rect.top + 1, 1, rect.Height(), color);
    if (sides & IWSkinStatic::kTopSide)
        dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, color);
    if (sides & IWSkinStatic::kBottomSide)
        dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, color);
}

void DrawSkinBackground(const CWSCtrl& ctrl, HDC dc, const RECT& rect) {
    IWSkin* owner = ctrl->GetOwner();
    WLRect area;
    const CImObT<IWSkinBackground> background = ctrl->GetPaintBg(area, owner ? owner->GetWnd().m_hWnd : nullptr);
    background->Draw(dc, &rect, &area);
}

Gdiplus::Color Translucent(COLORREF color, float alpha) {
    return g_skinLib->ColorToARGB(color, 1 - alpha);
}

}  // namespace

int CWSkinStaticDraw::SetBkImageW(const wchar_t* path, COLORREF key) {
    if (_IsNull())
        return 0;
    m_keyColor = key;
    return LoadPicture(m_image, path, m_ellipse) || g_strHelp->IsEmpty(path);
}

int CWSkinStaticDraw::SetBkImage(const CImg& image, COLORREF) {
    _SetObj(m_image, image);
    return _IsNotNull();
}

int CWSkinStaticDraw::SetLightBkImageW(const wchar_t* path) {
    return _IsNotNull() && (LoadPicture(m_lightImage, path, m_ellipse) || g_strHelp->IsEmpty(path));
}

int CWSkinStaticDraw::SetLightBkImage(const CImg& image) {
    _SetObj(m_lightImage, image);
    return _IsNotNull();
}

void CWSkinStaticDraw::SetDelegateDraw(CImObT<IWSkinCtrlDraw> draw) {
    for (CImObT<CWSkinStaticDraw> next = draw; next.IsNotNull(); next = next->GetDelegateDraw()) {
        if (next.Get() == this)
            return;
    }
    _SetObj(m_delegate, std::move(draw));
}

void CWSkinStaticDraw::ModifyAlpha(CWSCtrl ctrl) {
    if (ctrl.IsNotNull())
        _SetValue(m_bkAlpha, ctrl->Calcalpha(m_bkAlpha));
}

void CWSkinStaticDraw::SetRefCtrl(CWSCtrl ctrl) {
    if (ctrl.IsNotNull())
        _SetObj(m_refCtrl, std::move(ctrl));
}

void CWSkinStaticDraw::Draw(CWSCtrl ctrl, WLDC& dc) {
    if (_IsNull() || ctrl.IsNull())
        return;
    if (const wnd_lib::WLHeld<CImObT<IWSkinCtrlDraw>> delegate(m_delegate); delegate.IsNotNull()) {
        delegate->Draw(CWSCtrlLent(std::move(ctrl)), dc);
        return;
    }

    if (ctrl->GetTransparentBg() && m_bkAlpha > 0 && g_skinBgMgr->GetSkin() != 0)
        DrawTranslucent(ctrl, dc);
    else
        DrawOpaque(ctrl, dc);
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(ctrl->GetTextObj());
    caption->Draw(dc);
}

void CWSkinStaticDraw::DrawOpaque(const CWSCtrl& ctrl, WLDC& dc) const {
    const WLRect rect = ctrl->GetRect();
    if (const COLORREF fill = FillColor(ctrl); fill != kNoColor)
        dc.FillSolidRect(rect, fill);
    DrawImage(dc, rect);
    if (const COLORREF border = BorderColor(ctrl); border != kNoColor)
        DrawBorder(dc, rect, m_borderSides, border);
}

void CWSkinStaticDraw::DrawTranslucent(const CWSCtrl& ctrl, WLDC& dc) const {
    const WLRect rect = ctrl->GetRect();
    DrawSkinBackground(ctrl, dc, rect);
    if (const WLRect shown = rect.Intersect(dc.GetClipBox()); m_bkColor != kNoColor && !shown.IsRectEmpty()) {
        const Gdiplus::SolidBrush brush(Translucent(m_bkColor, m_bkAlpha));
        Gdiplus::Graphics(dc).FillRectangle(&brush,
                                            Gdiplus::Rect(shown.left, shown.top, shown.Width(), shown.Height()));
    }
    DrawImage(dc, rect);
    if (m_borderColor != kNoColor) {
        const Gdiplus::Pen pen(Translucent(m_borderColor, m_borderAlpha));
        Gdiplus::Graphics(dc).DrawRectangle(&pen, Gdiplus::Rect(rect.left, rect.top, rect.Width(), rect.Height()));
    }
}

const CImg& CWSkinStaticDraw::CurrentImage() const {
    return m_lightImage.IsUsable() && g_skinRes->IsSkinColorLight() ? m_lightImage : m_image;
}

COLORREF CWSkinStaticDraw::FillColor(const CWSCtrl& ctrl) const {
    if (IsBlending(m_bkAlpha) && (m_bkDraw.IsNotNull() || WindowHasBkDraw(ctrl))) {
        const COLORREF ground = m_refCtrl->GetCtrlRealDrawBk();
        return BlendOver(ground == kNoColor ? ThemeColor() : ground, m_bkColor, m_bkAlpha);
    }
    if (ctrl->GetTransparentBg())
        return ThemeColor();
    return CurrentImage().IsUsable() ? kNoColor : Tinted(m_bkColor, m_modifyColor);
}

COLORREF CWSkinStaticDraw::BorderColor(const CWSCtrl& ctrl) const {
    const bool blend = IsBlending(m_borderAlpha) && WindowHasBkDraw(ctrl);
    return Tinted(blend ? BlendOver(ThemeColor(), m_borderColor, m_borderAlpha) : m_borderColor, m_modifyColor);
}

void CWSkinStaticDraw::DrawImage(HDC dc, const RECT& rect) const {
    const CImg& image = CurrentImage();
    if (!image.IsUsable())
        return;
    if (m_ellipse) {
        image.FillEllipse(dc, rect);
        return;
    }
    CImgDrawScale nineGrid(image, m_margins, m_keyColor);
    nineGrid.SetBkColor(m_bkColor);
    nineGrid.Draw(dc, rect);
}

void CWSkinStaticDrawColor::Draw(CWSCtrl ctrl, WLDC& dc) {
    if (_IsNull() || ctrl.IsNull())
        return;
    if (m_bkColor != kNoColor)
        dc.FillSolidRect(ctrl->GetRect(), Tinted(m_bkColor, m_modifyColor));
    if (m_borderColor != kNoColor)
        dc.FrameSolidRect(ctrl->GetRect(), Tinted(m_borderColor, m_modifyColor));
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(ctrl->GetTextObj());
    caption->Draw(dc);
}
