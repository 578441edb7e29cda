#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

#include "corvane/wldc.h"
#include "tavlon/imobj.h"

namespace corvane {
class Picture;
class Painter;
}  // namespace corvane

/// A colour as 0xAARRGGBB, not premultiplied.
using ImgArgb = std::uint32_t;

constexpr ImgArgb ColorToImgArgb(COLORREF color, BYTE alpha = 255) {
    return ImgArgb{alpha} << 24 | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
constexpr COLORREF ImgArgbToColor(ImgArgb argb) {
    return ColorToImgArgb(argb, 0);
}

/// Why a picture could not be opened.
enum CORVANE_ERR : int {
    CORVANE_OK = 0,
    CORVANE_ERR_NOT_FOUND = -1,  ///< the file is missing or cannot be read
    CORVANE_ERR_BAD_FILE = -2,   ///< it is damaged, or no PNG, BMP, JPEG, ICO or GIF
    CORVANE_ERR_TOO_LARGE = -3,
};

/// A picture value. Copies share the pixels, and so do all images loaded from one path; each has its own frame.
///
/// Every drawing operation honours the picture's per-pixel alpha unless it says otherwise, ignores the context's
/// stretch mode, and draws nothing for an empty image. Scaled and tinted results are cached.
class CORVANE_API CImg {
public:
    /// Loads a file; a relative path starts at the resource directory. Answers 0 and leaves the image empty when that
    /// fails or the path is null or empty. A picture larger than a positive `width` and `height` is shrunk to fit
    /// them, and an icon file gives its best image for them. `fallbackPath` is tried when `path` does not load.
    /// Which pictures follow the theme colour is told at `ImgLoadMode`.
    int SetW(const wchar_t* path, int width = 0, int height = 0, const wchar_t* fallbackPath = nullptr);
    int Set(const char* path, int width = 0, int height = 0, const char* fallbackPath = nullptr);
    /// Takes the pixels of a bitmap, and with `callerKeeps` 0 the bitmap too. The picture is opaque unless the bitmap
    /// is a 32-bit DIB section with premultiplied alpha.
    int Set(HBITMAP bitmap, int callerKeeps);
    void Set(const CImg& other) { *this = other; }
    /// Copies `width` × `height` pixels, top row first.
    int SetPixels(int width, int height, std::span<const ImgArgb> pixels);
    void Clear() { *this = CImg(); }

    /// Holds no picture. One that is still loading counts as held.
    int IsNull() const { return m_picture == nullptr; }
    int IsNotNull() const { return !IsNull(); }
    /// The file is still waiting behind a `CAsyncLoadOnShowLock`; until then the picture is 0 × 0.
    int IsLoading() const;
    /// Has pixels to draw: not empty, not loading, and not a file that turned out bad after waiting.
    int IsUsable() const { return GetWidth() > 0; }
    /// The outcome of the last load, also when it left the image empty.
    CORVANE_ERR GetOpenErr() const;
    /// The path that the picture was loaded from; never null.
    const wchar_t* GetFileNameW() const;

    int GetWidth() const { return GetSize().cx; }
    int GetHeight() const { return GetSize().cy; }
    wnd_lib::WLSize GetSize() const;

    /// 1 for a still picture, 0 without one.
    int GetGifFrameCount() const;
    int GetCurFrame() const { return m_frame; }
    /// A frame that the picture does not have is ignored.
    void SetCurFrame(int frame);

    /// At its own size.
    void Draw(HDC dc, int x, int y) const { Draw(dc, x, y, GetWidth(), GetHeight()); }
    void Draw(HDC dc, int x, int y, int width, int height) const {
        Draw(dc, wnd_lib::WLRect::FromSize(x, y, width, height));
    }
    /// Stretches the picture, or its part `source`, over `dest`.
    void Draw(HDC dc, const RECT& dest) const;
    void Draw(HDC dc, const RECT& dest, const RECT& source) const;
    /// Draws unstretched the part that starts at (`sourceX`, `sourceY`) and is as large as `dest`.
    void DrawPart(HDC dc, const RECT& dest, int sourceX, int sourceY) const;
    /// Copies every pixel as opaque.
    void StretchBlt(HDC dc, const RECT& dest) const;
    /// Leaves out the pixels whose untinted colour is `key`; `kNoColor` leaves out none.
    void TransparentBlt(HDC dc, const RECT& dest, COLORREF key) const;
    /// Draws with a constant opacity on top of the picture's own.
    void AlphaBlend(HDC dc, const RECT& dest, BYTE alpha) const;
    /// Draws what falls inside the ellipse inscribed in `dest`, with a smooth edge.
    void FillEllipse(HDC dc, const RECT& dest) const;

    /// The picture as it would be drawn, in a premultiplied 32-bit bitmap that the caller deletes; null when empty.
    HBITMAP CopyHBitmap() const;
    /// The image as an `IImgObj`, the form in which scripts pass it; an empty value when it is empty.
    CImObj ToObj() const;

    /// Tints the picture, for all who share it, by this `IImgColorModifier` in place of the global one that it
    /// follows. An empty value goes back to that.
    void SetColorModifier(const CImObj& modifier) const;
    /// What SetColorModifier stored.
    CImObj GetColorModifier() const;
    /// A colour tinted as this picture is, for a fill that continues it. `kNoColor` stays as it is.
    COLORREF ModifyColor(COLORREF color) const;

private:
    friend class corvane::Painter;
    friend class CImg2;

    int Hold(std::shared_ptr<corvane::Picture> picture);

    std::shared_ptr<corvane::Picture> m_picture;
    int m_frame = 0;
    CORVANE_ERR m_openErr = CORVANE_OK;
};

/// How far an animation has come.
struct CAnimateState {
    unsigned elapsed = 0;  ///< milliseconds for which the frame has been showing
    int curFrame = 0;
};

/// An image with an animation clock, which runs on `g_imTime`.
class CORVANE_API CImg2 : public CImg {
public:
    CImg2() = default;
    /// The animation starts out stopped.
    CImg2(const CImg& image) : CImg(image) {}

    void Clear() { *this = CImg2(); }

    /// Runs the clock; the current frame gets its whole delay.
    void StartAnimate();
    void StopAnimate();
    /// Holds the clock, or with 0 lets it go on from where it was.
    void PauseAnimate(int pause);
    /// Moves on to the frame that is due, round and round, and answers whether that is another one.
    int Advance();

    CAnimateState GetAnimateState() const;
    void SetAnimateState(const CAnimateState& state);

private:
    unsigned Elapsed() const;
    void SetClock(bool running, unsigned elapsed);

    bool m_running = false;
    unsigned m_elapsed = 0;  ///< of the current frame, at `m_tick`
    DWORD m_tick = 0;
};

/// An image as an object of the object model; see CImg::ToObj.
class CORVANE_API IImgObj : public CImOQuery {
    IM_CLASS(IImgObj, CImOQuery, "CORVANE")

    virtual CImg GetImg() const { return {}; }
};
