#include "zorvath/zorvath.h"

#include <dwmapi.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "corvane/wldc.h"

using namespace wnd_lib;

namespace {

constexpr int kFailed = 1;
constexpr std::uint32_t kOpaque = 0xFF000000;

/// The largest size of the same shape that fits into `box`; nothing is enlarged.
SIZE Fit(SIZE size, SIZE box) {
    const double scale = std::min({1.0, 1.0 * box.cx / size.cx, 1.0 * box.cy / size.cy});
    return {std::max(static_cast<LONG>(size.cx * scale), 1L), std::max(static_cast<LONG>(size.cy * scale), 1L)};
}

/// The window manager takes 32-bit pictures only, and honours their alpha channel.
WLBitmap OpaqueCopy(HBITMAP source, SIZE sourceSize, SIZE size) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    WLBitmap copy(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bits)
        return copy;

    const WLDC from(::CreateCompatibleDC(nullptr), 1);
    const WLDC to(::CreateCompatibleDC(nullptr), 1);
    const WLScopedSelect sourceSelected(from, source);
    const WLScopedSelect copySelected(to, copy);
    to.SetStretchBltMode(HALFTONE);
    ::StretchBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, sourceSize.cx, sourceSize.cy, SRCCOPY);
    ::GdiFlush();
    for (std::uint32_t& pixel : std::span(static_cast<std::uint32_t*>(bits), static_cast<size_t>(size.cx) * size.cy))
        pixel |= kOpaque;
    return copy;
}

class Zorvath final : public IZorvath {
public:
    int IsNull() override { return 0; }
    unsigned GetLastResult() override { return static_cast<unsigned>(m_lastFailure); }

    int SetThumbnailAndPreviewAttribute(HWND wnd, int reserved) override {
        const BOOL on = TRUE;
        for (const DWORD attribute : {DWMWA_FORCE_ICONIC_REPRESENTATION, DWMWA_HAS_ICONIC_BITMAP}) {
            if (Report(::DwmSetWindowAttribute(wnd, attribute, &on, sizeof(on))))
                return kFailed;
        }
        return 0;
    }

    int IsThumbnailMessage(UINT message, WPARAM wParam, LPARAM lParam, int reserved) override {
        return message == WM_DWMSENDICONICTHUMBNAIL || message == WM_DWMSENDICONICLIVEPREVIEWBITMAP;
    }

    int SetBitmapToThumbnailAndPreview(UINT message, WPARAM wParam, LPARAM lParam, HWND wnd, HBITMAP bitmap) override {
        BITMAP description = {};
        if (!IsThumbnailMessage(message, wParam, lParam, 0) || !::GetObjectW(bitmap, sizeof(description), &description))
            return Report(E_INVALIDARG);

        const SIZE size = {description.bmWidth, description.bmHeight};
        const bool thumbnail = message == WM_DWMSENDICONICTHUMBNAIL;
        const WLBitmap copy = OpaqueCopy(bitmap, size, thumbnail ? Fit(size, {HIWORD(lParam), LOWORD(lParam)}) : size);
        if (!copy.m_hObject)
            return Report(E_OUTOFMEMORY);
        return Report(thumbnail ? ::DwmSetIconicThumbnail(wnd, copy, 0)
                                : ::DwmSetIconicLivePreviewBitmap(wnd, copy, nullptr, 0));
    }

private:
    int Report(HRESULT result) {
        if (SUCCEEDED(result))
            return 0;
        m_lastFailure = result;
        return kFailed;
    }

    HRESULT m_lastFailure = S_OK;
};

}  // namespace

extern "C" __declspec(dllexport) IZorvath* GetZorvathInterface() {
    static Zorvath zorvath;
    return &zorvath;
}
