/*
 * Creates memory contexts over 32-bit DIB sections and lends them out from a small pool. Borrow
 * picks the smallest idle surface that is large enough, or makes one with rounded-up sides, and
 * the Disposer returns it to the pool when its pointer goes. Constructor and destructor keep the
 * list `all` up to date, idle surfaces included, and Of and AnyHolds search that list.
 */
#include "Surface.h"

#include <algorithm>
#include <vector>

#include "tavlon/immortal.h"

namespace corvane {
namespace {

constexpr size_t kMaxIdleSurfaces = 4;
/// Pooled sizes are multiples of this, so that a window being resized seldom needs a new surface.
constexpr int kSizeStep = 64;

struct Surfaces {
    std::vector<const Surface*> all;
    std::vector<std::unique_ptr<Surface>> idle;  // oldest first
};

// 64 stays 64, and 65 becomes 128.
int RoundUp(int length) {
    return (length + kSizeStep - 1) / kSizeStep * kSizeStep;
}

int AreaOf(const Surface& surface) {
    return surface.Bounds().Width() * surface.Bounds().Height();
}

bool Covers(const WLRect& bounds, WLSize size) {
    return bounds.Width() >= size.cx && bounds.Height() >= size.cy;
}

}  // namespace

wnd_lib::WLBitmap CreateDib(int width, int height, Pixel*& pixels) {
    const BITMAPINFO info = DibInfo(width, height);
    void* bits = nullptr;
    wnd_lib::WLBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels = static_cast<Pixel*>(bits);
    return bitmap;
}

// CreateDib sets m_pixels while m_bitmap is being initialised, so m_pixels has to stay declared
// before m_bitmap, or its own initialiser would reset it to null. The state is saved after the
// bitmap is selected, so restoring it selects the bitmap again.
Surface::Surface(int width, int height) : m_size(width, height), m_bitmap(CreateDib(width, height, m_pixels)) {
    if (m_bitmap && m_dc.CreateCompatibleDC(nullptr) && m_dc.SelectObject(m_bitmap))
        m_savedState = SaveDC(m_dc);
    Immortal<Surfaces>().all.push_back(this);
}

Surface::~Surface() {
    std::erase(Immortal<Surfaces>().all, this);
}

Surface::Ptr Surface::Create(int width, int height) {
    if (!IsSaneSize(width, height))
        return nullptr;
    auto surface = std::make_unique<Surface>(width, height);
    return {surface->IsValid() ? surface.release() : nullptr, {.borrowed = false}};
}

Surface::Ptr Surface::Borrow(int minWidth, int minHeight) {
    if (!IsSaneSize(minWidth, minHeight))
        return nullptr;
    auto& idle = Immortal<Surfaces>().idle;
    auto best = idle.end();
    for (auto candidate = idle.begin(); candidate != idle.end(); ++candidate) {
        if (Covers((*candidate)->Bounds(), {minWidth, minHeight}) &&
            (best == idle.end() || AreaOf(**candidate) < AreaOf(**best)))
            best = candidate;
    }
    if (best != idle.end()) {
        // Taken out of the pool entry before that is erased, or the erasure would delete the
        // surface. Its pixels are still those of the last use.
        Ptr surface(best->release(), {.borrowed = true});
        idle.erase(best);
        return surface;
    }

    const WLRect bounds(0, 0, RoundUp(minWidth), RoundUp(minHeight));
    // Once the new surface is back in the pool, it can serve whatever these smaller ones could.
    std::erase_if(idle, [&](const auto& outgrown) { return Covers(bounds, outgrown->Bounds().Size()); });
    return {Create(bounds.Width(), bounds.Height()).release(), {.borrowed = true}};
}

void Surface::Disposer::operator()(Surface* surface) const {
    std::unique_ptr<Surface> owned(surface);
    if (!borrowed)
        return;
    // A surface whose state cannot be restored becomes invalid, and `owned` deletes it on return.
    owned->ResetState();
    if (!owned->IsValid())
        return;
    auto& idle = Immortal<Surfaces>().idle;
    if (idle.size() == kMaxIdleSurfaces)
        idle.erase(idle.begin());
    idle.push_back(std::move(owned));
}

void Surface::EmptyPool() {
    Immortal<Surfaces>().idle.clear();
}

const Surface* Surface::Of(HDC dc) {
    for (const Surface* surface : Immortal<Surfaces>().all) {
        // With another bitmap selected, the context no longer draws on this surface's pixels, so
        // the answer is null.
        if (surface->Dc() == dc)
            return GetCurrentObject(dc, OBJ_BITMAP) == surface->m_bitmap ? surface : nullptr;
    }
    return nullptr;
}

bool Surface::AnyHolds(HGDIOBJ object, UINT type) {
    return std::ranges::any_of(Immortal<Surfaces>().all,
                               [=](const Surface* surface) { return GetCurrentObject(surface->Dc(), type) == object; });
}

std::optional<WLRect> Surface::ToDevice(const WLRect& logical) const {
    POINT corners[] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    if (!LPtoDP(m_dc, corners, 2))
        return std::nullopt;
    const WLRect device(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    // Mirroring swaps the corners, which IsDrawable rejects, and scaling changes the size; a mere
    // offset passes.
    return IsDrawable(device) && device.Size() == logical.Size() ? std::optional(device) : std::nullopt;
}

Raster Surface::Read(const WLRect& device) const {
    GdiFlush();
    Raster raster(device.Width(), device.Height());
    for (int y = 0; y < raster.height; ++y) {
        // With device.left at -2, the first three pixels of the row all come from column 0.
        const Pixel* from = Row(std::clamp<int>(device.top + y, 0, m_size.cy - 1));
        for (int x = 0; x < raster.width; ++x)
            raster.Row(y)[x] = from[std::clamp<int>(device.left + x, 0, m_size.cx - 1)];
    }
    return raster;
}

void Surface::ResetState() {
    // RestoreDC removes the saved state from the context's stack, so another must be saved for the
    // next time.
    m_savedState = RestoreDC(m_dc, m_savedState) ? SaveDC(m_dc) : 0;
}

}  // namespace corvane
