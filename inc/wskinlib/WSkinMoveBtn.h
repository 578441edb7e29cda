#pragma once

#include "wskinlib/WSkinBtnX.h"

/// Makes a button follow the cursor, inside a region of its parent, while the left mouse button holds it. Its release
/// first takes it to where the button was let go, as a step of the drag does, and is then a click wherever it happens;
/// it shows no balloon. A release that went to another window is no click: the drag ends at its next step, as a reset
/// ends it.
template <class BtnX>
class QUILLET_API TWSkinMoveBtn : public BtnX {
public:
    void Destroy() override;
    void SetState(IWSkinBtn::WLSTATE state, IWSkinBtn::WLBTN button) override;
    /// Raises `OnBtnDrag` at once.
    void DoDrag() { this->Notify(&CWSkinEvent::OnBtnDrag); }

    void SetMoveRgn(int left, int top, int right, int bottom, int absolute) override;
    void SetMoveRgn(const RECT* rule, int absolute) override;
    wnd_lib::WLRect GetMoveRgn() override { return m_rule; }
    void CalcMoveRgn(RECT* region) override;

    /// Keeps the button in the region; where that is too small, its left and top edges win.
    void AdjustCtrlRect() override;
    /// Repaints the parent, since the button may have moved.
    void Invalidate(WSKIN_REDRAWTYPE type = WSKIN_REDRAW_INVALIDATE) override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;
    void _OnLButtonDblClk(int x, int y, unsigned flags) override { this->OnLButtonDown(x, y, flags); }
    void OnTimer(WLTimer* timer) override;

protected:
    /// The change of state itself, without what the form with drawers adds to it.
    virtual void SetBareState(IWSkinBtn::WLSTATE state, IWSkinBtn::WLBTN button) = 0;

private:
    static constexpr RECT kWholeParent{0, 0, -1, -1};

    void FollowCursor();
    /// Moves the button so that its grab point lies at `point`, in the window's client coordinates, and tells of it.
    void StepTo(wnd_lib::WLPoint point);

    wnd_lib::WLRect m_rule = kWholeParent;
    bool m_absolute = false;
    /// From the button's top left corner to the cursor.
    wnd_lib::WLPoint m_grab;
    TWSUncopied<CImTimer> m_dragTimer;
};

/// The plain move button. It ignores right presses.
class QUILLET_API CWSkinMoveBtn : public TWSkinMoveBtn<CWSkinBtnX> {
public:
    int Create(IWSkin* owner, CWSCtrl parent) override;

protected:
    void SetBareState(WLSTATE state, WLBTN button) override { CWSkinBtn::SetState(state, button); }
};

/// The reference-counted move button. However a press ends, it posts `OnBtnSliderClickUp`; with drag events on, every
/// step raises `OnBtnDrag`. It never repeats.
class QUILLET_API CWSkinMoveBtnEx : public TWSkinMoveBtn<CWSkinBtnExX> {
    IM_CLASS(CWSkinMoveBtnEx, CWSkinBtnExX, "QUILLET")

    void Destroy() override;
    void DoClickDown() override { PostClick(CWSkinBtnEvent::kClickDown); }
    void DoSilderClickup() { PostClick(CWSkinBtnExEvent::kSliderClickUp); }

protected:
    void SetBareState(WLSTATE state, WLBTN button) override;

private:
    bool m_sliderPressed = false;
};
