#pragma once

#include <memory>
#include <optional>

#include "Raster.h"

namespace corvane {

/// A memory context with a top-down 32-bit DIB section.
class Surface {
public:
    /// Deletes a surface, or gives a borrowed one back to the pool.
    struct Disposer {
        void operator()(Surface* surface) const;
        bool borrowed;
    };
    using Ptr = std::unique_ptr<Surface, Disposer>;

    /// Both answer null on failure.
    static Ptr Create(int width, int height);
    static Ptr Borrow(int minWidth, int minHeight);
    static void EmptyPool();

    /// The surface that `dc` draws on, if it is one of these.
    static const Surface* Of(HDC dc);
    /// Whether the context of any surface has `object` selected.
    static bool AnyHolds(HGDIOBJ object, UINT type);

    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    HDC Dc() const { return m_dc; }
    WLRect Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }
    /// Call GdiFlush before touching the pixels.
    Pixel* Row(int y) const { return m_pixels + static_cast<size_t>(y) * m_size.cx; }
    /// Where a logical rectangle lies in the bitmap; nothing when the context scales or mirrors.
    std::optional<WLRect> ToDevice(const WLRect& logical) const;
    /// A copy of these pixels; where they lie outside the bitmap, its nearest edge stands in.
    Raster Read(const WLRect& device) const;

private:
    bool IsValid() const { return m_savedState != 0; }
    void ResetState();

    WLSize m_size;
    Pixel* m_pixels = nullptr;
    wnd_lib::WLBitmap m_bitmap;
    wnd_lib::WLDC m_dc;  // goes first, which frees the bitmap to be deleted
    int m_savedState = 0;
};

/// A top-down 32-bit DIB section, all zeroes.
wnd_lib::WLBitmap CreateDib(int width, int height, Pixel*& pixels);

}  // namespace corvane
