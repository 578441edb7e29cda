/*
 * Copies a rectangle of the screen into a bitmap and encodes it as PNG with GDI+, which must
 * already be started; a failed copy or save gives false.
 */
#include "Screenshot.h"

#include <objidl.h>

#include <gdiplus.h>

#include "corvane/surface.h"

namespace {

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}  // namespace

bool SaveScreenshot(const wnd_lib::WLRect& area, const std::wstring& path) {
    const CImObT<wnd_lib::IImBmpDC> surface = wnd_lib::QO_GetGlobal()->NewBmpDC(area.Width(), area.Height());
    // A null window means the whole screen, so area is in screen coordinates.
    const wnd_lib::WLClientDC screen(nullptr);
    if (!BitBlt(surface->GetDC(), 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY | CAPTUREBLT))
        return false;
    // Wraps the surface's pixels without copying them, so surface has to outlive bitmap.
    Gdiplus::Bitmap bitmap(area.Width(), area.Height(), area.Width() * 4, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(surface->GetPixels().data()));
    return bitmap.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}
