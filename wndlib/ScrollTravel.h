#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "wndlib/Saturate.h"

namespace wnd_lib {

/// Where a page of a scroll range may start: from `min` to `max - page`, or only at `min` when the page holds it all.
struct ScrollRange {
    int min;
    int max;
    int page;

    int Last() const { return Saturate(std::max(std::int64_t{min}, std::int64_t{max} - page)); }
    int Clamp(int pos) const { return std::clamp(pos, min, Last()); }
};

/// The arithmetic of a scroll bar's thumb, along the track between the two arrows.
struct ScrollTravel {
    static constexpr int kMinThumbLength = 15;

    int trackStart;
    int trackLength;
    int min;
    int max;
    int page;
    bool horizontal;

    int ThumbLength() const {
        const std::int64_t scaled = std::int64_t{trackLength} * page;
        if (horizontal && Range() <= 0)
            return Saturate(scaled + 1);
        return std::max(Saturate((Range() != 0 ? scaled / Range() : scaled) + 1), kMinThumbLength);
    }

    int ThumbStartFromPos(int pos) const {
        if (Scrollable() <= 0)
            return trackStart;
        return Offset(trackStart, std::int64_t{pos} - min, FreeLength(), Scrollable());
    }

    int PosFromThumbStart(int start) const {
        if (FreeLength() <= 0)
            return min;
        return Offset(min, std::int64_t{start} - trackStart, Scrollable(), FreeLength());
    }

    int PosDeltaFromPixels(int pixels) const {
        return trackLength > 0 ? Saturate(Range() * pixels / trackLength) : min;
    }

private:
    std::int64_t Range() const { return std::int64_t{max} - min; }
    std::int64_t Scrollable() const { return Range() - page; }
    std::int64_t FreeLength() const { return std::int64_t{trackLength} - ThumbLength(); }

    /// `base` plus the scaled distance, rounded. Going through a float makes a half that was barely missed count.
    static int Offset(int base, std::int64_t distance, std::int64_t numerator, std::int64_t denominator) {
        const double scale = static_cast<double>(numerator) / static_cast<double>(denominator);
        const double scaled = static_cast<float>(scale * static_cast<double>(distance));
        return Saturate(base + std::trunc(scaled + 0.5));
    }
};

}  // namespace wnd_lib
