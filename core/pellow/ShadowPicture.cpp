#include "ShadowPicture.h"

#include <algorithm>

namespace pellow {
namespace {

using wnd_lib::WLRect;
using wnd_lib::WLSize;

/// Three box filters in a row come within a few percent of a Gaussian.
constexpr int kBlurPasses = 3;
/// The opacity of the darkest shadow, before it is blurred.
constexpr float kFullOpacity = 0.5F;
constexpr int kAlphaShift = 24;

template <class Pixel>
void FillShape(std::span<Pixel> pixels, WLSize size, const std::vector<WLRect>& shape, int dx, int dy, Pixel value) {
    for (const WLRect& part : shape) {
        const WLRect rect = part.Offset(dx, dy).Intersect(WLRect(0, 0, size.cx, size.cy));
        for (int y = rect.top; y < rect.bottom; ++y)
            std::ranges::fill(pixels.subspan(y * size.cx + rect.left, rect.Width()), value);
    }
}

/// Averages each value with `radius` neighbours on either side; beyond the ends lie zeroes.
void BoxFilter(const std::vector<float>& from, std::vector<float>& to, int radius) {
    const int count = static_cast<int>(from.size());
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i < count; ++i) {
        if (i + radius < count)
            sum += from[i + radius];
        if (i >= 0)
            to[i] = sum * weight;
        if (i >= radius)
            sum -= from[i - radius];
    }
}

/// Spreads each row `reach` pixels to either side and answers the result with rows and columns swapped.
std::vector<float> BlurRowsAndTranspose(const std::vector<float>& plane, WLSize size, int reach) {
    std::vector<float> result(plane.size());
    std::vector<float> row(size.cx);
    std::vector<float> scratch(size.cx);
    for (int y = 0; y < size.cy; ++y) {
        const auto source = std::span(plane).subspan(y * size.cx, size.cx);
        // Away from the corners every row of a window is like the one above it.
        if (y == 0 || !std::ranges::equal(source, std::span(plane).subspan((y - 1) * size.cx, size.cx))) {
            std::ranges::copy(source, row.begin());
            for (int pass = 0; pass < kBlurPasses; ++pass) {
                BoxFilter(row, scratch, (reach + pass) / kBlurPasses);
                row.swap(scratch);
            }
        }
        for (int x = 0; x < size.cx; ++x)
            result[x * size.cy + y] = row[x];
    }
    return result;
}

}  // namespace

void PaintShadow(const ShadowLook& look, std::span<std::uint32_t> pixels) {
    const WLSize size = look.PictureSize();
    std::vector<float> plane(pixels.size());
    FillShape<float>(plane, size, look.shape, look.size, look.size, static_cast<float>(look.darkness) * kFullOpacity);

    plane = BlurRowsAndTranspose(plane, size, look.size);
    plane = BlurRowsAndTranspose(plane, {size.cy, size.cx}, look.size);

    std::ranges::transform(plane, pixels.begin(),
                           [](float alpha) { return static_cast<std::uint32_t>(alpha + 0.5F) << kAlphaShift; });
    FillShape<std::uint32_t>(pixels, size, look.shape, look.size - look.offset.x, look.size - look.offset.y, 0);
}

}  // namespace pellow
