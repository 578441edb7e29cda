#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "corvane/img.h"

namespace corvane {

using wnd_lib::WLPoint;
using wnd_lib::WLRect;
using wnd_lib::WLSize;

/// 0xAARRGGBB.
using Pixel = std::uint32_t;

inline constexpr Pixel kAlphaMask = 0xFF000000;
inline constexpr BYTE kOpaque = 255;

/// The most pixels of one picture, all frames together, or of one surface.
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 25;

constexpr bool IsSaneSize(std::int64_t width, std::int64_t height) {
    constexpr int kMaxSide = 32767;
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

/// Not empty, and inside GDI's coordinate space, where sums and differences cannot overflow.
constexpr bool IsDrawable(const RECT& rect) {
    constexpr int kLimit = 1 << 27;
    return rect.left < rect.right && rect.top < rect.bottom && rect.left > -kLimit && rect.top > -kLimit &&
           rect.right < kLimit && rect.bottom < kLimit;
}

/// A block of pixels, top row first.
struct Raster {
    Raster() = default;
    Raster(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    WLRect Bounds() const { return {0, 0, width, height}; }
    Pixel* Row(int y) { return pixels.data() + OffsetOf(y); }
    const Pixel* Row(int y) const { return pixels.data() + OffsetOf(y); }
    size_t OffsetOf(int y) const { return static_cast<size_t>(storedRow.empty() ? y : storedRow[y]) * width; }
    /// Sets `opaque` from the pixels.
    void DetectOpaque();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// Where equal rows are stored once, the place of each row among those stored; otherwise empty.
    std::vector<int> storedRow;
    bool opaque = false;  ///< may be copied rather than blended
};

/// Multiplies all four channels by `factor` / 255.
constexpr Pixel Fade(Pixel pixel, unsigned factor) {
    constexpr Pixel kEven = 0x00FF00FF;
    constexpr Pixel kHalf = 0x00800080;
    const Pixel redBlue = (pixel & kEven) * factor + kHalf;
    const Pixel alphaGreen = (pixel >> 8 & kEven) * factor + kHalf;
    return ((redBlue + (redBlue >> 8 & kEven)) >> 8 & kEven) | ((alphaGreen + (alphaGreen >> 8 & kEven)) & ~kEven);
}

constexpr Pixel Premultiply(Pixel pixel) {
    return Fade(pixel | kAlphaMask, pixel >> 24);
}

/// Lays one premultiplied pixel over another.
constexpr Pixel Over(Pixel top, Pixel bottom) {
    return top + Fade(bottom, kOpaque - (top >> 24));
}

Pixel Unpremultiply(Pixel pixel);

// The C library's byte loops are no match for these under Wine, and GCC does not vectorise the plain loops.
void CopyRow(Pixel* dest, const Pixel* source, int count);
bool AreRowsEqual(const Pixel* first, const Pixel* second, int count);
void FillRow(Pixel* dest, Pixel color, int count);
/// Lays `count` premultiplied pixels over as many others, with a constant opacity.
void BlendRow(Pixel* dest, const Pixel* source, int count, BYTE alpha);

/// Describes top-down rows of such pixels to GDI.
BITMAPINFO DibInfo(int width, int height);

}  // namespace corvane
