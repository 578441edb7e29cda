#pragma once

#include <windows.h>

#include <utility>

#include "corvane/api.h"
#include "tavlon/wlgeometry.h"

/// The colour -1: no colour, no colour key.
inline constexpr COLORREF kNoColor = 0xFFFFFFFF;
/// The colour key of the stock pictures.
inline constexpr COLORREF kMagentaKey = RGB(255, 0, 255);

namespace wnd_lib {

/// Owns one GDI object and deletes it at its end. Each Create operation replaces the object held before.
template <class Handle>
class WLGdiObject {
public:
    WLGdiObject() = default;
    explicit WLGdiObject(Handle handle) : m_hObject(handle) {}
    WLGdiObject(WLGdiObject&& other) noexcept : m_hObject(other.Detach()) {}
    WLGdiObject& operator=(WLGdiObject&& other) noexcept {
        Attach(other.Detach());
        return *this;
    }
    ~WLGdiObject() { DeleteObject(); }

    operator Handle() const { return m_hObject; }

    /// Takes `handle` over and answers whether it is one.
    BOOL Attach(Handle handle) {
        if (m_hObject && m_hObject != handle)
            ::DeleteObject(m_hObject);
        m_hObject = handle;
        return handle != nullptr;
    }
    /// Gives the object up, for example a region to SetWindowRgn.
    Handle Detach() { return std::exchange(m_hObject, nullptr); }
    void DeleteObject() { Attach(nullptr); }

    Handle m_hObject = nullptr;
};

class WLPen : public WLGdiObject<HPEN> {
public:
    using WLGdiObject::WLGdiObject;
    WLPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
};

class WLBrush : public WLGdiObject<HBRUSH> {
public:
    using WLGdiObject::WLGdiObject;
    explicit WLBrush(COLORREF color) { CreateSolidBrush(color); }

    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
};

class WLBitmap : public WLGdiObject<HBITMAP> {
public:
    using WLGdiObject::WLGdiObject;

    /// A bitmap in the format of `dc`.
    BOOL CreateVirtualCompatibleBitmap(HDC dc, int width, int height) {
        return Attach(::CreateCompatibleBitmap(dc, width, height));
    }
};

class WLRgn : public WLGdiObject<HRGN> {
public:
    using WLGdiObject::WLGdiObject;

    BOOL CreateRectRgn(int left, int top, int right, int bottom) {
        return Attach(::CreateRectRgn(left, top, right, bottom));
    }
    /// Makes this region, which must exist, the combination of the two; answers its complexity.
    int CombineRgn(HRGN first, HRGN second, int mode) const { return ::CombineRgn(m_hObject, first, second, mode); }
};

class WLFont : public WLGdiObject<HFONT> {
public:
    using WLGdiObject::WLGdiObject;

    /// Answers 0 without a font.
    int GetLogFont(LOGFONTW* logFont) const { return ::GetObjectW(m_hObject, sizeof(*logFont), logFont); }
};

/// A drawing context with the GDI calls that apply to it. Without a context every operation fails harmlessly.
class CORVANE_API WLDC {
public:
    WLDC() = default;
    /// With `own` 0 the caller keeps the context; otherwise it is deleted with this object.
    explicit WLDC(HDC dc, int own = 0) : m_hDC(dc), m_owned(own != 0) {}
    WLDC(const WLDC&) = delete;
    WLDC& operator=(const WLDC&) = delete;
    ~WLDC() { Attach(nullptr); }

    operator HDC() const { return m_hDC; }

    void Attach(HDC dc, int own = 0);
    HDC Detach() { return std::exchange(m_hDC, nullptr); }
    /// Becomes a memory context of its own; a null `reference` stands for the screen.
    BOOL CreateCompatibleDC(HDC reference);

    /// Replaces the clipping by a rectangle in logical coordinates. An empty one lets nothing through.
    int ClipInit(const RECT& rect) const;
    int SelectClipRgn(HRGN region) const { return ::SelectClipRgn(m_hDC, region); }
    int GetClipBox(RECT* box) const { return ::GetClipBox(m_hDC, box); }
    /// All zeroes when nothing shows.
    WLRect GetClipBox() const;
    BOOL SetViewportOrg(int x, int y, POINT* previous = nullptr) const {
        return ::SetViewportOrgEx(m_hDC, x, y, previous);
    }

    // Each answers the previous object or setting.
    HGDIOBJ SelectObject(HGDIOBJ object) const { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectObject(const WLFont* font) const { return font ? SelectObject(font->m_hObject) : nullptr; }
    int SetStretchBltMode(int mode) const { return ::SetStretchBltMode(m_hDC, mode); }
    int SetROP2(int mode) const { return ::SetROP2(m_hDC, mode); }
    int SetBkMode(int mode) const { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetTextColor(COLORREF color) const { return ::SetTextColor(m_hDC, color); }
    int SetTextCharacterExtra(int extra) const { return ::SetTextCharacterExtra(m_hDC, extra); }
    int GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hDC); }

    /// Changes no setting of the context. On this library's surfaces the pixels become opaque.
    void FillSolidRect(const RECT& rect, COLORREF color) const;
    void FillSolidRect(int x, int y, int width, int height, COLORREF color) const {
        FillSolidRect(WLRect::FromSize(x, y, width, height), color);
    }
    /// A one-pixel frame just inside the rectangle, with no brush to make.
    void FrameSolidRect(const RECT& rect, COLORREF color) const;
    int FillRect(const RECT& rect, HBRUSH brush) const { return ::FillRect(m_hDC, &rect, brush); }
    int FrameRect(const RECT& rect, HBRUSH brush) const { return ::FrameRect(m_hDC, &rect, brush); }
    BOOL Rectangle(const RECT& rect) const { return ::Rectangle(m_hDC, rect.left, rect.top, rect.right, rect.bottom); }
    BOOL RoundRect(const RECT& rect, int cornerWidth, int cornerHeight) const {
        return ::RoundRect(m_hDC, rect.left, rect.top, rect.right, rect.bottom, cornerWidth, cornerHeight);
    }
    BOOL MoveTo(int x, int y) const { return ::MoveToEx(m_hDC, x, y, nullptr); }
    BOOL LineTo(int x, int y) const { return ::LineTo(m_hDC, x, y); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    BOOL BitBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop = SRCCOPY) const {
        return ::BitBlt(m_hDC, x, y, width, height, source, sourceX, sourceY, rop);
    }
    /// Use this rather than GDI's: a HALFTONE copy out of one of this library's surfaces is many times quicker.
    BOOL StretchBlt(const RECT& dest, HDC source, const RECT& sourceRect, DWORD rop = SRCCOPY) const;

    /// A `length` of -1 takes the text up to its terminating zero.
    int DrawTextW(const wchar_t* text, int length, RECT* rect, UINT format) const {
        return ::DrawTextW(m_hDC, text, length, rect, format);
    }
    WLSize GetTextExtentW(const wchar_t* text, int length = -1) const;

    HDC m_hDC = nullptr;

private:
    bool m_owned = false;
};

/// The context of a window's client area, or of the screen for a null window, given back at the end of the scope.
class WLClientDC : public WLDC {
public:
    explicit WLClientDC(HWND wnd) : WLDC(::GetDC(wnd)), m_wnd(wnd) {}
    ~WLClientDC() {
        if (m_hDC)
            ::ReleaseDC(m_wnd, m_hDC);
    }

private:
    HWND m_wnd;
};

/// Keeps a pen, brush, font or bitmap selected for the length of a scope. A null object selects nothing.
class WLScopedSelect {
public:
    WLScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    WLScopedSelect(HDC dc, const WLFont* font) : WLScopedSelect(dc, HGDIOBJ{font ? font->m_hObject : nullptr}) {}
    /// Selects nothing now, and puts `previous` back at the end of the scope; a null `previous` puts nothing back.
    static WLScopedSelect Restoring(HDC dc, HGDIOBJ previous) { return {dc, previous, Restore{}}; }
    WLScopedSelect(const WLScopedSelect&) = delete;
    WLScopedSelect& operator=(const WLScopedSelect&) = delete;
    ~WLScopedSelect() {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    struct Restore {};
    WLScopedSelect(HDC dc, HGDIOBJ previous, Restore) : m_dc(dc), m_previous(previous) {}

    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Sets the viewport origin for the length of a scope.
class WLScopedViewport {
public:
    WLScopedViewport(HDC dc, int x, int y) : m_dc(dc) { ::SetViewportOrgEx(dc, x, y, &m_previous); }
    WLScopedViewport(const WLScopedViewport&) = delete;
    WLScopedViewport& operator=(const WLScopedViewport&) = delete;
    ~WLScopedViewport() { ::SetViewportOrgEx(m_dc, m_previous.x, m_previous.y, nullptr); }

private:
    HDC m_dc;
    WLPoint m_previous;
};

/// Narrows the clipping to a rectangle in logical coordinates for the length of a scope.
class CORVANE_API WLScopedClip {
public:
    WLScopedClip(HDC dc, const RECT& rect);
    WLScopedClip(const WLScopedClip&) = delete;
    WLScopedClip& operator=(const WLScopedClip&) = delete;
    ~WLScopedClip() { ::SelectClipRgn(m_dc, m_previous); }

private:
    HDC m_dc;
    WLRgn m_previous;
};

/// Puts every setting of a context back at the end of a scope: objects, colours, modes, clipping and viewport.
class WLScopedState {
public:
    explicit WLScopedState(HDC dc) : m_dc(dc), m_level(::SaveDC(dc)) {}
    WLScopedState(const WLScopedState&) = delete;
    WLScopedState& operator=(const WLScopedState&) = delete;
    ~WLScopedState() {
        if (m_level)
            ::RestoreDC(m_dc, m_level);
    }

private:
    HDC m_dc;
    int m_level;
};

}  // namespace wnd_lib
