/*
 * Turns an image, a coloring and a shape into pixels on a drawing context. The constructor picks
 * the frame and modifier, callers then adjust the public members, and Paint chooses the cheapest
 * way to get the result. Colored gives the tinted, premultiplied picture at its own size, and
 * Shaped resamples that to the destination. Both kinds of result go through RenditionCache, keyed
 * by KeyFor.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>

#include "Picture.h"
#include "Target.h"

namespace corvane {
namespace {

Raster ApplyColoring(const Raster& source, const Coloring& coloring, const IImgColorModifier* modifier) {
    // The key is compared with the untouched source colour, before any tint. Alpha must be forced
    // before premultiplying, or the old alpha would still darken the colour.
    const auto convert = [&](Pixel pixel) -> Pixel {
        if (ImgArgbToColor(pixel) == coloring.key)
            return 0;
        if (coloring.ignoreAlpha)
            pixel |= kAlphaMask;
        return Premultiply(modifier ? modifier->ModifyColor(pixel) : pixel);
    };

    // Skin pictures are mostly runs of one colour.
    Raster result = source;
    // The last source value and its result are remembered, so the modifier runs once per run of
    // equal pixels. The raster must have at least one pixel.
    Pixel from = result.pixels.front();
    Pixel to = convert(from);
    for (Pixel& pixel : result.pixels) {
        if (pixel != from) {
            from = pixel;
            to = convert(from);
        }
        pixel = to;
    }
    result.DetectOpaque();
    return result;
}

/// `row` holds the pixels of the shape from `origin` to the right.
void ColorCenter(std::span<Pixel> row, WLPoint origin, const Shape& shape) {
    // The centre is moved into the row's own coordinates and clipped to it. With length 100, ends
    // of 10 and 20 and a row of 50 pixels from x 30, columns 10 to 80 become -20 to 50, then 0 to
    // 50.
    const Axis::Ends columns = shape.horizontal.TargetEnds();
    const Axis::Ends rows = shape.vertical.TargetEnds();
    const WLRect center = WLRect(0, 0, shape.horizontal.length, shape.vertical.length)
                              .Deflate(columns.first, rows.first, columns.last, rows.last)
                              .Offset(-origin.x, -origin.y)
                              .Intersect({0, 0, static_cast<int>(row.size()), 1});
    const Pixel color = ColorToImgArgb(shape.centerColor);
    if (shape.colorReplacesCenter) {
        FillRow(row.data() + center.left, color, center.Width());
        return;
    }
    // Alpha is the top byte, so a pixel below kAlphaMask is not fully opaque and lets the colour
    // show through.
    for (Pixel& pixel : row.subspan(center.left, center.Width())) {
        if (pixel < kAlphaMask)
            pixel = Over(pixel, color);
    }
}

// Fades each pixel by how far its centre lies inside the edge, which smooths the outline. `reach`
// is 1 on the edge, and dividing by its gradient turns the difference into pixels. In a 20 by 21
// shape, column 19 of row 10 has u 0.95 and v 0, lies half a pixel inside and stays whole. A
// centre exactly on the edge gets half.
void CutToEllipse(std::span<Pixel> row, WLPoint origin, const Shape& shape) {
    const double radiusX = shape.horizontal.length / 2.0;
    const double radiusY = shape.vertical.length / 2.0;
    const double v = (origin.y + 0.5) / radiusY - 1;
    int x = origin.x;
    for (Pixel& pixel : row) {
        const double u = (x++ + 0.5) / radiusX - 1;
        const double reach = std::sqrt(u * u + v * v);
        const double slope = std::sqrt(u * u / (radiusX * radiusX) + v * v / (radiusY * radiusY));
        // Only the exact middle has no slope. It is inside anyway, and the division below would be
        // 0 by 0.
        if (slope == 0)
            continue;
        const double pixelsInside = (1 - reach) * reach / slope;
        pixel = Fade(pixel, std::lround(std::clamp(pixelsInside + 0.5, 0.0, 1.0) * kOpaque));
    }
}

}  // namespace

// When the image or the rectangle cannot be used, m_pixels stays null, and Paint and Colored then
// do nothing. Otherwise it points into the picture's frames, which m_picture keeps alive.
Painter::Painter(const CImg& image, const RECT& dest)
    : m_picture(image.m_picture), m_frame(image.m_frame), m_dest(dest) {
    if (!image.IsUsable() || !IsDrawable(dest))
        return;
    m_pixels = &m_picture->Frames()[m_frame].raster;
    // A modifier with serial 0 counts as no tint, so 0 in a key can stand for untinted.
    if (auto modifier = m_picture->Modifier(); modifier.Get() && modifier->GetSerial() != 0)
        m_modifier = std::move(modifier);
    shape.horizontal = {.sourceLength = m_pixels->width, .length = m_dest.Width()};
    shape.vertical = {.sourceLength = m_pixels->height, .length = m_dest.Height()};
}

// The part is clipped to the picture, and what is left still fills the whole destination. Source
// columns 20 to 40 of a picture 32 wide become start 20, length 12.
void Painter::SetSource(const RECT& source) {
    const WLRect part = m_pixels ? m_pixels->Bounds().Intersect(source) : WLRect();
    if (part.IsRectEmpty())
        m_pixels = nullptr;
    shape.horizontal.sourceStart = part.left;
    shape.horizontal.sourceLength = part.Width();
    shape.vertical.sourceStart = part.top;
    shape.vertical.sourceLength = part.Height();
}

void Painter::SetMargins(const ImgMargins& margins) {
    shape.horizontal.first = margins.left;
    shape.horizontal.last = margins.right;
    shape.vertical.first = margins.top;
    shape.vertical.last = margins.bottom;
}

// An unshaped copy needs just the coloured picture. A destination not worth caching is built for
// the visible window only, while others are built whole, so that a later paint with another
// visible area can reuse them. Alpha is applied in Put and is not part of the key, so fading
// reuses the same rendition.
void Painter::Paint(HDC dc) const {
    if (!m_pixels || alpha == 0)
        return;
    const Target target(dc, m_dest);
    if (target.Visible().IsRectEmpty())
        return;
    const WLRect window = target.Visible().Offset(-m_dest.left, -m_dest.top);

    if (IsPlainCopy()) {
        const WLRect part = window.Offset(shape.horizontal.sourceStart, shape.vertical.sourceStart);
        target.Put(*Colored(), part.TopLeft(), alpha);
        return;
    }
    RenditionCache& cache = RenditionCache::Get();
    if (!cache.IsWorthKeeping(m_dest.Size())) {
        if (IsSaneSize(window.Width(), window.Height()))
            target.Put(Shaped(window), {}, alpha);
        return;
    }
    const RenditionKey key = KeyFor(shape);
    Rendition whole = cache.Find(key);
    if (!whole)
        whole = cache.Add(key, Shaped({0, 0, m_dest.Width(), m_dest.Height()}));
    target.Put(*whole, window.TopLeft(), alpha);
}

Rendition Painter::Colored() const {
    if (!m_pixels)
        return nullptr;
    const RenditionKey key = KeyFor({});
    // Opaque pixels are the same when premultiplied, so the picture's own raster serves. The
    // result shares ownership of the picture and so keeps that raster alive.
    if (m_pixels->opaque && key.modifier == 0 && coloring.key == kNoColor)
        return {m_picture, m_pixels};
    RenditionCache& cache = RenditionCache::Get();
    const Rendition kept = cache.Find(key);
    return kept ? kept : cache.Add(key, ApplyColoring(*m_pixels, coloring, m_modifier.Get()));
}

bool Painter::IsPlainCopy() const {
    return !shape.horizontal.IsStretched() && !shape.vertical.IsStretched() && shape.centerColor == kNoColor &&
           !shape.ellipse;
}

// The key holds the picture's bare address, which is why a dying Picture must make the cache
// forget it.
RenditionKey Painter::KeyFor(const Shape& keyShape) const {
    return {m_picture.get(), m_frame, m_modifier.Get() ? m_modifier->GetSerial() : 0, coloring, keyShape};
}

Raster Painter::Shaped(const WLRect& window) const {
    // The centre is coloured before the ellipse is cut, so that the colour is cut off at the edge
    // too.
    const auto finish = [&](std::span<Pixel> row, int y) {
        const WLPoint origin(window.left, window.top + y);
        if (shape.centerColor != kNoColor)
            ColorCenter(row, origin, shape);
        if (shape.ellipse)
            CutToEllipse(row, origin, shape);
    };
    Raster raster = Resample(*Colored(), shape.horizontal, shape.vertical, window, finish);
    // The cut can make an opaque raster translucent, and the centre colour can do the reverse. An
    // opaque raster without an ellipse cannot change.
    if (shape.ellipse || !raster.opaque)
        raster.DetectOpaque();
    return raster;
}

}  // namespace corvane
