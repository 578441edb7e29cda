/*
 * Paints control backgrounds in several ways: from rows of picture pieces, from one picture scaled
 * within margins, as a bordered box with an arrow, or through a callback alone. Pieces are loaded
 * first and measured at each draw, so a new picture of another size shifts its neighbours without
 * further calls. Where a draw callback is used it runs last and paints over what is there.
 */
#include "wskinlib/WSkinDrawBack.h"

using wnd_lib::WLDC;
using wnd_lib::WLRect;

void CWSkinDrawBackImage::LoadRow(Row& row, const char* left, const char* middle, const char* right) {
    if (_IsNull())
        return;
    row.left.Set(left);
    row.middle.Set(middle);
    row.right.Set(right);
}

void CWSkinDrawBackImage::SetTopImages(const char* left, const char* middle, const char* right) {
    LoadRow(m_top, left, middle, right);
}

void CWSkinDrawBackImage::SetMiddleImages(const char* left, const char* center, const char* right) {
    LoadRow(m_middle, left, center, right);
}

void CWSkinDrawBackImage::SetBottomImages(const char* left, const char* middle, const char* right) {
    LoadRow(m_bottom, left, middle, right);
}

// The corners keep their own size and the middle piece fills the gap between them. With rc from 0
// to 100, a left piece 6 wide and a right one 8 wide, the middle runs from 6 to 92. At the bottom
// each piece is placed by its own height, so pieces of different heights still end on the same
// line.
void CWSkinDrawBackImage::DrawRow(HDC dc, const Row& row, const RECT& rc, bool atBottom) {
    const auto topOf = [&](const CImg& piece) { return atBottom ? rc.bottom - piece.GetHeight() : rc.top; };
    const int rightCorner = rc.right - row.right.GetWidth();
    const int edgeTop = topOf(row.middle);
    row.left.Draw(dc, rc.left, topOf(row.left));
    CImgDraw_DrawH(dc, row.middle,
                   WLRect(rc.left + row.left.GetWidth(), edgeTop, rightCorner, edgeTop + row.middle.GetHeight()));
    row.right.Draw(dc, rightCorner, topOf(row.right));
}

void CWSkinDrawBackImage::Draw(WLDC& dc, WLRect& rc, int forRegion) {
    DrawRow(dc, m_top, rc, false);

    const WLRect center = rc.Deflate(m_middle.left.GetWidth(), m_top.left.GetHeight(), m_middle.right.GetWidth(),
                                     m_bottom.left.GetHeight());
    CImgDraw_DrawV(dc, m_middle.left, WLRect(rc.left, center.top, center.left, center.bottom));
    // The right side is measured by its own corners, because the centre's top and bottom come from
    // the left corners and the two may differ in height.
    CImgDraw_DrawV(
        dc, m_middle.right,
        WLRect(center.right, rc.top + m_top.right.GetHeight(), rc.right, rc.bottom - m_bottom.right.GetHeight()));
    if (m_centerColor != kNoColor)
        dc.FillSolidRect(center, m_centerColor);
    else
        m_middle.middle.StretchBlt(dc, center);

    DrawRow(dc, m_bottom, rc, true);
}

void CWSkinDrawBackImageEx::SetImage(const char* path, COLORREF key) {
    if (_IsNotNull())
        m_image.Set(path);
}

void CWSkinDrawBackImageEx::Draw(WLDC& dc, WLRect& rc, int forRegion) {
    CImgDrawScale face(m_image, m_margins);
    face.SetBkColor(m_image.ModifyColor(m_color), true);
    face.Draw(dc, rc);
    const wnd_lib::WLHeld<CImObT<IWSkinDrawCallBack>> callBack(GetDrawCallBack());
    callBack->OnDraw(dc, rc, forRegion);
}

void CWSkinDrawBackImageTip::Draw(WLDC& dc, WLRect& rc, int forRegion) {
    if (_IsNull())
        return;
    const wnd_lib::WLSize arrow = m_arrow.GetSize();
    // An arrow as large as the rectangle is left out, since no box would remain beside it.
    const bool hasArrow = m_arrow.IsUsable() && rc.Height() > arrow.cy && rc.Width() > arrow.cx;
    // The arrow overlaps the border by one pixel, which opens the box towards it.
    const int strip = hasArrow ? arrow.cy - 1 : 0;
    // With an arrow 8 high at the top of a rectangle starting at 0, the strip is 7: the box starts
    // at 7 and the arrow covers 0 to 8.
    const WLRect box = m_arrowAtBottom ? rc.Deflate(0, 0, 0, strip) : rc.Deflate(0, strip, 0, 0);
    dc.FillSolidRect(box, m_fillColor);
    dc.FrameSolidRect(box, m_borderColor);
    // The offset is measured from the right edge to the arrow's middle. With a right edge of 200,
    // a width of 12 and an offset of 20, the arrow starts at 174 and is centred on 180.
    if (hasArrow)
        m_arrow.Draw(dc, rc.right - arrow.cx / 2 - m_arrowOffset, m_arrowAtBottom ? rc.bottom - arrow.cy : rc.top);
}

void CWSkinDrawBackCB::Draw(WLDC& dc, WLRect& rc, int forRegion) {
    const wnd_lib::WLHeld<CImObT<IWSkinDrawCallBack>> callBack(GetDrawCallBack());
    callBack->OnDraw(dc, rc, forRegion);
}
