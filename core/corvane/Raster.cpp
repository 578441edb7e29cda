/*
 * Supplies the row operations that drawing is built on: copy, compare, fill and blend. Each
 * handles four pixels at a time with SSE2 and finishes the rest one by one, so any count works.
 * Loads and stores are unaligned, so rows may start at any pixel.
 */
#include "Raster.h"

#include <emmintrin.h>

#include <algorithm>

namespace corvane {
namespace {

constexpr int kPixelsPerVector = 4;

__m128i Load(const Pixel* from) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(from));
}

void Store(Pixel* to, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i_u*>(to), pixels);
}

/// `Fade` on two pixels whose channels are spread over 16 bits each.
__m128i FadeChannels(__m128i channels, __m128i factors) {
    // Divides by 255 with rounding, without a division. For channel 200 and factor 128, 25600 +
    // 128 = 25728, and 25728 × 257 / 65536 gives 100. The largest sum, 255 × 255 + 128 = 65153,
    // still fits in 16 bits.
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(257));
}

/// `Fade` on four pixels, each with the factor in the low byte of its lane.
__m128i FadeVector(__m128i pixels, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    // Copies the factor into both halves of its lane. Unpacking the result with itself then gives
    // all four channels of a pixel the same factor.
    const __m128i doubled = _mm_or_si128(factors, _mm_slli_epi32(factors, 16));
    return _mm_packus_epi16(FadeChannels(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(doubled, doubled)),
                            FadeChannels(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(doubled, doubled)));
}

}  // namespace

void Raster::DetectOpaque() {
    // Alpha is the top byte, so one comparison tests it whatever the colour is.
    opaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kAlphaMask; });
}

// Alpha 0 would divide by zero, and full alpha changes nothing. Otherwise the channel is scaled
// back with rounding: 64 at alpha 128 gives (64 × 255 + 64) / 128 = 128. No channel may exceed
// alpha, or it would spill into its neighbour.
Pixel Unpremultiply(Pixel pixel) {
    const unsigned alpha = pixel >> 24;
    if (alpha == 0 || alpha == kOpaque)
        return pixel;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * kOpaque + alpha / 2) / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void CopyRow(Pixel* dest, const Pixel* source, int count) {
    int x = 0;
    for (; x + kPixelsPerVector <= count; x += kPixelsPerVector)
        Store(dest + x, Load(source + x));
    for (; x < count; ++x)
        dest[x] = source[x];
}

bool AreRowsEqual(const Pixel* first, const Pixel* second, int count) {
    constexpr int kAllBytesEqual = 0xFFFF;
    int x = 0;
    for (; x + kPixelsPerVector <= count; x += kPixelsPerVector) {
        // The mask has one bit for each of the 16 bytes, so all four pixels match only when every
        // bit is set.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(Load(first + x), Load(second + x))) != kAllBytesEqual)
            return false;
    }
    return std::equal(first + x, first + count, second + x);
}

void FillRow(Pixel* dest, Pixel color, int count) {
    int x = 0;
    for (; x + kPixelsPerVector <= count; x += kPixelsPerVector)
        Store(dest + x, _mm_set1_epi32(static_cast<int>(color)));
    for (; x < count; ++x)
        dest[x] = color;
}

// Both rows must be premultiplied. The source is faded first, and what its alpha leaves free
// scales the destination. At alpha 200 the destination keeps at most 55 per channel, so the byte
// sum cannot pass 255.
void BlendRow(Pixel* dest, const Pixel* source, int count, BYTE alpha) {
    int x = 0;
    for (; x + kPixelsPerVector <= count; x += kPixelsPerVector) {
        __m128i top = Load(source + x);
        if (alpha != kOpaque)
            top = FadeVector(top, _mm_set1_epi32(alpha));
        const __m128i showThrough = _mm_sub_epi32(_mm_set1_epi32(kOpaque), _mm_srli_epi32(top, 24));
        Store(dest + x, _mm_add_epi8(top, FadeVector(Load(dest + x), showThrough)));
    }
    for (; x < count; ++x)
        dest[x] = Over(Fade(source[x], alpha), dest[x]);
}

BITMAPINFO DibInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so its first row in memory is the top one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace corvane
