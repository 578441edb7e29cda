/*
 * Draws a background either as a flat shape, when the caller asks for the region, or as coloured
 * bands with the skin's background and an optional frame. Colours are worked out at drawing time
 * from the current theme unless a fixed one was set, so a theme change shows at the next draw. In
 * both modes the draw callback comes last.
 */
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinDrawBack.h"

using wnd_lib::WLDC;
using wnd_lib::WLRect;

namespace {

constexpr ImgMargins kShapeMargins = {5, 5, 5, 5};
/// Large enough to cover whatever the shape's picture cuts from a corner.
constexpr int kSquareCorner = 10;

// kNoColor stands for "not set" and selects the blend of the two theme colours; another value is
// used as it is.
COLORREF FixedOrThemed(COLORREF fixed, float secondColorShare) {
    const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
    return fixed != kNoColor ? fixed : g_skinRes->BlendColor(theme.m_color, theme.m_color2, secondColorShare);
}

}  // namespace

int CWSkinDrawBackImageAlpha::_Init(const CImObj& param) {
    m_callBack = New<IWSkinDrawCallBack>();
    return 1;
}

void CWSkinDrawBackImageAlpha::Load(CImg& image, const wchar_t* path) {
    if (_IsNotNull())
        image.SetW(path);
}

void CWSkinDrawBackImageAlpha::SetColors(COLORREF back, COLORREF body, COLORREF bottom) {
    _SetValue(m_backColor, back);
    _SetValue(m_bodyColor, body);
    _SetValue(m_bottomColor, bottom);
}

// The weight is turned round here: 0.75 passes on a share of 0.25, whereas body and bottom pass
// their weights unchanged.
COLORREF CWSkinDrawBackImageAlpha::GetBackColor() {
    return FixedOrThemed(m_backColor, 1 - m_backWeight);
}

COLORREF CWSkinDrawBackImageAlpha::GetBodyColor() {
    return FixedOrThemed(m_bodyColor, m_bodyWeight);
}

COLORREF CWSkinDrawBackImageAlpha::GetBottomColor() {
    return FixedOrThemed(m_bottomColor, m_bottomWeight);
}

void CWSkinDrawBackImageAlpha::Draw(WLDC& dc, WLRect& rc, int forRegion) {
    // Keeps this object referenced until the callback has returned, as its members are read in
    // between.
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const wnd_lib::WLHeld<CImObT<IWSkinDrawCallBack>> callBack(GetDrawCallBack());
    if (forRegion == 1) {
        DrawShape(dc, rc);
    } else {
        DrawBands(dc, rc);
        // A background with a title height has bands instead of a frame.
        if (m_drawFrame && callBack->IsDrawFrame() && m_titleHeight <= 0)
            DrawFrame(dc, rc);
    }
    callBack->OnDraw(dc, rc, forRegion);
}

// The picture's backing and the squared corners use one colour, so they join into a single shape.
void CWSkinDrawBackImageAlpha::DrawShape(WLDC& dc, const RECT& rc) const {
    const COLORREF color = g_skinRes->GetSkinColorParam().m_color;
    CImgDrawScale shape(m_regionImage, kShapeMargins);
    shape.SetBkColor(color);
    shape.Draw(dc, rc);

    // Fills the top and the bottom corner of one side. With rc.bottom at 300 these are the rows 0
    // to 10 and 290 to 300.
    const auto squareOff = [&](int x) {
        dc.FillSolidRect(x, 0, kSquareCorner, kSquareCorner, color);
        dc.FillSolidRect(x, rc.bottom - kSquareCorner, kSquareCorner, kSquareCorner, color);
    };
    if (!m_left.round)
        squareOff(0);
    if (!m_right.round)
        squareOff(rc.right - kSquareCorner);
}

void CWSkinDrawBackImageAlpha::DrawBands(WLDC& dc, const RECT& rc) {
    // The theme decides whether this fill takes place, even when the back colour itself is fixed.
    if (g_skinRes->GetSkinColorParam().m_color != kNoColor)
        dc.FillSolidRect(rc, GetBackColor());

    const CImObT<IWSkinBackground> background = m_skinBg;
    const RECT titleBand = {rc.left, rc.top, rc.right, rc.top + m_titleHeight};
    // A window background gets the full rectangle to draw in, other types only the title band;
    // both are also told the full rectangle.
    background->Draw(dc, background->GetType() == WSKIN_BG_WINDOW ? &rc : &titleBand, &rc);

    // The bands go over the background just drawn. With a title of 30, a bottom of 40 and a height
    // of 300, the body covers 30 to 260 and the bottom band 260 to 300.
    if (m_titleHeight > 0) {
        const int bodyBottom = rc.bottom - m_bottomHeight;
        dc.FillSolidRect(WLRect(0, m_titleHeight, rc.right, bodyBottom), GetBodyColor());
        dc.FillSolidRect(WLRect(0, bodyBottom, rc.right, rc.bottom), GetBottomColor());
    }
}

void CWSkinDrawBackImageAlpha::DrawFrame(HDC dc, const RECT& rc) const {
    const auto drawSide = [&](const Side& side, bool atRight) {
        if (side.round != 1)
            return;
        // Each piece is aligned by its own width, so corners and edge may differ in width and
        // still touch the outer side.
        const auto leftOf = [&](const CImg& piece) { return atRight ? rc.right - piece.GetWidth() : 0; };
        const int bottomCorner = rc.bottom - side.bottom.GetHeight();
        const int edgeLeft = leftOf(side.edge);
        side.top.Draw(dc, leftOf(side.top), 0);
        side.bottom.Draw(dc, leftOf(side.bottom), bottomCorner);
        side.edge.Draw(dc, WLRect(edgeLeft, side.top.GetHeight(), edgeLeft + side.edge.GetWidth(), bottomCorner));
    };
    drawSide(m_left, false);
    drawSide(m_right, true);
    m_topEdge.Draw(dc,
                   WLRect(m_left.Taken(m_left.top), 0, rc.right - m_right.Taken(m_right.top), m_topEdge.GetHeight()));
    m_bottomEdge.Draw(dc, WLRect(m_left.Taken(m_left.bottom), rc.bottom - m_bottomEdge.GetHeight(),
                                 rc.right - m_right.Taken(m_right.bottom), rc.bottom));
}
