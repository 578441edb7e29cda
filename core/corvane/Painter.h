#pragma once

#include "RenditionCache.h"
#include "corvane/imgdraw.h"
#include "corvane/imgmgr.h"

namespace corvane {

/// The one road from an image to a drawing context: colour it, shape it, keep the result, and blend what shows.
class Painter {
public:
    /// Starts out stretching the whole picture over `dest`; change the members before Paint.
    Painter(const CImg& image, const RECT& dest);

    /// Takes only this part of the picture.
    void SetSource(const RECT& source);
    void SetMargins(const ImgMargins& margins);

    void Paint(HDC dc) const;
    /// The tinted picture at its own size; null when there is none.
    Rendition Colored() const;

    Coloring coloring;
    Shape shape;
    BYTE alpha = kOpaque;

private:
    bool IsPlainCopy() const;
    RenditionKey KeyFor(const Shape& keyShape) const;
    Raster Shaped(const WLRect& window) const;

    std::shared_ptr<Picture> m_picture;
    int m_frame;
    const Raster* m_pixels = nullptr;      ///< null when there is nothing to draw
    CImObT<IImgColorModifier> m_modifier;  ///< empty when the colours stay as they are
    WLRect m_dest;
};

}  // namespace corvane
