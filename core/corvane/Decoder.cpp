// Pictures are decoded by the Windows Imaging Component: unlike GDI+ it needs no start-up by the host, and it tells a
// picture's size before the memory for it is spent.

#include "Decoder.h"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <new>

#include "Resample.h"
#include "corvane/imgmgr.h"
#include "tavlon/imfile.h"

namespace corvane {
namespace {

using Microsoft::WRL::ComPtr;
using namespace std::string_view_literals;

constexpr int kMaxFileBytes = 64 << 20;

class ComScope {
public:
    // Success is balanced by one CoUninitialize(), also where the thread had entered COM before; a
    // failed call must not be balanced.
    ComScope() : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (m_entered)
            CoUninitialize();
    }

private:
    bool m_entered;  // false where the thread is in another kind of apartment, which serves as well
};

/// Only these decoders ever see a file, whatever others are installed.
const GUID* ContainerOf(std::string_view bytes) {
    // The icon signature needs its sv suffix: it begins with a zero byte, so as a plain C string
    // it would be empty and match every file. The answer is the address of the GUID itself, which
    // Decode() compares as a pointer.
    const std::pair<std::string_view, const GUID*> signatures[] = {
        {"\x89PNG", &GUID_ContainerFormatPng},    {"GIF8", &GUID_ContainerFormatGif},
        {"\xFF\xD8", &GUID_ContainerFormatJpeg},  {"BM", &GUID_ContainerFormatBmp},
        {"\0\0\1\0"sv, &GUID_ContainerFormatIco},
    };
    for (const auto& [signature, container] : signatures) {
        if (bytes.starts_with(signature))
            return container;
    }
    return nullptr;
}

/// Some PNG decoders unpack the pixels as soon as they are opened, so the size is read from the header.
bool IsOversizedPng(std::string_view bytes) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4)
        return false;
    // PNG stores numbers with the high byte first: 00 00 02 80 is 640. They may take all 32 bits,
    // hence the 64-bit value. A 0 counts as 1, so that it is not reported as too large here.
    const auto number = [&](size_t at) {
        std::int64_t value = 0;
        for (const char byte : bytes.substr(at, 4))
            value = value << 8 | static_cast<BYTE>(byte);
        return std::max<std::int64_t>(value, 1);
    };
    return !IsSaneSize(number(kWidthAt), number(kHeightAt));
}

WLSize GifScreenSize(std::string_view bytes) {
    constexpr size_t kWidthAt = 6;
    constexpr size_t kHeightAt = 8;
    if (bytes.size() < kHeightAt + 2)
        return {};
    // GIF stores the low byte first: 40 01 is 0x0140, or 320. A header too short for this gives an
    // empty size, which ReadAnimation() refuses as a bad file.
    return {MAKEWORD(bytes[kWidthAt], bytes[kWidthAt + 1]), MAKEWORD(bytes[kHeightAt], bytes[kHeightAt + 1])};
}

/// A number from a frame's metadata; 0 when it is not there.
int ReadNumber(IWICMetadataQueryReader* metadata, const wchar_t* name) {
    PROPVARIANT value{};
    if (!metadata || FAILED(metadata->GetMetadataByName(name, &value)))
        return 0;
    const int number = value.vt == VT_UI2 ? value.uiVal : (value.vt == VT_UI1 ? value.bVal : 0);
    PropVariantClear(&value);
    return number;
}

/// Where a GIF frame goes, for how long, and what happens to its area afterwards.
struct GifPlacement {
    static constexpr int kDisposeToClear = 2;
    static constexpr int kDisposeToPrevious = 3;

    // Without metadata every number reads as 0: the frame goes to the top left corner, is left in
    // place and lasts 100 ms.
    explicit GifPlacement(IWICBitmapFrameDecode& frame) {
        constexpr unsigned kDelayUnitMs = 10;
        constexpr unsigned kUsualDelayMs = 100;
        ComPtr<IWICMetadataQueryReader> metadata;
        frame.GetMetadataQueryReader(&metadata);
        origin = {ReadNumber(metadata.Get(), L"/imgdesc/Left"), ReadNumber(metadata.Get(), L"/imgdesc/Top")};
        disposal = ReadNumber(metadata.Get(), L"/grctlext/Disposal");
        delayMs = ReadNumber(metadata.Get(), L"/grctlext/Delay") * kDelayUnitMs;
        // Files that ask for no delay, or for one unit, are made for viewers that slow them down.
        if (delayMs <= kDelayUnitMs)
            delayMs = kUsualDelayMs;
    }

    WLPoint origin;
    int disposal = 0;
    unsigned delayMs = 0;
};

class FileDecoder {
public:
    // A still format gives one frame, an icon file the one that suits the longer side of `box`,
    // and a GIF all of its frames. The box only chooses here; DecodeFile() does the shrinking.
    Decoded Decode(std::string_view bytes, WLSize box) {
        const GUID* container = ContainerOf(bytes);
        if (container == &GUID_ContainerFormatPng && IsOversizedPng(bytes))
            return CORVANE_ERR_TOO_LARGE;
        if (!container || !Open(bytes, *container))
            return CORVANE_ERR_BAD_FILE;
        if (container == &GUID_ContainerFormatGif)
            return ReadAnimation(GifScreenSize(bytes));

        Raster raster;
        const UINT index = container == &GUID_ContainerFormatIco ? BestIcon(std::max(box.cx, box.cy)) : 0;
        const CORVANE_ERR error = ReadPixels(FrameAt(index).Get(), raster);
        return error == CORVANE_OK ? Decoded(std::move(raster)) : error;
    }

private:
    bool Open(std::string_view bytes, const GUID& container) {
        // The stream reads from these bytes without a copy, so they must outlive this decoder;
        // DecodeFile() holds the file for longer than that. The cast is there because the call
        // takes a pointer to mutable bytes.
        auto* memory = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
        return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_PPV_ARGS(m_factory.GetAddressOf()))) &&
               SUCCEEDED(m_factory->CreateStream(&m_stream)) &&
               SUCCEEDED(m_stream->InitializeFromMemory(memory, static_cast<DWORD>(bytes.size()))) &&
               SUCCEEDED(m_factory->CreateDecoder(container, nullptr, &m_decoder)) &&
               SUCCEEDED(m_decoder->Initialize(m_stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
               SUCCEEDED(m_decoder->GetFrameCount(&m_frameCount)) && m_frameCount > 0;
    }

    ComPtr<IWICBitmapFrameDecode> FrameAt(UINT index) const {
        ComPtr<IWICBitmapFrameDecode> frame;
        return SUCCEEDED(m_decoder->GetFrame(index, &frame)) ? frame : nullptr;
    }

    CORVANE_ERR ReadPixels(IWICBitmapFrameDecode* frame, Raster& raster) const {
        UINT width = 0;
        UINT height = 0;
        if (!frame || FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0)
            return CORVANE_ERR_BAD_FILE;
        // Checked before the raster is allocated, so that a small file claiming a vast size costs
        // no memory.
        if (!IsSaneSize(width, height))
            return CORVANE_ERR_TOO_LARGE;

        raster = Raster(static_cast<int>(width), static_cast<int>(height));
        const UINT stride = width * sizeof(Pixel);
        ComPtr<IWICFormatConverter> converter;
        // Whatever the file's format, the pixels come out as 32-bit BGRA with straight alpha. A
        // failed copy may leave the raster half written, so it counts only with CORVANE_OK.
        const bool read =
            SUCCEEDED(m_factory->CreateFormatConverter(&converter)) &&
            SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                            WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(raster.Row(0))));
        return read ? CORVANE_OK : CORVANE_ERR_BAD_FILE;
    }

    /// The smallest image that is at least `size` wide, or else the largest. Among equals the last has most colours.
    UINT BestIcon(int size) const {
        // No size given means the largest: no real width reaches INT_MAX, so each wider image
        // wins.
        const auto wanted = static_cast<UINT>(size > 0 ? size : INT_MAX);
        UINT best = 0;
        UINT bestWidth = 0;
        for (UINT index = 0; index < m_frameCount; ++index) {
            const auto frame = FrameAt(index);
            UINT width = 0;
            UINT height = 0;
            if (!frame || FAILED(frame->GetSize(&width, &height)))
                continue;
            // While the best is too narrow, any image at least as wide replaces it; after that,
            // only one that is still wide enough and no wider. For 24, widths 16, 32, 48, 32 lead
            // through 16 and 32 to the last 32.
            if (bestWidth < wanted ? width >= bestWidth : (width >= wanted && width <= bestWidth)) {
                best = index;
                bestWidth = width;
            }
        }
        return best;
    }

    Decoded ReadAnimation(WLSize screen) const {
        if (screen.cx == 0 || screen.cy == 0)
            return CORVANE_ERR_BAD_FILE;
        // Each frame is kept at full screen size, so their sum is limited as well: 100 frames of
        // 1000 by 1000 count as 100 million pixels. The first factor is 64 bits wide to keep the
        // product from overflowing.
        if (!IsSaneSize(screen.cx, screen.cy) || std::int64_t{screen.cx} * screen.cy * m_frameCount > kMaxPixels)
            return CORVANE_ERR_TOO_LARGE;

        Decoded result;
        Raster backdrop(screen.cx, screen.cy);
        for (UINT index = 0; index < m_frameCount; ++index) {
            const auto frame = FrameAt(index);
            Raster patch;
            if (const CORVANE_ERR error = ReadPixels(frame.Get(), patch); error != CORVANE_OK)
                return error;
            const GifPlacement placement(*frame.Get());
            result.frames.push_back({Compose(backdrop, patch, placement), placement.delayMs});
        }
        return result;
    }

    /// Answers the patch laid over the backdrop, and leaves in `backdrop` what the next frame starts from.
    static Raster Compose(Raster& backdrop, const Raster& patch, const GifPlacement& placement) {
        const WLPoint origin = placement.origin;
        // A patch may reach beyond the screen and is clipped to it. `area` is in screen
        // coordinates: with the origin at 10, 5, screen pixel 12, 7 comes from 2, 2 of the patch.
        const WLRect area = patch.Bounds().Offset(origin.x, origin.y).Intersect(backdrop.Bounds());
        Raster shown = backdrop;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (const Pixel pixel = patch.Row(y - origin.y)[x - origin.x]; pixel & kAlphaMask)
                    shown.Row(y)[x] = pixel;
                // `backdrop` is untouched for kDisposeToPrevious, gets transparent pixels within
                // the patch's area for kDisposeToClear, and otherwise keeps what this frame shows.
                if (placement.disposal != GifPlacement::kDisposeToPrevious)
                    backdrop.Row(y)[x] = placement.disposal == GifPlacement::kDisposeToClear ? 0 : shown.Row(y)[x];
            }
        }
        shown.DetectOpaque();
        return shown;
    }

    // First member, so it is destroyed last: the COM pointers below must be released before
    // CoUninitialize().
    ComScope m_com;
    ComPtr<IWICImagingFactory> m_factory;
    ComPtr<IWICStream> m_stream;
    ComPtr<IWICBitmapDecoder> m_decoder;
    UINT m_frameCount = 0;
};

void ShrinkToFit(Raster& raster, WLSize box) {
    const WLSize size = g_imgMgr->FitIntoBox(box.cx, box.cy, raster.width, raster.height).Size();
    if (size.cx == 0 || size == raster.Bounds().Size())
        return;
    // Averaging straight colours would let the hidden colour of transparent pixels bleed into
    // edges: white beside transparent black would turn grey. Premultiplied, it stays white and
    // only its alpha drops.
    std::ranges::transform(raster.pixels, raster.pixels.begin(), Premultiply);
    raster = Resample(raster, size, {0, 0, size.cx, size.cy});
    std::ranges::transform(raster.pixels, raster.pixels.begin(), Unpremultiply);
}

/// GDI leaves 0 in the fourth byte of what it draws, so that byte counts as alpha only where it makes sense as such.
bool HasPremultipliedAlpha(const Raster& raster) {
    const auto isPremultiplied = [](Pixel pixel) {
        return std::max({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF}) <= pixel >> 24;
    };
    // An all-zero bitmap would pass the first test and turn out invisible, hence the second.
    // 0x80402010 qualifies, as 0x40 is below 0x80; a single 0x00FF0000 makes the whole bitmap
    // count as having no alpha.
    return std::ranges::all_of(raster.pixels, isPremultiplied) &&
           std::ranges::any_of(raster.pixels, [](Pixel pixel) { return pixel != 0; });
}

}  // namespace

Decoded::Decoded(Raster still) {
    still.DetectOpaque();
    frames.push_back({std::move(still)});
}

Decoded DecodeFile(const wchar_t* path, WLSize box) try {
    // One byte above the limit, so that a file of exactly 64 MiB passes and a longer one shows
    // itself.
    const CImObT<IImBuf> file = g_imFS->ReadFile(path, kMaxFileBytes + 1);
    if (file.IsNull())
        return CORVANE_ERR_NOT_FOUND;
    if (file->GetSize() > kMaxFileBytes)
        return CORVANE_ERR_TOO_LARGE;
    Decoded decoded = FileDecoder().Decode(file->View(), box);
    for (Frame& frame : decoded.frames)
        ShrinkToFit(frame.raster, box);
    return decoded;
} catch (const std::bad_alloc&) {
    return CORVANE_ERR_TOO_LARGE;
}

Decoded DecodeBitmap(HBITMAP bitmap) {
    BITMAP format{};
    if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectW(bitmap, sizeof(format), &format))
        return CORVANE_ERR_BAD_FILE;
    if (!IsSaneSize(format.bmWidth, format.bmHeight))
        return CORVANE_ERR_TOO_LARGE;

    Raster raster(format.bmWidth, format.bmHeight);
    BITMAPINFO info = DibInfo(raster.width, raster.height);
    if (!GetDIBits(wnd_lib::WLClientDC(nullptr), bitmap, 0, raster.height, raster.Row(0), &info, DIB_RGB_COLORS))
        return CORVANE_ERR_BAD_FILE;
    // bmBits is set for DIB sections only; another bitmap is taken as opaque whatever its fourth
    // byte holds.
    const bool hasAlpha = format.bmBits && format.bmBitsPixel == 32 && HasPremultipliedAlpha(raster);
    for (Pixel& pixel : raster.pixels)
        pixel = hasAlpha ? Unpremultiply(pixel) : pixel | kAlphaMask;
    return raster;
}

}  // namespace corvane
