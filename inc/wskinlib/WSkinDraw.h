#pragma once

#include "corvane/img.h"
#include "wskinlib/WSkinRgn.h"

/// Paints the face of a whole window; see `IWSkin::SetBkDraw`. A drawer's setters take effect at the next paint.
///
/// The factory answers a drawer by its setter interface; a typed reference converts between the two.
class CWSkinDraw : public CImOQuery {
    IM_CLASS(CWSkinDraw, CImOQuery, "KELDRA")

    /// `forRegion` is 1 for the paint from which the window's region is cut.
    virtual void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) {}
    /// The shape that goes with this face, if any.
    virtual CImObT<CWSkinRgn> GetRgn() { return {}; }
};

/// Lets a host take part in a drawer's painting.
class IWSkinDrawCallBack : public CImOQuery {
    IM_CLASS(IWSkinDrawCallBack, CImOQuery, "BASE")

    /// Called when the drawer has painted its own part.
    virtual void OnDraw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) {}
    /// 0 leaves out the frame pieces of a theme-coloured face.
    virtual int IsDrawFrame() { return 1; }
    /// A menu sends 1 when it hands the call-back on to a sub-menu.
    virtual void OnNotify(CImObj value) {}
    virtual void OnNotifyParam(int first, int second) {}
};

/// A frame of nine pictures: corners at their own size, tiled edges and a stretched centre.
class IWSkinDrawBackImage : public IImInterface {
    IM_INTERFACE(IWSkinDrawBackImage, "KELDRA")

    virtual void SetTopImages(const char* left, const char* middle, const char* right) {}
    virtual void SetMiddleImages(const char* left, const char* center, const char* right) {}
    virtual void SetBottomImages(const char* left, const char* middle, const char* right) {}
    /// Fills the centre in place of its picture; `kNoColor` goes back to the picture.
    virtual void SetCenterColor(COLORREF color) {}
};

/// One picture, stretched as a nine-grid.
class IWSkinDrawBackImageEx : public IImInterface {
    IM_INTERFACE(IWSkinDrawBackImageEx, "KELDRA")

    /// The key colour is painted like any other: it is the window's region that cuts it away.
    virtual void SetImage(const char* path, COLORREF key) {}
    /// The borders that keep their size. Mind the order.
    virtual void SetMargins(int left, int right, int top, int bottom) {}
    /// What `CWSkinDraw::GetRgn` answers.
    virtual void SetRgn(CImObT<CWSkinRgn> region) {}
    /// Fills the centre in place of the picture's. It follows the theme exactly when the picture does.
    virtual void SetColor(COLORREF color) {}
    virtual int GetMarginLeft() { return 0; }
    virtual int GetMarginTop() { return 0; }
    virtual int GetMarginRight() { return 0; }
    virtual int GetMarginBottom() { return 0; }
    virtual void SetDrawCallBack(CImObT<IWSkinDrawCallBack> callBack) {}
    virtual CImObT<IWSkinDrawCallBack> GetDrawCallBack() { return {}; }
};

/// The theme-coloured face: a title band in the back colour, a body and a bottom bar. Without a title band it is the
/// back colour alone, inside the frame pieces.
class IWSkinDrawBackImageAlpha : public IImInterface {
    IM_INTERFACE(IWSkinDrawBackImageAlpha, "KELDRA")

    /// The frame pieces: corners keep their size and edges are stretched.
    virtual void SetLeftTopImage(const wchar_t* path) {}
    virtual void SetRightTopImage(const wchar_t* path) {}
    virtual void SetLeftBottomImage(const wchar_t* path) {}
    virtual void SetRightBottomImage(const wchar_t* path) {}
    virtual void SetLeftImage(const wchar_t* path) {}
    virtual void SetRightImage(const wchar_t* path) {}
    virtual void SetTopImage(const wchar_t* path) {}
    virtual void SetBottomImage(const wchar_t* path) {}
    /// The nine-grid, with borders of 5 pixels, from which the window's region is cut.
    virtual void SetScaleImage(const wchar_t* path) {}

    /// The share of the theme's second colour in the body and in the bottom bar; 0.95 at first.
    virtual void SetBodyWeight(float weight) {}
    virtual void SetBottomWeight(float weight) {}
    /// 40 and 10 pixels at first.
    virtual void SetTitleHeight(int height) {}
    virtual void SetBottomHeight(int height) {}
    virtual void SetDrawFrame(int draw) {}
    virtual float GetBodyWeight() { return 0; }
    virtual float GetBottomWeight() { return 0; }
    virtual int GetTitleHeight() { return 0; }
    virtual int GetBottomHeight() { return 0; }
    /// The share of the theme colour in the back colour.
    virtual void SetBackWeight(float weight) {}
    virtual float GetBackWeight() { return 1; }
    /// 0 makes the corners of that side square and leaves out its frame pieces.
    virtual void SetLeftRound(int round) {}
    virtual void SetRightRound(int round) {}

    /// Fixed colours; `kNoColor` follows the theme. The getters answer what is painted.
    virtual void SetColors(COLORREF back, COLORREF body, COLORREF bottom) {}
    virtual COLORREF GetBackColor() { return 0; }
    virtual COLORREF GetBodyColor() { return 0; }
    virtual COLORREF GetBottomColor() { return 0; }

    virtual void SetDrawCallBack(CImObT<IWSkinDrawCallBack> callBack) {}
    virtual CImObT<IWSkinDrawCallBack> GetDrawCallBack() { return {}; }
    /// An `IWSkinBackground`: the window kind lies under the whole face, the others in the title band.
    virtual void SetSkinBg(CImObj background) {}
    virtual CImObj GetSkinBg() { return {}; }
};
