#pragma once

#include "corvane/imgdraw.h"
#include "wskinlib/WSkinDef.h"

/// The colours and pictures of an owner-drawn list, and the painting of its backgrounds.
struct QUILLET_API WSListLook {
    enum class RowState { kBare, kNormal, kHover, kSelected, kPressed };

    struct Fill {
        COLORREF color = kNoColor;
        float alpha = -1;
    };

    static constexpr ImgMargins kDefaultImageEdge{4, 4, 4, 4};

    bool HasHoverLook() const { return hoverImage.IsNotNull() || hover.color != kNoColor; }

    /// The background and the border of the whole list.
    void PaintFrame(wnd_lib::WLDC& dc, const RECT& rect) const;
    void PaintRow(wnd_lib::WLDC& dc, const RECT& rect, RowState state) const;

    Fill background{.alpha = 0};
    bool drawBackground = true;
    COLORREF border = kNoColor;

    Fill normal;
    Fill hover;
    Fill selected;
    bool blendWithBackground = false;

    CImg hoverImage;
    CImg selectedImage;
    CImg pressedImage;
    ImgMargins imageEdge = kDefaultImageEdge;

private:
    COLORREF GetBackground() const;
    void FillRow(wnd_lib::WLDC& dc, const RECT& rect, const Fill& fill) const;
    void PaintSelectedRow(wnd_lib::WLDC& dc, const RECT& rect, const CImg& image) const;
};
