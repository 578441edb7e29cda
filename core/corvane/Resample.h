#pragma once

#include <compare>
#include <functional>

#include "Raster.h"

namespace corvane {

/// How a run of source pixels covers a run of target pixels: two ends of fixed length and a stretched middle, or
/// repeated. Two of these make a plain stretch, a three-part strip, a nine-grid or a tiling.
struct Axis {
    int sourceStart = 0;
    int sourceLength = 0;
    int length = 0;
    int first = 0;
    int last = 0;
    bool tiled = false;

    struct Ends {
        int first;
        int last;
    };
    /// The lengths of the two ends, shrunk to fit the source, and shrunk again to fit the target.
    Ends SourceEnds() const;
    Ends TargetEnds() const;

    bool IsStretched() const { return length != sourceLength; }

    auto operator<=>(const Axis&) const = default;
};

/// Changes row `y` of a window before it is stored.
using RowFinish = std::function<void(std::span<Pixel> row, int y)>;

/// Computes the part `window` of the target from premultiplied pixels. No colour bleeds from one part into the next.
/// A run of equal rows is stored once, so a window-sized nine-grid takes little memory and little time.
Raster Resample(const Raster& source, const Axis& horizontal, const Axis& vertical, const WLRect& window,
                const RowFinish& finish = nullptr);
/// The same for a plain stretch of the whole source to `size`.
Raster Resample(const Raster& source, WLSize size, const WLRect& window);

}  // namespace corvane
