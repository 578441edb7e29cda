#pragma once

#include "tavlon/imtimer.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WSkinBtnEvent.h"
#include "wskinlib/WSkinCursorCtrl.h"

/// What plain and reference-counted buttons share: the states, mouse and Space, clicks, auto-repeat and the tooltip.
/// It paints nothing. Derive from `CWSkinBtn` or `CWSkinBtnEx`, or from their forms with drawers.
template <class Base>
class QUILLET_API TWSkinBtn : public Base, public WLTimerEvent, public TWSkinIntf<IWSkinBtn> {
public:
    TWSkinBtn() = default;
    TWSkinBtn(const TWSkinBtn&) = default;
    TWSkinBtn& operator=(const TWSkinBtn&) = default;
    ~TWSkinBtn() override;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    /// Clicks that have not arrived yet are dropped.
    void Destroy() override;

    /// Every change of state comes through here. It may destroy the button.
    virtual void SetState(WLSTATE state, WLBTN button);
    /// Each posts the notification of that name.
    virtual void DoClickUp() { PostClick(CWSkinBtnEvent::kClickUp); }
    virtual void DoClickDown() { PostClick(CWSkinBtnEvent::kClickDown); }
    virtual void DoDblClkDown() { PostClick(CWSkinBtnEvent::kDblClkDown); }
    virtual void DoClickMove() { PostClick(CWSkinBtnEvent::kClickMove); }
    virtual void DoMClickUp() { PostClick(CWSkinBtnEvent::kMClickUp); }
    virtual void DoMClickDown() { PostClick(CWSkinBtnEvent::kMClickDown); }
    virtual void DoRClickUp() { PostClick(CWSkinBtnEvent::kRClickUp); }
    virtual void DoRClickDown() { PostClick(CWSkinBtnEvent::kRClickDown); }
    /// For derived classes; the library calls only the last.
    virtual void SetReserved(int value) {}
    virtual int GetReserved() { return 0; }
    virtual void OnStateChange(WLSTATE oldState) {}

    IWSkinBtn* QueryBtn() override { return this; }
    void SetEnable(int enable) override;
    int IsSel() override { return m_stateSource->IsSel(); }
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void _ResetState() override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnRButtonDown(int x, int y, unsigned flags) override;
    void _OnRButtonUp(int x, int y, unsigned flags) override;
    void _OnMButtonDown(int x, int y, unsigned flags) override;
    void _OnMButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;
    void _OnLButtonDblClk(int x, int y, unsigned flags) override;
    void _OnRButtonDblClk(int x, int y, unsigned flags) override { _OnRButtonDown(x, y, flags); }
    void OnTimer(WLTimer* timer) override;

    void SetToolTipStr(const char* text) override { SetToolTipStrW(g_strHelp->Widen(text).c_str()); }
    void SetToolTipStrW(const wchar_t* text) override { Store(m_tipText, CImObj(text)); }
    CImObT<IImWStr> GetToolTipStrW() override;
    void SetToolTipName(CImObT<IImWStr> name) override { Store(m_tipName, std::move(name)); }
    CImObT<IImWStr> GetToolTipName() override { return m_tipName; }
    void SetToolTipMaxWidth(int width) override { Store(m_tipMaxWidth, width); }
    int GetToolTipMaxWidth() override { return m_tipMaxWidth; }
    void SetToolTipSupportNextLine(int on) override { Store(m_tipNextLine, on); }
    int GetToolTipSupportNextLine() override { return m_tipNextLine; }
    void SetBtnDownShowTip(int on) override { Store(m_noHoverTip, on != 0); }
    void ShowTipWithBtnTextWhenWidthNoEnough(int on) override { Store(m_captionAsTip, on != 0); }
    void ShowBtnDownTip() override;
    void PopupToolTip(int delayMs) override;
    void CloseBtnTip() override;
    int GetTipMaxWidth() override { return m_tipMaxWidth; }
    int IsSupportNextLine() override { return m_tipNextLine; }
    CImObT<IImWStr> GetTipName() override { return m_tipName; }
    void InfoTip_OnInfoTipBtnClickUp(int linkId) override { Notify(&CWSkinEvent::OnInfoTipBtnClickUp); }

    WLSTATE GetState() override;
    WLBTN GetClickBtn() override { return m_clickBtn; }
    void SetStateSource(CWSCtrl source) override;
    CWSCtrl GetStateSource() override { return m_stateSource; }
    void SetMouseMoveClick(int on) override { Store(m_clickOnMove, on == 1); }
    int GetCanProcessMouseMove() override { return 1; }
    void SetPressInterval(int intervalMs) override { Store(m_pressInterval, intervalMs); }
    int GetPressInterval() override { return m_pressInterval; }
    void SetDblClkMode(int on) override { Store(m_modes.doubleClick, on != 0); }
    int GetDblClkMode() override { return m_modes.doubleClick; }
    void SetRClickMode(int on) override { Store(m_modes.rightClick, on != 0); }
    int GetRClickMode() override { return m_modes.rightClick; }
    void SetMClickMode(int on) override { Store(m_modes.middleClick, on != 0); }
    int GetMClickMode() override { return m_modes.middleClick; }
    void SetNoBtnUpOnDbkClick(int on) override { Store(m_modes.noUpOnDoubleClick, on != 0); }
    int GetNoBtnUpOnDbkClick() override { return m_modes.noUpOnDoubleClick; }
    void SetBtnCtx(CImObj context) override;
    CImObj GetBtnCtx() override { return m_context; }
    void SetStateChangeData(CImObj data) override { Store(m_stateChangeData, std::move(data)); }
    CImObj GetStateChangeData() override { return m_stateChangeData; }
    void SetScriptValue(CImObj value) override { Store(m_scriptValue, std::move(value)); }
    CImObj GetScriptValue() override { return m_scriptValue; }

protected:
    /// A plain button reports a new state before its repaint and its balloon, a reference-counted one after both.
    static constexpr bool kReportsStateLast = std::derived_from<Base, CWSkinCtrlEx>;

    virtual CImObj MakeClickEvent(int kind) = 0;
    /// Whether a left release over the button is a click although no press came before it.
    virtual bool IsStrayReleaseAClick() { return false; }
    /// The state after a right or middle release over the button that ends no press of its own.
    virtual WLSTATE GetStateAfterStrayRelease() { return STATE_NORMAL; }
    /// Whether the mouse counts as over the button wherever it is.
    virtual bool IsHoldingMouse() { return false; }
    virtual void OnMoveWhilePressed(int x, int y) {}

    /// The button's own state, whatever its source says and whatever is being painted.
    WLSTATE GetOwnState() const { return m_state; }
    bool IsDisable() const { return m_state == STATE_DISABLED; }
    bool IgnoresInput() { return this->_IsNull() || IsDisable(); }
    bool IsInside(int x, int y) { return this->GetRect().PtInRect(x, y); }
    void PostClick(int kind) { m_poster.PostEvent(MakeClickEvent(kind)); }
    /// Ends hovering and pressing without a notification or a repaint.
    void DropToNormal();

    /// Runs `callOut`, which tells the listener of a change to `state` before the button makes it. Answers whether the
    /// change is still on: not when the listener has removed the button or asked it for any state meanwhile, as
    /// disabling, hiding or resetting it does.
    template <class CallOut>
    bool Herald(WLSTATE state, CallOut callOut) {
        const CWSCtrlGuard self(this);
        const WLSTATE oldState = m_state;
        const unsigned requests = m_stateRequests;
        {
            const wnd_lib::WLScopedSet announcing(m_announcedState, state, self);
            callOut();
        }
        return self.IsNotNull() && m_state == oldState && m_stateRequests == requests;
    }
    /// Each of these calls out, and answers whether the button is still there.
    bool ChangeState(WLSTATE state, WLBTN button = BTN_NONE);
    bool StartRepeat();
    bool ReportState();
    template <class... Params, class... Args>
    bool Notify(void (CWSkinEvent::*notification)(CWSCtrl, Params...), Args&&... args) {
        const CWSCtrlGuard self(this);
        {
            const wnd_lib::WLHeld<CImObj> keepAlive(this->GetCtrlObj());
            (this->GetSkinEvent()->*notification)(CWSCtrlLent(self), std::forward<Args>(args)...);
        }
        return self.IsNotNull();
    }
    /// Runs `paint` with `GetState` answering `state`, unless that is `STATE_NONE`.
    template <class Paint>
    bool PaintInState(WLSTATE state, Paint paint) {
        const CWSCtrlGuard self(this);
        {
            const wnd_lib::WLScopedSet painting(m_paintedState, state != STATE_NONE ? state : m_paintedState, self);
            paint();
        }
        return self.IsNotNull();
    }

    using Base::Store;

private:
    struct Modes {
        bool doubleClick = false;
        bool rightClick = false;
        bool middleClick = false;
        bool noUpOnDoubleClick = false;
    };

    bool AnnounceChange(WLSTATE state);
    void TellFollowers(WLSTATE oldState);
    void PopupHoverTip();
    void CloseHoverTip();
    bool IsCaptionTooWide();
    void PressWith(WLBTN button, bool accepted, void (TWSkinBtn::*post)());
    void ReleaseWith(WLBTN button, bool inside, void (TWSkinBtn::*post)());
    bool IsHeldBySpace();
    bool IsHeldByMouse(unsigned flags) const;

    WLSTATE m_state = STATE_NORMAL;
    WLSTATE m_announcedState = STATE_NONE;  ///< the state to come, while the listener hears of it
    unsigned m_stateRequests = 0;           ///< counts the states asked for, so that `Herald` sees the listener's
    WLSTATE m_paintedState = STATE_NONE;
    WLBTN m_clickBtn = BTN_NONE;
    Modes m_modes;
    bool m_clickOnMove = false;
    int m_pressInterval = 0;
    TWSUncopied<CImTimer> m_repeatTimer;
    wnd_lib::WLWndPoster m_poster;

    CImObT<IImWStr> m_tipText;
    CImObT<IImWStr> m_tipName;
    int m_tipMaxWidth = CWSToolTipEvent::kDefaultTipMaxWidth;
    int m_tipNextLine = 0;
    bool m_noHoverTip = false;
    bool m_captionAsTip = false;
    bool m_captionTipShown = false;

    CWSCtrl m_stateSource;
    CImObT<IWSkinBtnCtx> m_context;
    CImObj m_stateChangeData;
    CImObj m_scriptValue;
};

/// The plain button. Whatever presses it starts its auto-repeat.
class QUILLET_API CWSkinBtn : public TWSkinBtn<CWSkinEventCtrlWithCursor> {
public:
    void SetState(WLSTATE state, WLBTN button) override;

protected:
    CImObj MakeClickEvent(int kind) override { return CWSkinBtnEvent::MakeEvent(this, kind); }
};

/// The reference-counted button. It can detect a drag, and only a left press or Space starts its auto-repeat.
class QUILLET_API CWSkinBtnEx : public TWSkinBtn<CWSkinEventCtrlWithCursorEx> {
    IM_CLASS(CWSkinBtnEx, CWSkinEventCtrlWithCursorEx, "QUILLET")

    void Destroy() override;
    void DoClickDown() override;
    void _ResetState() override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;

    /// Follows the state source.
    WLBTN GetClickBtn() override;
    void SetCanProcessMouseMove(int on) override { Store(m_processMoves, on); }
    int GetCanProcessMouseMove() override { return m_processMoves; }
    void EnableDragEvent(int on) override { Store(m_dragEvents, on != 0); }
    int IsEnableDragEvent() override { return m_dragEvents; }
    const wnd_lib::WLPoint& GetClickDownPos() override { return m_downPos; }

protected:
    CImObj MakeClickEvent(int kind) override { return CWSkinBtnExEvent::MakeEvent(this, kind); }
    bool IsStrayReleaseAClick() override;
    WLSTATE GetStateAfterStrayRelease() override { return STATE_HOVER; }
    bool IsHoldingMouse() override { return m_dragEvents && HasCtrlCapture(); }
    void OnMoveWhilePressed(int x, int y) override;

private:
    static constexpr int kNowhere = -1;

    bool IsInTracedWindow();
    bool IsPressTraced();
    bool DropDragCapture();

    int m_processMoves = 1;
    bool m_dragEvents = false;
    bool m_dragStarted = false;
    wnd_lib::WLPoint m_downPos{kNowhere, kNowhere};
};
