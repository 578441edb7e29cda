#pragma once

#include "corvane/img.h"
#include "corvane/wldc.h"
#include "tavlon/imobj.h"

/// A drawing context as an object of the object model.
class CORVANE_API IImDC : public CImOQuery {
    IM_CLASS(IImDC, CImOQuery, "CORVANE")

    /// Null in the null object.
    virtual HDC GetDC() const { return nullptr; }

    void FillSolidRect(int x, int y, int width, int height, COLORREF color) const {
        wnd_lib::WLDC(GetDC()).FillSolidRect(x, y, width, height, color);
    }
    int SetStretchBltMode(int mode) const { return wnd_lib::WLDC(GetDC()).SetStretchBltMode(mode); }
    BOOL SetViewportOrg(int x, int y, POINT* previous = nullptr) const {
        return wnd_lib::WLDC(GetDC()).SetViewportOrg(x, y, previous);
    }
    /// The null object answers 1 and the rectangle 0, 0, 1, 1.
    int GetClipBox(RECT* box) const;
};

namespace wnd_lib {

/// A 32-bit memory surface with premultiplied alpha, fit for UpdateLayeredWindow.
///
/// Paint into these where there is a choice: pictures and solid fills go straight into their pixels.
class CORVANE_API IImBmpDC : public IImDC {
    IM_CLASS(IImBmpDC, IImDC, "CORVANE")

    virtual int GetWidth() const { return 0; }
    virtual int GetHeight() const { return 0; }
    /// Width × height pixels as 0xAARRGGBB, top row first, with all drawing so far in them.
    virtual std::span<std::uint32_t> GetPixels() const { return {}; }
};

/// A font shared by all who ask for the same description.
class CORVANE_API _WLResFont : public CImOQuery {
    IM_CLASS(_WLResFont, CImOQuery, "CORVANE")

    int IsValid() const { return m_font.m_hObject != nullptr; }
    /// Never null; the null object's holds no handle.
    WLFont* GetFont() { return &m_font; }

private:
    WLFont m_font;
};

/// The shared drawing resources of the user-interface thread.
class CORVANE_API WLGlobal {
public:
    /// Lends a surface of at least that size until the last reference to it goes; any number may be out at once.
    /// Its context is as new, its pixels are whatever the last borrower left. Empty on failure.
    CImObT<IImBmpDC> GetMemBmpDC(int width, int height) const;
    /// A surface of exactly that size for the caller alone, all transparent black. Empty on failure.
    CImObT<IImBmpDC> NewBmpDC(int width, int height) const;

    /// `size` is the character height in pixels. Empty on failure.
    CImObT<_WLResFont> GetResFont(const wchar_t* face, long size, long weight, int italic = 0, int underline = 0,
                                  int strikeOut = 0) const;
    /// A font made from the whole of `description`, such as a host's font read back with `GetObjectW`. Empty on
    /// failure.
    CImObT<_WLResFont> GetResFont(const LOGFONTW& description) const;
    /// The shared font whose handle is `font`; empty when `font` is none that `GetResFont` made and still keeps. A
    /// reference keeps the font from being dropped when the cache is full.
    CImObT<_WLResFont> FindResFont(HGDIOBJ font) const;
    /// Whether `font` is one that `GetResFont` made and still keeps.
    bool IsResFont(HGDIOBJ font) const;

    /// Frees all that the library keeps only for speed: idle surfaces, unused fonts and skin pictures, scaled and
    /// tinted pictures.
    void ReleaseCaches() const;
};

CORVANE_API const WLGlobal* QO_GetGlobal();

}  // namespace wnd_lib

/// Makes drawing-context objects. Each operation answers an empty reference on failure.
class CORVANE_API CImDCLib {
public:
    /// Names a context that the caller keeps.
    CImObT<IImDC> FromHDC(HDC dc) const;
    /// Holds the context of a window's client area.
    CImObT<IImDC> FromWnd(HWND wnd) const;
    /// A surface to paint a picture on; it is an `IImBmpDC` too.
    CImObT<IImDC> CreateBmpDC(int width, int height) const;
    /// Copies what a surface shows into an opaque, untinted image; anything else empties the image and answers 0.
    int BmpDCToImg(const CImObj& surface, CImg& image) const;
};

extern CORVANE_API const CImDCLib* const g_dcLib;
