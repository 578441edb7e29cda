/*
 * Resizes premultiplied pixels in two passes: along the rows first, then down the columns. A
 * Filter turns an Axis into weighted source ranges, one for each target pixel of the window, and
 * the reach of the vertical filter limits the first pass to the source rows that matter. Both
 * passes append to a RowStore, which keeps a run of equal rows once; the second pass recognises
 * such runs by their shared row pointer and copies instead of mixing.
 */
#include "Resample.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// Shrinks both ends in proportion when together they exceed `room`. Ends of 30 and 10 in a room of
// 20 become 15 and 5; the last end takes the remainder, so rounding leaves no gap.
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
        // An index and not a pointer, because m_weights may reallocate while further taps are
        // added.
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
        // With a length of 100 and ends of 10 and 20, pixels 0 to 9 belong to the first end, 10 to
        // 79 to the middle and 80 to 99 to the last. Where the ends fill the target, lastStart
        // equals target.first and the middle gets no pixels.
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
        // The window must not be empty, as front() needs an element. The result is one unbroken
        // run: tiling 10 source pixels over a window from 8 to 12 uses 8, 9, 0 and 1, and so
        // reaches all 10.
        int begin = m_taps.front().source;
        int end = begin;
        for (const Taps& taps : m_taps) {
            begin = std::min(begin, taps.source);
            end = std::max(end, taps.source + taps.count);
        }
        return {begin, end - begin};
    }

    template <class PixelAt>
    Pixel Mix(const Taps& taps, const PixelAt& pixelAt) const {
        // A lone tap covers its whole box and has weight 1, so the pixel can pass unchanged.
        if (taps.count == 1)
            return pixelAt(taps.source);
        const __m128i zero = _mm_setzero_si128();
        __m128 sum = _mm_setzero_ps();
        for (int i = 0; i < taps.count; ++i) {
            const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(pixelAt(taps.source + i)));
            const __m128 channels = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
            sum = _mm_add_ps(sum, _mm_mul_ps(channels, _mm_set1_ps(m_weights[taps.weights + i])));
        }
        // Rounds to the nearest integer, and the two packing steps clamp the channels to 0 to 255.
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
        // The box is cut off at the run's borders, and dividing by what is left of it keeps the
        // sum of the weights at 1. Shrinking 10 pixels to 4, pixel 1 has a box from 2.5 to 5, so
        // source pixels 2, 3 and 4 weigh 0.2, 0.4 and 0.4.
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

/// Builds a raster from the top down.
class RowStore {
public:
    explicit RowStore(WLSize size) : m_raster(size.cx, 0), m_fullSize(static_cast<size_t>(size.cx) * size.cy) {
        m_raster.storedRow.reserve(size.cy);
    }

    void Append(const std::vector<Pixel>& row) {
        std::vector<Pixel>& pixels = m_raster.pixels;
        // Compares with the row before and no other: rows A, A, B, A are stored as A, B, A, with
        // storedRow 0, 0, 1, 2.
        if (pixels.empty() || !AreRowsEqual(row.data(), m_raster.Row(m_raster.height - 1), m_raster.width)) {
            // Past a few different rows it is likely a photograph, and growing step by step would copy it over and
            // over.
            if (pixels.size() == kFewRows * row.size())
                pixels.reserve(m_fullSize);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        m_raster.storedRow.push_back(static_cast<int>(pixels.size() / row.size()) - 1);
        ++m_raster.height;
    }

    Raster Finish() {
        // When no row was shared, the index is dropped and Row counts by `y` directly. Target::Put
        // can then hand the pixels to GDI as one block. The raster is moved out, so nothing may be
        // appended afterwards.
        if (m_raster.pixels.size() == m_fullSize)
            m_raster.storedRow = std::vector<int>();
        if (m_raster.pixels.capacity() > 2 * m_raster.pixels.size())
            m_raster.pixels.shrink_to_fit();
        return std::move(m_raster);
    }

private:
    static constexpr size_t kFewRows = 64;

    Raster m_raster;
    size_t m_fullSize;
};

}  // namespace

Axis::Ends Axis::SourceEnds() const {
    return ShrinkToFit({std::max(first, 0), std::max(last, 0)}, sourceLength);
}

// Starts from the source lengths, so the ends keep their size in pixels for as long as the target
// has room for them.
Axis::Ends Axis::TargetEnds() const {
    return ShrinkToFit(SourceEnds(), length);
}

Raster Resample(const Raster& source, const Axis& horizontal, const Axis& vertical, const WLRect& window,
                const RowFinish& finish) {
    const Filter columns(horizontal, window.left, window.right);
    const Filter rows(vertical, window.top, window.bottom);
    const Run reach = rows.Reach();

    std::vector<Pixel> row(window.Width());
    RowStore widenedRows({window.Width(), reach.length});
    for (int y = reach.start; y < reach.start + reach.length; ++y) {
        const Pixel* from = source.Row(y);
        // For a source row equal to the one before, `row` still holds the right result and is
        // appended again.
        if (y == reach.start || !AreRowsEqual(from, source.Row(y - 1), source.width)) {
            std::ranges::transform(columns.AllTaps(), row.begin(), [&](const Filter::Taps& taps) {
                return columns.Mix(taps, [&](int at) { return from[at]; });
            });
        }
        widenedRows.Append(row);
    }
    const Raster widened = widenedRows.Finish();

    RowStore resultRows(window.Size());
    for (int y = 0; y < window.Height(); ++y) {
        const Filter::Taps& taps = rows.AllTaps()[y];
        const auto rowAt = [&](int at) { return widened.Row(at - reach.start); };
        // Stored positions never decrease from row to row, so if the first and the last tap share
        // a row, those between share it too, and mixing would change nothing.
        if (rowAt(taps.source) == rowAt(taps.source + taps.count - 1)) {
            CopyRow(row.data(), rowAt(taps.source), widened.width);
        } else {
            for (int x = 0; x < widened.width; ++x)
                row[x] = rows.Mix(taps, [&](int at) { return rowAt(at)[x]; });
        }
        // `row` is filled anew for the next y, so the changes made here stay within this row.
        if (finish)
            finish(row, y);
        resultRows.Append(row);
    }
    Raster result = resultRows.Finish();
    // Taken over from the source, not measured again: a `finish` that changes alpha does not show
    // in this flag.
    result.opaque = source.opaque;
    return result;
}

Raster Resample(const Raster& source, WLSize size, const WLRect& window) {
    return Resample(source, {.sourceLength = source.width, .length = size.cx},
                    {.sourceLength = source.height, .length = size.cy}, window);
}

}  // namespace corvane
