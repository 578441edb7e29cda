#include "wskinlib/WSListLook.h"

#include "wskinlib/IWSkinRes.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kPlainSelectionFill = RGB(200, 200, 200);
constexpr COLORREF kPlainSelectionEdge = RGB(150, 150, 156);
constexpr COLORREF kWhite = RGB(255, 255, 255);

bool Blends(float alpha) {
    return alpha > 0 && alpha < 1;
}

void PaintPlainSelection(WLDC& dc, const RECT& rect) {
    const WLBrush brush(kPlainSelectionFill);
    const WLPen pen(PS_SOLID, 1, kPlainSelectionEdge);
    const WLScopedSelect selectBrush(dc, brush);
    const WLScopedSelect selectPen(dc, pen);
    const int mode = dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(rect);
    dc.SetROP2(mode);
}

}  // namespace

COLORREF WSListLook::GetBackground() const {
    if (background.color != kNoColor || !Blends(background.alpha))
        return background.color;
    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    return g_skinRes->BlendColor(theme.m_color, theme.m_color2, background.alpha);
}

void WSListLook::PaintFrame(WLDC& dc, const RECT& rect) const {
    if (const COLORREF color = GetBackground(); drawBackground && color != kNoColor)
        dc.FillSolidRect(rect, color);
    if (border != kNoColor)
        dc.FrameSolidRect(rect, border);
}

void WSListLook::PaintRow(WLDC& dc, const RECT& rect, RowState state) const {
    switch (state) {
    case RowState::kBare:
        return;
    case RowState::kNormal:
        return FillRow(dc, rect, normal);
    case RowState::kHover:
        if (hoverImage.IsNull())
            return FillRow(dc, rect, hover);
        return CImgDrawScale(hoverImage, imageEdge).Draw(dc, rect);
    case RowState::kSelected:
        return PaintSelectedRow(dc, rect, selectedImage);
    case RowState::kPressed:
        return PaintSelectedRow(dc, rect, pressedImage);
    }
}

void WSListLook::FillRow(WLDC& dc, const RECT& rect, const Fill& fill) const {
    if (fill.color == kNoColor)
        return;
    if (!Blends(fill.alpha))
        return dc.FillSolidRect(rect, fill.color);

    const COLORREF ground = blendWithBackground ? GetBackground() : g_skinRes->GetSkinColorParam().m_color;
    dc.FillSolidRect(rect, g_skinRes->BlendColor(ground == kNoColor ? kWhite : ground, fill.color, fill.alpha));
}

void WSListLook::PaintSelectedRow(WLDC& dc, const RECT& rect, const CImg& image) const {
    if (selected.color != kNoColor)
        FillRow(dc, rect, selected);
    else if (image.IsNull())
        PaintPlainSelection(dc, rect);
    else
        CImgDrawScale(image, imageEdge).Draw(dc, rect);
}
