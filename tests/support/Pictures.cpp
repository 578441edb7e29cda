/*
 * Makes up pictures, paints them and measures the result. `Canvas` paints through a bitmap's DC
 * but reads colours straight from the pixel array. `TestPixels` builds an ARGB array, which
 * `EncodePng` turns into a file image by way of `Store` and `PutPngChunk`; `EncodeGif` does the
 * same for frames of one colour. Neither encoder really compresses, which keeps them short and
 * free of a codec. `PictureFile` puts such bytes on disk, where `CImg` can load them.
 */
#include "Pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "tavlon/imstring.h"

using wnd_lib::WLRect;

namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
}

// Writes the low 16 bits, lowest byte first: 300 becomes 2C 01. GIF and the block lengths of
// `Store` need this order, while PNG's own numbers are big-endian.
void PutWord(std::string& out, unsigned value) {
    out += {static_cast<char>(value), static_cast<char>(value >> 8)};
}

void PutPngChunk(std::string& out, const std::string& type, const std::string& data) {
    // The checksum covers the type and the data but not the length. It starts as all ones and is
    // inverted when written, as PNG prescribes.
    std::uint32_t crc = ~0U;
    for (const char byte : type + data) {
        crc ^= static_cast<BYTE>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out += type + data;
    PutBigEndian(out, ~crc);
}

/// A zlib stream that stores the bytes as they are.
std::string Store(std::string_view bytes) {
    constexpr size_t kLargestBlock = 0xFFFF;
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::string out = "\x78\x01";
    for (size_t at = 0; at < bytes.size(); at += kLargestBlock) {
        const std::string_view block = bytes.substr(at, kLargestBlock);
        // A stored block begins with 1 if it is the last and 0 otherwise, then its length and the
        // complement of that. 70000 bytes make a block of 65535 marked 0 and one of 4465 marked 1.
        out += static_cast<char>(at + block.size() == bytes.size());
        PutWord(out, static_cast<unsigned>(block.size()));
        PutWord(out, ~static_cast<unsigned>(block.size()));
        out += block;
    }
    // The Adler-32 sum of the unpacked bytes, which ends a zlib stream. For the single byte 97
    // both halves are 98, written as 00 62 00 62.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<BYTE>(byte)) % kAdlerModulus;
        high = (high + low) % kAdlerModulus;
    }
    PutBigEndian(out, high << 16 | low);
    return out;
}

/// GIF image data for `count` pixels of colour 0. Clearing the table often keeps every code one byte long.
void PutGifPixels(std::string& out, int count) {
    constexpr char kCodeBits = 7;
    constexpr char kClear = '\x80';
    constexpr char kEnd = '\x81';
    // Codes are 8 bits wide at first, and new table entries start at 130. A run of 100 pixels adds
    // 99 of them, up to 228, so the table never reaches the size at which codes grow to 9 bits.
    constexpr int kRun = 100;
    out += kCodeBits;
    for (; count > 0; count -= kRun) {
        const int run = std::min(count, kRun);
        // A length byte, the clear code, then one code for each pixel: 250 pixels make sub-blocks
        // of 101, 101 and 51 bytes.
        out += {static_cast<char>(run + 1), kClear};
        out.append(run, '\0');
    }
    out += {1, kEnd, 0};
}

}  // namespace

Canvas::Canvas(int width, int height, COLORREF background)
    : m_surface(wnd_lib::QO_GetGlobal()->NewBmpDC(width, height)) {
    Attach(m_surface->GetDC());
    if (background != kNoColor)
        FillSolidRect(Rect(), background);
}

Canvas::Canvas(const CImg& image, COLORREF background) : Canvas(image.GetWidth(), image.GetHeight(), background) {
    image.Draw(*this, 0, 0);
}

COLORREF Canvas::Pixel(int x, int y) const {
    // Rows follow each other without gaps: on a canvas 10 wide, the point (3, 2) is element 23.
    return Rect().PtInRect(x, y) ? ImgArgbToColor(m_surface->GetPixels()[y * Rect().Width() + x]) : kNoColor;
}

int Canvas::Alpha(int x, int y) const {
    // The -1 tells a point outside from a fully transparent pixel, which gives 0.
    return Rect().PtInRect(x, y) ? static_cast<int>(m_surface->GetPixels()[y * Rect().Width() + x] >> 24) : -1;
}

int Canvas::Count(COLORREF color, const RECT& area) const {
    // Clipping keeps the index below within the array; parts of `area` outside the canvas add
    // nothing.
    const WLRect inside = Rect().Intersect(area);
    const int width = Rect().Width();
    const ImgArgb* pixels = m_surface->GetPixels().data();
    int count = 0;
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x)
            count += ImgArgbToColor(pixels[y * width + x]) == color;
    }
    return count;
}

WLRect Canvas::Bounds(COLORREF color, bool matching) const {
    const WLRect all = Rect();
    const ImgArgb* pixel = m_surface->GetPixels().data();
    // Starts inside out, so that the first hit sets each edge: on an 8 x 8 canvas a hit at (3, 2)
    // turns (8, 8, 0, 0) into (3, 2, 4, 3). Without a hit it stays inverted, and the closing
    // `Intersect` makes it empty.
    WLRect bounds(all.right, all.bottom, 0, 0);
    for (LONG y = 0; y < all.bottom; ++y) {
        for (LONG x = 0; x < all.right; ++x) {
            if ((ImgArgbToColor(*pixel++) == color) == matching)
                bounds =
                    WLRect(std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1);
        }
    }
    return bounds.Intersect(all);
}

TestPixels TestPixels::Solid(int width, int height, COLORREF color, BYTE alpha) {
    return {width, height, std::vector<ImgArgb>(static_cast<size_t>(width) * height, ColorToImgArgb(color, alpha))};
}

TestPixels TestPixels::Columns(int width, int height, std::initializer_list<COLORREF> colors) {
    TestPixels pixels = Solid(width, height, kBlack);
    // Where the width does not divide evenly, the bands differ by a column: three colours over 8
    // columns get 3, 3 and 2. `colors` must not be empty.
    for (int x = 0; x < width; ++x)
        pixels.Fill({x, 0, x + 1, height}, colors.begin()[x * colors.size() / width]);
    return pixels;
}

TestPixels TestPixels::Rows(int width, int height, std::initializer_list<COLORREF> colors) {
    TestPixels pixels = Solid(width, height, kBlack);
    for (int y = 0; y < height; ++y)
        pixels.Fill({0, y, width, y + 1}, colors.begin()[y * colors.size() / height]);
    return pixels;
}

TestPixels TestPixels::Framed(int width, int height, int thickness, COLORREF border, COLORREF center) {
    return Solid(width, height, border).Fill({thickness, thickness, width - thickness, height - thickness}, center);
}

TestPixels& TestPixels::Fill(const RECT& area, COLORREF color, BYTE alpha) {
    const WLRect inside = WLRect(0, 0, width, height).Intersect(area);
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill_n(&argb[y * width + inside.left], inside.Width(), ColorToImgArgb(color, alpha));
    return *this;
}

CImg TestPixels::ToImg() const {
    CImg image;
    image.SetPixels(width, height, argb);
    return image;
}

std::string EncodePng(const TestPixels& pixels) {
    std::string header;
    PutBigEndian(header, pixels.width);
    PutBigEndian(header, pixels.height);
    header += {8, 6, 0, 0, 0};  // eight bits each of red, green, blue and alpha

    std::string rows;
    for (size_t i = 0; i < pixels.argb.size(); ++i) {
        if (i % pixels.width == 0)
            rows += '\0';  // no filter
        // Moves alpha from the front to the back, as PNG wants RGBA: 0x80112233 is written as 11
        // 22 33 80.
        PutBigEndian(rows, pixels.argb[i] << 8 | pixels.argb[i] >> 24);
    }

    std::string out = "\x89PNG\r\n\x1A\n";
    PutPngChunk(out, "IHDR", header);
    PutPngChunk(out, "IDAT", Store(rows));
    PutPngChunk(out, "IEND", "");
    return out;
}

std::string EncodeGif(int width, int height, const std::vector<GifFrame>& frames) {
    constexpr char kLocalTableOfTwo = '\x80';
    std::string out = "GIF89a";
    PutWord(out, width);
    PutWord(out, height);
    out.append(3, '\0');
    for (const GifFrame& frame : frames) {
        // The disposal sits above the two lowest bits of its byte, so `kClear` is written as 8.
        // The delay after it counts hundredths of a second: 100 ms becomes 10.
        out += {'!', '\xF9', 4, static_cast<char>(frame.disposal << 2)};
        PutWord(out, frame.delayMs / 10);
        out += {0, 0, ','};
        const WLRect area = frame.area.IsRectEmpty() ? WLRect(0, 0, width, height) : frame.area;
        for (const int value : {int{area.left}, int{area.top}, area.Width(), area.Height()})
            PutWord(out, value);
        out += kLocalTableOfTwo;
        // A COLORREF has red in its lowest byte, so this writes red, green, blue. It is entry 0 of
        // the frame's own table, the one its pixels use; the zeroes that follow fill entry 1.
        for (int shift = 0; shift < 24; shift += 8)
            out += static_cast<char>(frame.color >> shift);
        out.append(3, '\0');
        PutGifPixels(out, area.Width() * area.Height());
    }
    return out + ';';
}

PictureFile::PictureFile(std::string_view bytes) {
    // A name is never used twice: a picture that is still shared would answer for the new file.
    static int count = 0;
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // The process id keeps apart test processes that run at the same time, the counter the files
    // within one.
    m_path = folder + (L"picture-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count));
    m_narrowPath = g_strHelp->Narrow(m_path);

    // Closed when the constructor ends, so the bytes are written out before `Load` can ask for
    // them.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(_wfopen(Path(), L"wb"), std::fclose);
    if (file)
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
}

PictureFile::~PictureFile() {
    DeleteFileW(Path());
}

CImg PictureFile::Load() const {
    CImg image;
    image.SetW(Path());
    return image;
}
