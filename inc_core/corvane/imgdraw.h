#pragma once

#include "corvane/img.h"

/// The borders of a nine-grid that keep their size, in pixels. Mind the order.
///
/// Borders too wide for the picture or for the target shrink in proportion; negative ones count as 0.
struct ImgMargins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend constexpr bool operator==(const ImgMargins&, const ImgMargins&) = default;
};

/// Stretches a picture over a rectangle. Drawers are small values: make one where it is needed.
class CORVANE_API CImgDraw {
public:
    CImgDraw() = default;
    explicit CImgDraw(const CImg& image) : m_image(image) {}

    void SetImage(const CImg& image) { m_image = image; }
    const CImg& GetImage() const { return m_image; }

    /// Draws nothing without a picture.
    void Draw(HDC dc, const RECT& rect) const;

protected:
    CImg m_image;
    ImgMargins m_margins;
    COLORREF m_transColor = kNoColor;
    COLORREF m_bkColor = kNoColor;
    bool m_colorReplacesCenter = false;
    BYTE m_alpha = 255;
};

/// Stretches a picture and leaves out its key colour, which is magenta until another is set.
class CImgDrawTransColor : public CImgDraw {
public:
    explicit CImgDrawTransColor(const CImg& image = {}, COLORREF key = kMagentaKey) : CImgDraw(image) {
        SetTransColor(key);
    }

    /// `kNoColor` draws every pixel.
    void SetTransColor(COLORREF key) { m_transColor = key; }
};

/// Three parts side by side: the two ends keep their widths and the middle is stretched.
class CImgDrawH3 : public CImgDraw {
public:
    using CImgDraw::CImgDraw;

    void SetParam(int first, int last) { m_margins = {.left = first, .right = last}; }
};

/// Three parts one above the other.
class CImgDrawV3 : public CImgDraw {
public:
    using CImgDraw::CImgDraw;

    void SetParam(int first, int last) { m_margins = {.top = first, .bottom = last}; }
};

/// The nine-grid: corners keep their size, edges stretch along their length and the centre both ways.
class CImgDrawScale : public CImgDraw {
public:
    explicit CImgDrawScale(const CImg& image = {}, const ImgMargins& margins = {}, COLORREF key = kNoColor)
        : CImgDraw(image) {
        SetParam(margins);
        SetTransColor(key);
    }

    void SetParam(const ImgMargins& margins) { m_margins = margins; }
    /// `kNoColor` draws every pixel.
    void SetTransColor(COLORREF key) { m_transColor = key; }
    /// A colour for the centre cell, or `kNoColor`. It lies under the picture's centre, or takes its place.
    void SetBkColor(COLORREF color, bool replacesCenter = false) {
        m_bkColor = color;
        m_colorReplacesCenter = replacesCenter;
    }
};

/// The nine-grid with a constant opacity.
class CImgDrawScaleA : public CImgDrawScale {
public:
    using CImgDrawScale::CImgDrawScale;

    /// 0 is invisible, 255 opaque; values outside are clamped.
    void SetAlpha(int alpha) { m_alpha = static_cast<BYTE>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha)); }
};

/// Repeats a strip from the left of `rect` to its right; the strip is stretched to the rectangle's height.
CORVANE_API void CImgDraw_DrawH(HDC dc, const CImg& strip, const RECT& rect, COLORREF key = kNoColor);
/// Repeats a strip from the top of `rect` to its bottom; the strip is stretched to the rectangle's width.
CORVANE_API void CImgDraw_DrawV(HDC dc, const CImg& strip, const RECT& rect, COLORREF key = kNoColor);
