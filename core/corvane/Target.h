#pragma once

#include "Raster.h"

namespace corvane {

class Surface;

/// The part of a rectangle that a drawing context shows, and the quickest way of putting pixels there: straight into
/// the bitmap for one of our surfaces under a rectangular clip, through GDI for anything else.
class Target {
public:
    Target(HDC dc, const RECT& rect);

    /// In logical coordinates; empty when nothing shows.
    const WLRect& Visible() const { return m_visible; }

    /// Covers the visible part with the premultiplied pixels of `source` from `origin` on.
    void Put(const Raster& source, WLPoint origin, BYTE alpha = kOpaque) const;
    void Fill(COLORREF color) const;

private:
    void CopyThroughGdi(const Raster& source, WLPoint origin) const;
    void PutThroughScratch(const Raster& source, WLPoint origin, BYTE alpha) const;

    HDC m_dc;
    WLRect m_visible;
    const Surface* m_surface = nullptr;  ///< set when its pixels may be written
    WLRect m_device;                     ///< the visible part within that surface
};

}  // namespace corvane
