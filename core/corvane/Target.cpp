/*
 * Clips a rectangle to what a context shows and puts pixels there. The constructor settles the way
 * once: with m_surface set, Put and Fill write into the bitmap's rows, otherwise they go through
 * GDI. In Put, `origin` is the source pixel that lands on the top left corner of the visible part.
 */
#include "Target.h"

#include "Surface.h"

namespace corvane {

Target::Target(HDC dc, const RECT& rect) : m_dc(dc) {
    WLRect clip;
    const int complexity = dc ? GetClipBox(dc, &clip) : ERROR;
    if (complexity != SIMPLEREGION && complexity != COMPLEXREGION)
        return;
    m_visible = clip.Intersect(rect);
    // The box of a complex region also spans pixels outside the region. GDI respects those limits,
    // direct writes would not.
    if (complexity != SIMPLEREGION || m_visible.IsRectEmpty())
        return;

    const Surface* surface = Surface::Of(dc);
    const std::optional<WLRect> device = surface ? surface->ToDevice(m_visible) : std::nullopt;
    // Rows are written without further checks, so the whole part has to lie inside the bitmap.
    if (device && device->Intersect(surface->Bounds()) == *device) {
        m_surface = surface;
        m_device = *device;
    }
}

void Target::Put(const Raster& source, WLPoint origin, BYTE alpha) const {
    const bool copy = source.opaque && alpha == kOpaque;
    if (!m_surface) {
        // GDI needs the rows as one block, which a raster with shared rows does not have.
        if (copy && source.storedRow.empty())
            CopyThroughGdi(source, origin);
        else
            PutThroughScratch(source, origin, alpha);
        return;
    }
    GdiFlush();
    for (int y = 0; y < m_device.Height(); ++y) {
        const Pixel* from = source.Row(origin.y + y) + origin.x;
        Pixel* to = m_surface->Row(m_device.top + y) + m_device.left;
        if (copy)
            CopyRow(to, from, m_device.Width());
        else
            BlendRow(to, from, m_device.Width(), alpha);
    }
}

void Target::Fill(COLORREF color) const {
    if (m_surface) {
        GdiFlush();
        for (int y = m_device.top; y < m_device.bottom; ++y)
            FillRow(m_surface->Row(y) + m_device.left, ColorToImgArgb(color), m_device.Width());
    } else if (!m_visible.IsRectEmpty()) {
        constexpr COLORREF kRgbMask = 0x00FFFFFF;
        const COLORREF previous = SetBkColor(m_dc, color & kRgbMask);
        // Without text, ETO_OPAQUE just fills the rectangle with the background colour, so no
        // brush is needed.
        ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &m_visible, nullptr, 0, nullptr);
        SetBkColor(m_dc, previous);
    }
}

void Target::CopyThroughGdi(const Raster& source, WLPoint origin) const {
    const int height = m_visible.Height();
    // The pointer passed on starts at row origin.y, so the header describes `height` rows from
    // there, and the vertical source offset stays 0.
    const BITMAPINFO info = DibInfo(source.width, height);
    SetDIBitsToDevice(m_dc, m_visible.left, m_visible.top, m_visible.Width(), height, origin.x, 0, 0, height,
                      source.Row(origin.y), &info, DIB_RGB_COLORS);
}

void Target::PutThroughScratch(const Raster& source, WLPoint origin, BYTE alpha) const {
    const int width = m_visible.Width();
    const int height = m_visible.Height();
    const Surface::Ptr scratch = Surface::Borrow(width, height);
    if (!scratch)
        return;
    GdiFlush();
    // Row looks up shared rows, so here they are written out in full.
    for (int y = 0; y < height; ++y)
        CopyRow(scratch->Row(y), source.Row(origin.y + y) + origin.x, width);
    if (source.opaque && alpha == kOpaque) {
        BitBlt(m_dc, m_visible.left, m_visible.top, width, height, scratch->Dc(), 0, 0, SRCCOPY);
        return;
    }
    GdiAlphaBlend(m_dc, m_visible.left, m_visible.top, width, height, scratch->Dc(), 0, 0, width, height,
                  {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA});
}

}  // namespace corvane
