#pragma once

#include "corvane/img.h"
#include "wskinlib/IWSkinCtrlDraw.h"

// The interfaces of the controls that only show something. No setter here repaints, and `kNoColor` paints nothing.

/// The borders of a drawer's picture that keep their size when it is stretched.
class IWSkinScale : public IWSkinCtrlBase {
    IM_NULL(IWSkinScale)

    virtual void SetScaleParam(int left, int right, int top, int bottom) {}
};

/// The look of a static that has a picture drawer: a colour, a nine-grid picture, a border, and the caption on top.
class IWSkinStatic : public IWSkinCtrlBase {
    IM_NULL(IWSkinStatic)

    enum BorderSide : int { kLeftSide = 1, kTopSide = 2, kRightSide = 4, kBottomSide = 8, kAllSides = 15 };

    /// `key` is the colour that is left out of the picture. Answers 0 when the file does not load; an empty path
    /// removes the picture.
    virtual int SetBkImageW(const wchar_t* path, COLORREF key = kNoColor) { return 0; }
    /// The key colour stays as it is.
    virtual int SetBkImage(const CImg& image, COLORREF ignored = kNoColor) { return 0; }
    virtual CImg GetBkImage() { return {}; }
    /// The picture that takes the other's place while the theme is light.
    virtual int SetLightBkImageW(const wchar_t* path) { return 0; }
    virtual int SetLightBkImage(const CImg& image) { return 0; }
    virtual CImg GetLightBkImage() { return {}; }

    virtual void SetBkColor(COLORREF color) {}
    virtual COLORREF GetBkColor() { return kNoColor; }
    virtual void SetBoderColor(COLORREF color) {}
    virtual COLORREF GetBoderColor() { return kNoColor; }
    /// A drawer that does all the painting in this one's place.
    virtual void SetDelegateDraw(CImObT<IWSkinCtrlDraw> draw) {}
    virtual CImObT<IWSkinCtrlDraw> GetDelegateDraw() { return {}; }

    /// From 0 to below 1, in a window with a background drawer: the share of the colour in a blend with the theme's.
    virtual void SetBkAlpha(float alpha) {}
    virtual float GetBkAlpha() { return 1; }
    virtual void SetBorderAlpha(float alpha) {}
    virtual float GetBorderAlpha() { return 1; }
    /// `BorderSide` bits.
    virtual void SetBorderSides(int sides) {}
    virtual int GetBorderSides() { return kAllSides; }
    /// An `IWSkinDrawBackImageAlpha`. It paints nothing: it makes the background blend in any window.
    virtual void SetBkDraw(CImObj draw) {}
    /// Whether the colours are tinted like the pictures.
    virtual void SetModifyColor(int on) {}
    virtual int GetModifyColor() { return 0; }
    /// Cuts the picture to an ellipse. Set it before loading, so that a portrait keeps its colours.
    virtual void SetEllipse(int on) {}
    virtual int GetEllipse() { return 0; }
    /// Passes the background alpha through the control's `Calcalpha`.
    virtual void ModifyAlpha(CWSCtrl ctrl) {}
    /// The control whose real background takes the theme colour's place in the blend.
    virtual void SetRefCtrl(CWSCtrl ctrl) {}
    /// Puts an animated picture back to its first frame.
    virtual void RewindBkImage() {}
};

/// The look of a static that has a colour drawer: a fill, a one-pixel frame, and the caption on top.
class IWSkinStaticColor : public IWSkinCtrlBase {
    IM_NULL(IWSkinStaticColor)

    virtual void SetBkColor(COLORREF color) {}
    virtual COLORREF GetBkColor() { return kNoColor; }
    virtual void SetBoderColor(COLORREF color) {}
    virtual COLORREF GetBoderColor() { return kNoColor; }
    /// Whether the colours are tinted like the pictures.
    virtual void SetModifyColor(int on) {}
    virtual int GetModifyColor() { return 0; }
};

/// A horizontal separator.
class IWSkinSpacing : public IWSkinCtrlBase {
    IM_NULL(IWSkinSpacing)

    /// The last 115 pixels of the picture keep their width. Answers 0 when the file does not load; an empty path
    /// removes the picture.
    virtual int SetImage(const char* path) { return 0; }
};

/// A picture at the top left of its control, shrunk in proportion when it does not fit, and an overlay on top.
class IWSkinIconStatic : public IWSkinCtrlBase {
    IM_NULL(IWSkinIconStatic)

    /// Each of these two removes the overlay. With `callerKeeps` 0 the bitmap is taken over.
    virtual int SetBitmap(HBITMAP bitmap, int callerKeeps) { return 0; }
    /// The picture keeps its colours; a positive `size` bounds it. Answers 0 when the file does not load.
    virtual int LoadIcon(const wchar_t* path, int size) { return 0; }
    /// A null pointer removes that picture. With `stretch` the icon fills the control, as the overlay always does.
    virtual void SetImages(const CImg* icon, const CImg* overlay, int alpha, int stretch) {}
    /// The opacity of the overlay, clamped to 0 to 255.
    virtual void SetAlpha(int alpha) {}
    /// The picture to show when that of `LoadIcon` turns out unusable.
    virtual void SetDefaultIconW(const wchar_t* path) {}
};

/// A picture, usually an animated one, stretched over its control. A `play` flag counts only when it is 1.
class IWSkinGif : public IWSkinCtrlBase {
    IM_NULL(IWSkinGif)

    /// 1, as at first, lays a frame over its background at the picture's own size and stretches the result.
    virtual void SetMemDCDraw(int on) {}
    virtual int GetMemDCDraw() { return 0; }
    /// The GDI mode of that stretching; `HALFTONE` at first.
    virtual void SetStretchBltMode(int mode) {}

    /// A picture that is still loading is asked every `pollMs`, and the listener hears when it has arrived.
    virtual void SetImage(const CImg& image, int play, int pollMs) {}
    /// Answers whether the file loaded.
    virtual int SetImageW(const wchar_t* path, int play) { return 0; }
    virtual CImg GetImage() { return {}; }
    virtual void SetAnimateState(const CAnimateState& state) {}
    virtual void GetAnimateState(CAnimateState& state) {}
    virtual void Clear() {}
    virtual int IsEmpty() { return 0; }
    virtual int GetWidth() { return 0; }
    virtual int GetHeight() { return 0; }
    virtual COLORREF GetBkColor() { return kNoColor; }
    virtual void SetBkColor(COLORREF color) {}

    /// 0 stops and goes back to the first frame.
    virtual void Play(int play) {}
    virtual int IsPlaying() { return 0; }
    /// Whether a picture that turned out damaged is shown as a sign.
    virtual void SetDrawOpenErr(int on) {}
    virtual int GetDrawOpenErr() { return 0; }
    /// Ignores the picture's transparency.
    virtual void SetOpaque(int on) {}
    virtual int GetOpaque() { return 0; }
    /// The share of the background colour in a blend with the theme colour.
    virtual void SetBkAlpha(float alpha) {}
    virtual float GetBkAlpha() { return 1; }
    /// Cuts the picture to an ellipse. Set it before loading, so that a portrait keeps its colours.
    virtual void SetEllipse(int on) {}
    virtual int GetEllipse() { return 0; }

    /// Holds the current frame, or with 0 plays on. Answers 0 when the picture is no animation.
    virtual int Pause(int pause) { return 0; }
    /// Each pauses, and goes round at the ends.
    virtual void NextFrame() {}
    virtual void PrevFrame() {}
    virtual int GetCurFrame() { return 0; }
};

/// A static that lines its children up from left to right, whenever it is asked to.
class IWSCtrlGroup : public IWSkinCtrlBase {
    IM_NULL(IWSCtrlGroup)

    virtual void ArrangeCtrls() {}
    /// The gap between neighbours, from the next arranging on.
    virtual void SetCtrlSpace(int space) {}
    /// `IWSkinCtrl::ChangeChildIndex`, then `ArrangeCtrls`.
    virtual void ChangeCtrlIndex(CWSCtrl child, int index) {}
};
