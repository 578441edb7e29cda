// Redrawing a stretched picture under HALFTONE, against the one GDI call that puts as many pixels in place.

#include "Pictures.h"

#include <vector>

#include "Bench.h"
#include "corvane/surface.h"

namespace {

using bench::OneAlphaBlend;
using wnd_lib::WLBitmap;
using wnd_lib::WLDC;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kRepeats = 20;
constexpr BYTE kOpaque = 255;
constexpr BYTE kTranslucent = 160;

CImg Gradient(int width, int height, BYTE alpha) {
    std::vector<ImgArgb> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(ColorToImgArgb(RGB(x * 255 / width, y * 255 / height, 220), alpha));
    }
    CImg image;
    image.SetPixels(width, height, pixels);
    return image;
}

/// A bitmap that the library knows nothing about, so that it has to draw through GDI.
class HostBitmap : public WLDC {
public:
    explicit HostBitmap(BYTE alpha) : m_bitmap(Gradient(kWidth, kHeight, alpha).CopyHBitmap()) {
        CreateCompatibleDC(nullptr);
        SelectObject(m_bitmap);
    }
    ~HostBitmap() { Attach(nullptr); }

private:
    WLBitmap m_bitmap;
};

double Redraw(HDC dc, BYTE alpha) {
    const CImg image = Gradient(kWidth / 3, kHeight / 3, alpha);
    const auto draw = [&] { image.Draw(dc, 0, 0, kWidth, kHeight); };
    SetStretchBltMode(dc, HALFTONE);
    draw();
    return bench::Time(draw, kRepeats);
}

double RedrawOnSurface(BYTE alpha) {
    return Redraw(wnd_lib::QO_GetGlobal()->NewBmpDC(kWidth, kHeight)->GetDC(), alpha);
}

double OneBitBlt() {
    const HostBitmap source(kOpaque);
    const HostBitmap target(kOpaque);
    return bench::Time([&] { target.BitBlt(0, 0, kWidth, kHeight, source, 0, 0); }, kRepeats);
}

const bench::Register kAlpha({"picture_alpha", [] { return RedrawOnSurface(kTranslucent); }, OneAlphaBlend, 1.2});
const bench::Register kOpaqueCase({"picture_opaque", [] { return RedrawOnSurface(kOpaque); }, OneBitBlt, 3});
const bench::Register kAlphaOnHost({"picture_alpha_host", [] { return Redraw(HostBitmap(kOpaque), kTranslucent); },
                                    OneAlphaBlend, 1.2});
const bench::Register kOpaqueOnHost({"picture_opaque_host", [] { return Redraw(HostBitmap(kOpaque), kOpaque); },
                                     OneBitBlt, 3});

}  // namespace

double bench::OneAlphaBlend() {
    const HostBitmap source(kTranslucent);
    const HostBitmap target(kOpaque);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
    return Time([&] { GdiAlphaBlend(target, 0, 0, kWidth, kHeight, source, 0, 0, kWidth, kHeight, blend); }, kRepeats);
}
