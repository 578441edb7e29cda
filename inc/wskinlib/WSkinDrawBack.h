#pragma once

#include "corvane/imgdraw.h"
#include "wskinlib/WSkinBackground.h"
#include "wskinlib/WSkinDraw.h"

// The drawers of windows. Their setter interfaces in WSkinDraw.h tell what each one paints.

class QUILLET_API CWSkinDrawBackImage : public CWSkinDraw, public IWSkinDrawBackImage {
    IM_CLASS(CWSkinDrawBackImage, CWSkinDraw, "RINDAL")
    IM_PART(IWSkinDrawBackImage)

    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;

    void SetTopImages(const char* left, const char* middle, const char* right) override;
    void SetMiddleImages(const char* left, const char* center, const char* right) override;
    void SetBottomImages(const char* left, const char* middle, const char* right) override;
    void SetCenterColor(COLORREF color) override { _SetValue(m_centerColor, color); }

private:
    struct Row {
        CImg left;
        CImg middle;
        CImg right;
    };

    void LoadRow(Row& row, const char* left, const char* middle, const char* right);
    static void DrawRow(HDC dc, const Row& row, const RECT& rc, bool atBottom);

    Row m_top;
    Row m_middle;
    Row m_bottom;
    COLORREF m_centerColor = kNoColor;
};

class QUILLET_API CWSkinDrawBackImageEx : public CWSkinDraw, public IWSkinDrawBackImageEx {
    IM_CLASS(CWSkinDrawBackImageEx, CWSkinDraw, "RINDAL")
    IM_PART(IWSkinDrawBackImageEx)

    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;
    CImObT<CWSkinRgn> GetRgn() override { return m_region; }

    void SetImage(const char* path, COLORREF key) override;
    void SetMargins(int left, int right, int top, int bottom) override {
        _SetValue(m_margins, {left, right, top, bottom});
    }
    void SetRgn(CImObT<CWSkinRgn> region) override { _SetObj(m_region, region); }
    void SetColor(COLORREF color) override { _SetValue(m_color, color); }
    int GetMarginLeft() override { return m_margins.left; }
    int GetMarginTop() override { return m_margins.top; }
    int GetMarginRight() override { return m_margins.right; }
    int GetMarginBottom() override { return m_margins.bottom; }
    void SetDrawCallBack(CImObT<IWSkinDrawCallBack> callBack) override { _SetObj(m_callBack, callBack); }
    CImObT<IWSkinDrawCallBack> GetDrawCallBack() override { return m_callBack; }

private:
    CImg m_image;
    ImgMargins m_margins;
    COLORREF m_color = kNoColor;
    CImObT<CWSkinRgn> m_region;
    CImObT<IWSkinDrawCallBack> m_callBack;
};

class QUILLET_API CWSkinDrawBackImageAlpha : public CWSkinDraw, public IWSkinDrawBackImageAlpha {
    IM_CLASS(CWSkinDrawBackImageAlpha, CWSkinDraw, "RINDAL")
    IM_PART(IWSkinDrawBackImageAlpha)

    int _Init(const CImObj& param) override;
    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;

    void SetLeftTopImage(const wchar_t* path) override { Load(m_left.top, path); }
    void SetRightTopImage(const wchar_t* path) override { Load(m_right.top, path); }
    void SetLeftBottomImage(const wchar_t* path) override { Load(m_left.bottom, path); }
    void SetRightBottomImage(const wchar_t* path) override { Load(m_right.bottom, path); }
    void SetLeftImage(const wchar_t* path) override { Load(m_left.edge, path); }
    void SetRightImage(const wchar_t* path) override { Load(m_right.edge, path); }
    void SetTopImage(const wchar_t* path) override { Load(m_topEdge, path); }
    void SetBottomImage(const wchar_t* path) override { Load(m_bottomEdge, path); }
    void SetScaleImage(const wchar_t* path) override { Load(m_regionImage, path); }

    void SetBodyWeight(float weight) override { _SetValue(m_bodyWeight, weight); }
    void SetBottomWeight(float weight) override { _SetValue(m_bottomWeight, weight); }
    void SetTitleHeight(int height) override { _SetValue(m_titleHeight, height); }
    void SetBottomHeight(int height) override { _SetValue(m_bottomHeight, height); }
    void SetDrawFrame(int draw) override { _SetValue(m_drawFrame, draw); }
    float GetBodyWeight() override { return m_bodyWeight; }
    float GetBottomWeight() override { return m_bottomWeight; }
    int GetTitleHeight() override { return m_titleHeight; }
    int GetBottomHeight() override { return m_bottomHeight; }
    void SetBackWeight(float weight) override { _SetValue(m_backWeight, weight); }
    float GetBackWeight() override { return m_backWeight; }
    void SetLeftRound(int round) override { _SetValue(m_left.round, round); }
    void SetRightRound(int round) override { _SetValue(m_right.round, round); }

    void SetColors(COLORREF back, COLORREF body, COLORREF bottom) override;
    COLORREF GetBackColor() override;
    COLORREF GetBodyColor() override;
    COLORREF GetBottomColor() override;

    void SetDrawCallBack(CImObT<IWSkinDrawCallBack> callBack) override { _SetObj(m_callBack, callBack); }
    CImObT<IWSkinDrawCallBack> GetDrawCallBack() override { return m_callBack; }
    void SetSkinBg(CImObj background) override { _SetObj(m_skinBg, background); }
    CImObj GetSkinBg() override { return m_skinBg; }

private:
    struct Side {
        /// The room that one of this side's corners takes from the top or bottom edge.
        int Taken(const CImg& corner) const { return round == 1 ? corner.GetWidth() : 0; }

        CImg top;
        CImg edge;
        CImg bottom;
        int round = 1;
    };

    void Load(CImg& image, const wchar_t* path);
    void DrawShape(wnd_lib::WLDC& dc, const RECT& rc) const;
    void DrawBands(wnd_lib::WLDC& dc, const RECT& rc);
    void DrawFrame(HDC dc, const RECT& rc) const;

    Side m_left;
    Side m_right;
    CImg m_topEdge;
    CImg m_bottomEdge;
    CImg m_regionImage;
    float m_bodyWeight = 0.95F;
    float m_bottomWeight = 0.95F;
    int m_titleHeight = 40;
    int m_bottomHeight = 10;
    float m_backWeight = 1;
    int m_drawFrame = 1;
    COLORREF m_backColor = kNoColor;
    COLORREF m_bodyColor = kNoColor;
    COLORREF m_bottomColor = kNoColor;
    CImObT<IWSkinDrawCallBack> m_callBack;
    CImObT<IWSkinBackground> m_skinBg;
};

/// The balloon of an info tip: a box with an arrow on its top or bottom border.
class QUILLET_API CWSkinDrawBackImageTip : public CWSkinDraw {
    IM_CLASS(CWSkinDrawBackImageTip, CWSkinDraw, "RINDAL")

    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;

    /// Drawn at its own size over the border. It follows the theme as it was loaded; the box's colours never do.
    CImg m_arrow;
    int m_arrowOffset = 10;  ///< of the arrow's middle from the right edge
    COLORREF m_borderColor = RGB(13, 118, 193);
    COLORREF m_fillColor = RGB(246, 251, 255);
    int m_arrowAtBottom = 1;
};

/// Leaves all painting to its call-back.
class QUILLET_API CWSkinDrawBackCB : public CWSkinDraw, public IWSkinDrawBackImageAlpha {
    IM_CLASS(CWSkinDrawBackCB, CWSkinDraw, "RINDAL")
    IM_PART(IWSkinDrawBackImageAlpha)

    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;

    void SetDrawCallBack(CImObT<IWSkinDrawCallBack> callBack) override { _SetObj(m_callBack, callBack); }
    CImObT<IWSkinDrawCallBack> GetDrawCallBack() override { return m_callBack; }

private:
    CImObT<IWSkinDrawCallBack> m_callBack;
};
