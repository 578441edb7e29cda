#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/img.h"
#include "corvane/surface.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);

/// A 32-bit bitmap to paint on and look at. It is a `WLDC`, and so converts to an HDC too.
class Canvas : public wnd_lib::WLDC {
public:
    /// A `background` of `kNoColor` leaves it transparent, like the surface of a layered window.
    Canvas(int width, int height, COLORREF background = kWhite);
    /// Shows `image` at its own size.
    explicit Canvas(const CImg& image, COLORREF background = kWhite);

    wnd_lib::WLRect Rect() const { return {0, 0, m_surface->GetWidth(), m_surface->GetHeight()}; }
    /// These read the bitmap whatever the clipping and viewport are. Outside it a pixel is `kNoColor`.
    COLORREF Pixel(int x, int y) const;
    COLORREF Pixel(POINT point) const { return Pixel(point.x, point.y); }
    int Alpha(int x, int y) const;
    /// How many pixels of `area`, or of the whole canvas, have that colour.
    int Count(COLORREF color, const RECT& area) const;
    int Count(COLORREF color) const { return Count(color, Rect()); }
    /// The smallest rectangle around all pixels of that colour; all zeroes when there is none.
    wnd_lib::WLRect BoundsOf(COLORREF color) const { return Bounds(color, true); }
    /// The same around all pixels of any other colour than `paper`.
    wnd_lib::WLRect InkBounds(COLORREF paper = kWhite) const { return Bounds(paper, false); }

private:
    wnd_lib::WLRect Bounds(COLORREF color, bool matching) const;

    CImObT<wnd_lib::IImBmpDC> m_surface;
};

/// The pixels of a picture that a test makes up, top row first.
struct TestPixels {
    int width = 0;
    int height = 0;
    std::vector<ImgArgb> argb;

    static TestPixels Solid(int width, int height, COLORREF color, BYTE alpha = 255);
    /// Bands of equal width from left to right, or of equal height from top to bottom.
    static TestPixels Columns(int width, int height, std::initializer_list<COLORREF> colors);
    static TestPixels Rows(int width, int height, std::initializer_list<COLORREF> colors);
    /// A border `thickness` wide around a centre: shows what a nine-grid does.
    static TestPixels Framed(int width, int height, int thickness, COLORREF border, COLORREF center);

    TestPixels& Fill(const RECT& area, COLORREF color, BYTE alpha = 255);
    CImg ToImg() const;
};

inline CImg SolidImg(int width, int height, COLORREF color, BYTE alpha = 255) {
    return TestPixels::Solid(width, height, color, alpha).ToImg();
}

/// One frame of an animated GIF: a rectangle of one colour.
struct GifFrame {
    enum Disposal { kKeep = 1, kClear = 2, kRestore = 3 };

    COLORREF color = kBlack;
    int delayMs = 100;
    wnd_lib::WLRect area = {};  ///< empty for the whole picture
    Disposal disposal = kKeep;
};

std::string EncodePng(const TestPixels& pixels);
std::string EncodeGif(int width, int height, const std::vector<GifFrame>& frames);

/// A temporary picture file, deleted with this object. It converts to its path.
///
/// The path is absolute, so the picture keeps its colours under any theme unless it is loaded as `kImgLoadThemed`.
class PictureFile {
public:
    /// A PNG.
    explicit PictureFile(const TestPixels& pixels) : PictureFile(EncodePng(pixels)) {}
    PictureFile(int width, int height, COLORREF color) : PictureFile(TestPixels::Solid(width, height, color)) {}
    /// An animated GIF.
    static PictureFile Gif(int width, int height, const std::vector<GifFrame>& frames) {
        return PictureFile(EncodeGif(width, height, frames));
    }
    /// Any bytes at all.
    explicit PictureFile(std::string_view bytes);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    ~PictureFile();

    const wchar_t* Path() const { return m_path.c_str(); }
    const char* NarrowPath() const { return m_narrowPath.c_str(); }
    operator const wchar_t*() const { return Path(); }
    CImg Load() const;

private:
    std::wstring m_path;
    std::string m_narrowPath;
};
