/*
 * Wraps a GDI context: its ownership, clip, solid fills, stretched copies and text measuring.
 * Fills go through corvane::Target, which may write a surface's pixels directly. A HALFTONE copy
 * is offered to StretchFromSurface first, and what that declines is left to GDI.
 */
#include "corvane/wldc.h"

#include "Resample.h"
#include "Surface.h"
#include "Target.h"

namespace wnd_lib {
namespace {

int NarrowClip(HDC dc, const WLRect& rect) {
    // GDI would turn an inverted rectangle the right way round.
    const WLRect clip = rect.IsRectEmpty() ? WLRect() : rect;
    return IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
}

/// Answers false where the copy has to be left to GDI.
bool StretchFromSurface(HDC dc, const WLRect& dest, HDC source, const WLRect& sourceRect) {
    using namespace corvane;
    // Mirrored rectangles count as empty here, so GDI handles them.
    if (!IsDrawable(dest) || !IsDrawable(sourceRect) || !IsSaneSize(sourceRect.Width(), sourceRect.Height()))
        return false;
    if (dest.Size() == sourceRect.Size()) {
        return BitBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), source, sourceRect.left, sourceRect.top,
                      SRCCOPY);
    }
    const Surface* surface = Surface::Of(source);
    const std::optional<WLRect> device = surface ? surface->ToDevice(sourceRect) : std::nullopt;
    const Target target(dc, dest);
    // The visible part relative to `dest`: with dest.left at 100 and pixels showing from 130 on,
    // the window starts at 30.
    const WLRect window = target.Visible().Offset(-dest.left, -dest.top);
    // Also turns away an empty window, for which Resample could not build its filters.
    if (!device || !IsSaneSize(window.Width(), window.Height()))
        return false;

    Raster pixels = surface->Read(*device);
    // A plain copy ignores alpha; the flag passes through Resample and makes Put copy rather than
    // blend. Read has made its own copy, so source and target may be the same surface.
    pixels.opaque = true;
    target.Put(Resample(pixels, dest.Size(), window), {});
    return true;
}

}  // namespace

void WLDC::Attach(HDC dc, int own) {
    // Attaching the same handle again must not delete it.
    if (m_owned && m_hDC && m_hDC != dc)
        DeleteDC(m_hDC);
    m_hDC = dc;
    m_owned = own != 0;
}

BOOL WLDC::CreateCompatibleDC(HDC reference) {
    Attach(::CreateCompatibleDC(reference), 1);
    return m_hDC != nullptr;
}

int WLDC::ClipInit(const RECT& rect) const {
    // IntersectClipRect can only narrow a clip, so the old one is removed first.
    SelectClipRgn(nullptr);
    return NarrowClip(m_hDC, rect);
}

WLRect WLDC::GetClipBox() const {
    WLRect box;
    return GetClipBox(&box) == ERROR || box.IsRectEmpty() ? WLRect() : box;
}

void WLDC::FillSolidRect(const RECT& rect, COLORREF color) const {
    corvane::Target(m_hDC, rect).Fill(color);
}

void WLDC::FrameSolidRect(const RECT& rect, COLORREF color) const {
    if (WLRect(rect).IsRectEmpty())
        return;
    // The edges are one pixel thick and lie inside the rectangle, because right and bottom are
    // exclusive.
    FillSolidRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

BOOL WLDC::StretchBlt(const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop) const {
    const WLRect to(dest);
    const WLRect from(sourceRect);
    if (rop == SRCCOPY && GetStretchBltMode(m_hDC) == HALFTONE && StretchFromSurface(m_hDC, to, source, from))
        return TRUE;
    return ::StretchBlt(m_hDC, to.left, to.top, to.Width(), to.Height(), source, from.left, from.top, from.Width(),
                        from.Height(), rop);
}

WLSize WLDC::GetTextExtentW(const wchar_t* text, int length) const {
    WLSize size;
    if (!text || !GetTextExtentPoint32W(m_hDC, text, length < 0 ? lstrlenW(text) : length, &size))
        return {};
    return size;
}

WLScopedClip::WLScopedClip(HDC dc, const RECT& rect) : m_dc(dc) {
    // GetClipRgn fills an existing region, hence the empty one. An answer other than 1 means that
    // no clip was fetched, and the region is dropped.
    if (m_previous.CreateRectRgn(0, 0, 0, 0) && GetClipRgn(dc, m_previous) != 1)
        m_previous.DeleteObject();
    NarrowClip(dc, rect);
}

}  // namespace wnd_lib
