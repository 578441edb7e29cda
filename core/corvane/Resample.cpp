#include "Resample.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

Axis::Ends ShrinkToFit(Axis::Ends ends, int room) {
    const std::int64_t total = std::int64_t{ends.first} + ends.last;
    if (total <= room)
        return ends;
    const auto first = static_cast<int>(ends.first * std::int64_t{room} / total);
    return {first, room - first};
}

struct Run {
    int start;
    int length;
};

/// For each target pixel of a window along one axis, the source pixels that it is mixed from.
class Filter {
public:
    struct Taps {
        int source;
        int count;
        size_t weights;
    };

    Filter(const Axis& axis, int from, int to) {
        m_taps.reserve(to - from);
        const Axis::Ends source = axis.SourceEnds();
        const Axis::Ends target = axis.TargetEnds();
        const int start = axis.sourceStart;
        // Where the ends take the whole picture, the pixel at their seam is what gets stretched.
        const Run middle{start + std::min(source.first, axis.sourceLength - 1),
                         std::max(axis.sourceLength - source.first - source.last, 1)};
        const int lastStart = axis.length - target.last;
        for (int at = from; at < to; ++at) {
            if (axis.tiled)
                Add({start + at % axis.sourceLength, 1}, 0, 1);
            else if (at < target.first)
                Add({start, source.first}, at, target.first);
            else if (at < lastStart)
                Add(middle, at - target.first, lastStart - target.first);
            else
                Add({start + axis.sourceLength - source.last, source.last}, at - lastStart, target.last);
        }
    }

    const std::vector<Taps>& AllTaps() const { return m_taps; }

    /// The source pixels that the window needs.
    Run Reach() const {
        int begin = m_taps.front().source;
        int end = begin;
        for (const Taps& taps : m_taps) {
            begin = std::min(begin, taps.source);
            end = std::max(end, taps.source + taps.count);
        }
        return {begin, end - begin};
    }

    /// `first` is the first of the source pixels; the others follow `stride` apart.
    Pixel Mix(const Taps& taps, const Pixel* first, size_t stride) const {
        if (taps.count == 1)
            return *first;
        const __m128i zero = _mm_setzero_si128();
        __m128 sum = _mm_setzero_ps();
        for (int i = 0; i < taps.count; ++i) {
            const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(first[i * stride]));
            const __m128 channels = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
            sum = _mm_add_ps(sum, _mm_mul_ps(channels, _mm_set1_ps(m_weights[taps.weights + i])));
        }
        return _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(_mm_cvtps_epi32(sum), zero), zero));
    }

private:
    /// Adds pixel `at` of the `length` pixels that `source` is stretched to: the mean of a box around its centre.
    void Add(Run source, int at, int length) {
        // Enlarging, the box spans two target pixels: that is bilinear up to twice the size and keeps edges crisp
        // beyond.
        const double step = static_cast<double>(source.length) / length;
        const double box = step >= 1 ? step : std::min(1.0, 2 * step);
        const double center = (at + 0.5) * step;
        const double left = std::max(center - box / 2, 0.0);
        const double right = std::min<double>(center + box / 2, source.length);
        const auto begin = static_cast<int>(left);
        const auto end = static_cast<int>(std::ceil(right));
        m_taps.push_back({source.start + begin, end - begin, m_weights.size()});
        for (int i = begin; i < end; ++i) {
            const double covered = std::min<double>(right, i + 1) - std::max<double>(left, i);
            m_weights.push_back(static_cast<float>(covered / (right - left)));
        }
    }

    std::vector<Taps> m_taps;
    std::vector<float> m_weights;
};

}  // namespace

Axis::Ends Axis::SourceEnds() const {
    return ShrinkToFit({std::max(first, 0), std::max(last, 0)}, sourceLength);
}

Axis::Ends Axis::TargetEnds() const {
    return ShrinkToFit(SourceEnds(), length);
}

Raster Resample(const Raster& source, const Axis& horizontal, const Axis& vertical, const WLRect& window) {
    const Filter columns(horizontal, window.left, window.right);
    const Filter rows(vertical, window.top, window.bottom);
    const Run reach = rows.Reach();

    Raster widened(window.Width(), reach.length);
    for (int y = 0; y < reach.length; ++y) {
        const Pixel* from = source.Row(reach.start + y);
        Pixel* to = widened.Row(y);
        for (const Filter::Taps& taps : columns.AllTaps())
            *to++ = columns.Mix(taps, from + taps.source, 1);
    }

    Raster result(window.Width(), window.Height());
    for (int y = 0; y < result.height; ++y) {
        const Filter::Taps& taps = rows.AllTaps()[y];
        const Pixel* from = widened.Row(taps.source - reach.start);
        Pixel* to = result.Row(y);
        if (taps.count == 1) {
            CopyRow(to, from, result.width);
            continue;
        }
        for (int x = 0; x < result.width; ++x)
            to[x] = rows.Mix(taps, from + x, widened.width);
    }
    result.opaque = source.opaque;
    return result;
}

Raster Resample(const Raster& source, WLSize size, const WLRect& window) {
    return Resample(source, {.sourceLength = source.width, .length = size.cx},
                    {.sourceLength = source.height, .length = size.cy}, window);
}

}  // namespace corvane
