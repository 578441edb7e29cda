#pragma once

#include "corvane/img.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"

// What the buttons and their drawers share when they paint.

constexpr bool IsBtnState(IWSkinBtn::WLSTATE state) {
    return state >= IWSkinBtn::STATE_NORMAL && state <= IWSkinBtn::STATE_DISABLED;
}

/// Empty when the file does not load.
inline CImg LoadImg(const wchar_t* path) {
    CImg image;
    image.SetW(path);
    return image;
}

/// The picture at its own size, starting at `left` and halfway down `rect`.
inline wnd_lib::WLRect PlaceAt(int left, const CImg& image, const wnd_lib::WLRect& rect) {
    const wnd_lib::WLSize size = image.GetSize();
    return wnd_lib::WLRect::FromSize(left, rect.top + (rect.Height() - size.cy) / 2, size.cx, size.cy);
}

inline wnd_lib::WLRect PlaceCentered(const CImg& image, const wnd_lib::WLRect& rect) {
    return PlaceAt(rect.left + (rect.Width() - image.GetWidth()) / 2, image, rect);
}

inline wnd_lib::WLSize MeasureCaption(IWSkinText& caption) {
    wnd_lib::WLSize size;
    caption.CalcTextSizeW(caption.GetTextW()->GetStr(), &size);
    return size;
}

/// The colour as the theme makes it for this caption.
inline COLORREF AdjustForTheme(IWSkinText& caption, COLORREF color) {
    return g_skinRes->AdjustTextColor(color, caption.GetColorAdjust(), caption.GetColorAdjustFactor());
}

/// Any text, in the caption's font and format and without extra spacing.
inline void DrawLikeCaption(wnd_lib::WLDC& dc, IWSkinText& caption, RECT rect, COLORREF color, const wchar_t* text) {
    g_skinLib->DrawTextGDI(dc, &rect, *caption.GetFont(), color, text, caption.GetFormat(), -1);
}
