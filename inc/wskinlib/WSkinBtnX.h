#pragma once

#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinBtn.h"

/// Gives a button drawers, a lock state and a balloon. Without a drawer it shows its caption alone.
///
/// The queries for a look answer the current drawer's; that goes for the margins too, so set them through `QueryScale`.
template <class Btn>
class QUILLET_API TWSkinBtnX : public Btn, public TWSkinIntf<IWSkinScale> {
public:
    TWSkinBtnX() = default;
    /// A copy shares the drawers and the balloon.
    TWSkinBtnX(const TWSkinBtnX&) = default;
    TWSkinBtnX& operator=(const TWSkinBtnX&) = default;
    ~TWSkinBtnX() override;

    void Destroy() override;
    void SetState(IWSkinBtn::WLSTATE state, IWSkinBtn::WLBTN button) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;

    IWSkinBtnColor* QueryBtnColor() override;
    IWSkinBtn4State* QueryBtn4State() override;
    IWSStringBtn* QueryStringBtn() override;
    IWSkinScale* QueryScale() override;
    IWSkinInfoBtn* QueryInfoBtn() override { return m_infoTip->GetInfoBtn(); }

    void SetLockState(IWSkinBtn::WLSTATE state) override;
    IWSkinBtn::WLSTATE GetLockState() override { return m_lockState; }
    void SetBtnDraw(CImObT<IWSkinCtrlDraw> draw, int index) override;
    CImObT<IWSkinCtrlDraw> GetBtnDraw(int index) override { return m_draws->GetAt(index); }
    void SetBtnDrawCount(int count) override;
    int GetBtnDrawCount() override { return m_draws->GetCount(); }
    void SetCurBtnDraw(int index) override { this->Store(m_curDraw, index); }
    int GetCurBtnDraw() override { return m_curDraw; }
    void SetInfoTip(CImObj tip) override { this->Store(m_infoTip, tip); }
    CImObj GetInfoTip() override { return m_infoTip; }

private:
    template <class Drawer, class Look>
    Look* QueryLook();
    bool ShowInfoTip();

    CImObT<IImSet> m_draws;
    int m_curDraw = 0;
    IWSkinBtn::WLSTATE m_lockState = IWSkinBtn::STATE_NONE;
    CImObT<IWSkinInfoObj> m_infoTip;
};

class QUILLET_API CWSkinBtnX : public TWSkinBtnX<CWSkinBtn> {};

/// The button that the factory makes. With a colour drawer it follows the theme's alpha level, and its children blend
/// against its fill.
class QUILLET_API CWSkinBtnExX : public TWSkinBtnX<CWSkinBtnEx> {
    IM_CLASS(CWSkinBtnExX, CWSkinBtnEx, "QUILLET")

    /// Changes the state without a click and without auto-repeat.
    virtual void SetBtnState(WLSTATE state, WLBTN button) { SetState(state, button); }

    void _ModifyAllCtrlAlpha() override;
    COLORREF GetCtrlRealDrawBk() override;

protected:
    /// For classes that draw their text themselves. Answers whether the button is still there.
    bool PaintWithoutCaption(wnd_lib::WLDC& dc);
    /// `Create`, and then a plain caption and a four-state drawer.
    int CreateWithStockLook(IWSkin* owner, CWSCtrl parent);
};
