#pragma once

#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinCtrlEx.h"

/// A caption over a background. A script's paint call-back, or else a drawer, makes the look; the caption is the
/// drawer's to paint.
template <class Base>
class QUILLET_API TWSkinStatic : public Base {
public:
    TWSkinStatic() = default;
    TWSkinStatic(const TWSkinStatic&) = default;
    TWSkinStatic& operator=(const TWSkinStatic&) = default;
    ~TWSkinStatic() override;

    /// Short for the operations of `QueryStatic`, so they do not reach a colour drawer.
    virtual int SetBkImageW(const wchar_t* path, COLORREF key);
    virtual int SetBkImage(const CImg& image, COLORREF ignored);
    virtual CImg GetBkImage();
    virtual void SetBkColor(COLORREF color);
    virtual COLORREF GetBkColor();
    virtual void SetBoderColor(COLORREF color);
    virtual COLORREF GetBoderColor();

    /// The drawer outlasts `Destroy`, and a copy of the static shares it. No repaint.
    virtual void SetDraw(CImObT<IWSkinCtrlDraw> draw);
    virtual CImObT<IWSkinCtrlDraw> GetDraw();
    /// A callable that paints in the drawer's place, given the window's `IImDC` and the control.
    void SetPaintCallBack(CImObj callable);
    CImObj GetPaintCallBack() const;

    IWSkinScale* QueryScale() override;
    IWSkinStatic* QueryStatic() override;
    IWSkinStaticColor* QueryStaticColor() override;
    void _OnPaint(wnd_lib::WLDC& dc) override;
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    void Destroy() override;

private:
    CImObT<IWSkinCtrlDraw> m_draw;
    CImObj m_paintCallBack;
};

class QUILLET_API CWSkinStaticX : public TWSkinStatic<CWSkinCtrl> {};

/// The reference-counted static. Unlike the plain one it lets its drawer follow the theme's alpha level.
class QUILLET_API CWSkinStaticXEx : public TWSkinStatic<CWSkinCtrlEx> {
    IM_CLASS(CWSkinStaticXEx, CWSkinCtrlEx, "QUILLET")

    void _ModifyAllCtrlAlpha() override;
};

class QUILLET_API CWSCtrlGroup : public CWSkinStaticXEx, public TWSkinIntf<IWSCtrlGroup> {
    IM_CLASS(CWSCtrlGroup, CWSkinStaticXEx, "QUILLET")

    IWSCtrlGroup* QueryCtrlGroup() override { return this; }

    void ArrangeCtrls() override;
    void SetCtrlSpace(int space) override { Store(m_space, space); }
    void ChangeCtrlIndex(CWSCtrl child, int index) override;

private:
    int m_space = 0;
};
