#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tavlon/wlgeometry.h"

namespace pellow {

/// Everything that decides a shadow's pixels.
struct ShadowLook {
    wnd_lib::WLSize target;
    std::vector<wnd_lib::WLRect> shape;  ///< what the target covers, relative to its top-left corner
    int size = 0;
    int darkness = 0;
    wnd_lib::WLPoint offset;

    wnd_lib::WLSize PictureSize() const { return {target.cx + 2 * size, target.cy + 2 * size}; }
    bool operator==(const ShadowLook&) const = default;
};

/// Fills `PictureSize()` premultiplied pixels, top row first, with the blurred shape. What lies behind the target stays
/// clear, so that a translucent target is not darkened.
void PaintShadow(const ShadowLook& look, std::span<std::uint32_t> pixels);

}  // namespace pellow
