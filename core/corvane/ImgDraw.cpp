/*
 * Sets up a Painter from the stored margins, colours and alpha, or for a strip, and lets it paint.
 */
#include "corvane/imgdraw.h"

#include "Painter.h"

using corvane::Painter;

void CImgDraw::Draw(HDC dc, const RECT& rect) const {
    Painter painter(m_image, rect);
    painter.SetMargins(m_margins);
    painter.coloring.key = m_transColor;
    painter.shape.centerColor = m_bkColor;
    painter.shape.colorReplacesCenter = m_colorReplacesCenter;
    painter.alpha = m_alpha;
    painter.Paint(dc);
}

// Only the horizontal axis is tiled: the strip repeats along the width, while its height still
// stretches to the rectangle.
void CImgDraw_DrawH(HDC dc, const CImg& strip, const RECT& rect, COLORREF key) {
    Painter painter(strip, rect);
    painter.coloring.key = key;
    painter.shape.horizontal.tiled = true;
    painter.Paint(dc);
}

void CImgDraw_DrawV(HDC dc, const CImg& strip, const RECT& rect, COLORREF key) {
    Painter painter(strip, rect);
    painter.coloring.key = key;
    painter.shape.vertical.tiled = true;
    painter.Paint(dc);
}
