#include "wskinlib/WSkinBtn.h"

#include "button/WSkinBtnScript.h"
#include "wskinlib/IWSkin.h"

namespace {

constexpr unsigned kFirstRepeatDelayMs = 500;
constexpr int kHoverTipDelayMs = 500;
constexpr int kPressTipDelayMs = 100;

}  // namespace

template <class Base>
TWSkinBtn<Base>::~TWSkinBtn() {
    TWSkinBtn::Destroy();
}

template <class Base>
int TWSkinBtn<Base>::Create(IWSkin* owner, CWSCtrl parent) {
    if (!Base::Create(owner, std::move(parent))) {
        Destroy();
        return 0;
    }
    this->SetProcessMouseMsg(1);
    this->SetAcceptMouseMsg(1);
    SetRClickMode(1);
    return 1;
}

template <class Base>
void TWSkinBtn<Base>::Destroy() {
    const wnd_lib::WLHeld<CImObj> releasedLast(std::move(m_scriptValue));
    TWSkinBtn::CloseBtnTip();
    m_stateSource.Clear();
    m_poster.CancelEvent();
    m_repeatTimer.Stop();
    m_pressInterval = 0;
    m_state = STATE_NORMAL;
    m_announcedState = STATE_NONE;
    m_paintedState = STATE_NONE;
    m_clickBtn = BTN_NONE;
    m_modes = {};
    m_tipNextLine = 0;
    m_tipMaxWidth = CWSToolTipEvent::kDefaultTipMaxWidth;
    Base::Destroy();
}

template <class Base>
CImObj TWSkinBtn<Base>::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return kBtnScript.CallCtrl(*this, id, args, handled);
}

template <class Base>
void TWSkinBtn<Base>::SetBtnCtx(CImObj context) {
    if (this->_IsNull())
        return;
    const CWSCtrlGuard self(this);
    // The context is a host's: the argument and what this frame holds live across its call.
    const wnd_lib::WLHeld<CImObT<IWSkinBtnCtx>> attached(std::exchange(context, {}));
    m_context = attached;
    attached->AttachBtn(CWSCtrlLent(self));
}

template <class Base>
IWSkinBtn::WLSTATE TWSkinBtn<Base>::GetState() {
    if (m_stateSource.IsNull())
        return m_paintedState != STATE_NONE ? m_paintedState : m_state;

    IWSkinBtn* source = m_stateSource->QueryBtn();
    if (source->IsNull())
        return STATE_NORMAL;
    const WLSTATE locked = source->GetLockState();
    return locked != STATE_NONE ? locked : source->GetState();
}

template <class Base>
void TWSkinBtn<Base>::SetStateSource(CWSCtrl source) {
    for (CWSCtrl link = source; link.IsNotNull(); link = link->QueryBtn()->GetStateSource()) {
        if (link->QueryBtn() == this)
            return;
    }
    Store(m_stateSource, std::move(source));
}

template <class Base>
void TWSkinBtn<Base>::SetState(WLSTATE state, WLBTN button) {
    if (state != STATE_PRESSED && m_repeatTimer.IsRunning())
        m_repeatTimer.Stop();
    if (state == m_announcedState || this->_IsNull())
        return;
    ++m_stateRequests;  // even for the state the button is in: a reset calls off a change that is being announced
    if (state == m_state || !AnnounceChange(state))
        return;

    const WLSTATE oldState = std::exchange(m_state, state);
    m_clickBtn = state == STATE_PRESSED ? button : BTN_NONE;
    TellFollowers(oldState);
}

/// Answers false when the change is off.
template <class Base>
bool TWSkinBtn<Base>::AnnounceChange(WLSTATE state) {
    const CWSCtrlGuard self(this);
    const WLSTATE oldState = m_state;
    const bool announced = Herald(state, [&] {
        if (oldState == STATE_NORMAL && (state == STATE_HOVER || state == STATE_PRESSED)) {
            PopupHoverTip();
            if (self.IsNotNull())
                Notify(&CWSkinEvent::OnMouseEnter);
        } else if (state == STATE_NORMAL) {
            CloseHoverTip();
            if (self.IsNotNull())
                Notify(&CWSkinEvent::OnMouseLeave);
        }
    });
    if (!announced)
        return false;
    if (state == STATE_PRESSED)
        CloseBtnTip();
    return self.IsNotNull() && m_state == oldState;
}

template <class Base>
void TWSkinBtn<Base>::TellFollowers(WLSTATE oldState) {
    const CWSCtrlGuard self(this);
    OnStateChange(oldState);
    {
        // The drawer and the context may be a host's, and may let go of themselves.
        const wnd_lib::WLHeld<CImObT<IWSkinBtnDraw>> drawer(self->QueryBtn()->GetBtnDraw(0));
        drawer->OnStateChanged(CWSCtrlLent(self), oldState);
    }
    {
        const wnd_lib::WLHeld<CImObT<IWSkinBtnCtx>> context(self->QueryBtn()->GetBtnCtx());
        context->OnStateChanged(oldState);
    }
    if (!kReportsStateLast && self.IsNotNull())
        ReportState();
    self->Invalidate();
}

template <class Base>
bool TWSkinBtn<Base>::ReportState() {
    return m_stateChangeData.IsNull() || Notify(&CWSkinEvent::OnBtnStateChange, m_state);
}

template <class Base>
bool TWSkinBtn<Base>::ChangeState(WLSTATE state, WLBTN button) {
    const CWSCtrlGuard self(this);
    SetState(state, button);
    return self.IsNotNull();
}

template <class Base>
void TWSkinBtn<Base>::DropToNormal() {
    if (IsDisable())
        return;
    m_repeatTimer.Stop();
    m_state = STATE_NORMAL;
    m_clickBtn = BTN_NONE;
}

template <class Base>
void TWSkinBtn<Base>::SetEnable(int enable) {
    if (this->_IsNull())
        return;
    const CWSCtrlGuard self(this);
    Base::SetEnable(enable);
    if (self.IsNull())
        return;

    if (enable != 1)
        SetState(STATE_DISABLED, BTN_NONE);
    else if (IsDisable())
        SetState(STATE_NORMAL, BTN_NONE);
}

template <class Base>
void TWSkinBtn<Base>::_ResetState() {
    // A button that is being disabled goes straight to that state, without leaving first.
    if (IsDisable() || this->GetEnable() != 1)
        return;
    if (IsHeldBySpace())
        SetState(STATE_PRESSED, BTN_LEFT);
    else
        SetState(STATE_NORMAL, BTN_NONE);
}

template <class Base>
bool TWSkinBtn<Base>::StartRepeat() {
    if (m_pressInterval <= 0) {
        m_repeatTimer.Stop();
        return true;
    }
    m_repeatTimer.Start(kFirstRepeatDelayMs, this);
    if (!Notify(&CWSkinEvent::OnBtnClickRepeat))
        return false;
    m_repeatTimer.Restart(kFirstRepeatDelayMs);
    return true;
}

template <class Base>
void TWSkinBtn<Base>::OnTimer(WLTimer* timer) {
    if (!m_repeatTimer.IsTimer(timer))
        return;
    if (m_pressInterval <= 0 || GetState() != STATE_PRESSED) {
        m_repeatTimer.Stop();
        return;
    }
    m_repeatTimer.Restart(m_pressInterval);
    Notify(&CWSkinEvent::OnBtnClickRepeat);
}

template <class Base>
void TWSkinBtn<Base>::PressWith(WLBTN button, bool accepted, void (TWSkinBtn::*post)()) {
    if (IgnoresInput())
        return;
    if (!accepted)
        SetState(STATE_NORMAL, BTN_NONE);
    else if (ChangeState(STATE_PRESSED, button))
        (this->*post)();
}

template <class Base>
void TWSkinBtn<Base>::ReleaseWith(WLBTN button, bool inside, void (TWSkinBtn::*post)()) {
    if (IgnoresInput())
        return;
    if (!inside || m_clickBtn != button)
        SetState(inside ? GetStateAfterStrayRelease() : STATE_NORMAL, BTN_NONE);
    else if (ChangeState(STATE_HOVER))
        (this->*post)();
}

template <class Base>
void TWSkinBtn<Base>::_OnLButtonDown(int x, int y, unsigned flags) {
    PressWith(BTN_LEFT, IsInside(x, y), &TWSkinBtn::DoClickDown);
}

template <class Base>
void TWSkinBtn<Base>::_OnRButtonDown(int x, int y, unsigned flags) {
    PressWith(BTN_RIGHT, m_modes.rightClick && IsInside(x, y), &TWSkinBtn::DoRClickDown);
}

template <class Base>
void TWSkinBtn<Base>::_OnMButtonDown(int x, int y, unsigned flags) {
    PressWith(BTN_MIDDLE, m_modes.middleClick && IsInside(x, y), &TWSkinBtn::DoMClickDown);
}

template <class Base>
void TWSkinBtn<Base>::_OnLButtonUp(int x, int y, unsigned flags) {
    if (IgnoresInput())
        return;
    if (!IsInside(x, y) || (m_clickBtn != BTN_LEFT && m_clickBtn != BTN_NONE)) {
        SetState(STATE_NORMAL, BTN_NONE);
        return;
    }
    const bool wasPressed = m_state == STATE_PRESSED;
    if (ChangeState(STATE_HOVER) && (wasPressed || IsStrayReleaseAClick()))
        DoClickUp();
}

template <class Base>
void TWSkinBtn<Base>::_OnRButtonUp(int x, int y, unsigned flags) {
    ReleaseWith(BTN_RIGHT, IsInside(x, y), &TWSkinBtn::DoRClickUp);
}

template <class Base>
void TWSkinBtn<Base>::_OnMButtonUp(int x, int y, unsigned flags) {
    ReleaseWith(BTN_MIDDLE, IsInside(x, y), &TWSkinBtn::DoMClickUp);
}

template <class Base>
void TWSkinBtn<Base>::_OnLButtonDblClk(int x, int y, unsigned flags) {
    if (IgnoresInput())
        return;
    const CWSCtrlGuard self(this);
    if (!m_modes.doubleClick)
        _OnLButtonDown(x, y, flags);
    if (self.IsNull() || IsDisable())
        return;

    const bool inside = IsInside(x, y);
    const bool press = inside && !m_modes.noUpOnDoubleClick;
    if (ChangeState(press ? STATE_PRESSED : STATE_NORMAL, press ? BTN_LEFT : BTN_NONE) && inside)
        DoDblClkDown();
}

template <class Base>
void TWSkinBtn<Base>::_OnMouseMove(int x, int y, unsigned flags) {
    if (IgnoresInput())
        return;
    if (IsHeldBySpace()) {
        SetState(STATE_PRESSED, BTN_LEFT);
        return;
    }
    if ((!IsInside(x, y) && !IsHoldingMouse()) || (this->GetMouseProcExactMode() == 1 && !this->IsTopmostAt(x, y))) {
        SetState(STATE_NORMAL, BTN_NONE);
        return;
    }

    const CWSCtrlGuard self(this);
    if (m_state == STATE_PRESSED && IsHeldByMouse(flags))
        OnMoveWhilePressed(x, y);
    else
        SetState(STATE_HOVER, BTN_NONE);
    if (self.IsNotNull() && m_clickOnMove && GetState() == STATE_HOVER)
        DoClickMove();
}

template <class Base>
bool TWSkinBtn<Base>::IsHeldBySpace() {
    return this->HasCtrlFocus() && ::GetKeyState(VK_SPACE) < 0;
}

template <class Base>
bool TWSkinBtn<Base>::IsHeldByMouse(unsigned flags) const {
    return (flags & MK_LBUTTON) || ((flags & MK_RBUTTON) && m_clickBtn == BTN_RIGHT) ||
           ((flags & MK_MBUTTON) && m_clickBtn == BTN_MIDDLE);
}

template <class Base>
LRESULT TWSkinBtn<Base>::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    if (this->_IsNull())
        return 0;
    if (message != WM_KEYDOWN && message != WM_KEYUP)
        return Base::ProcessMessage(message, wParam, lParam, handled);

    const bool down = message == WM_KEYDOWN;
    const auto key = static_cast<unsigned>(wParam);
    if (!Notify(down ? &CWSkinEvent::OnBtnKeyDown : &CWSkinEvent::OnBtnKeyUp, key, lParam, handled) || handled == 1)
        return 0;
    if (handled != 0 || key != VK_SPACE || IsDisable())
        return Base::ProcessMessage(message, wParam, lParam, handled);

    handled = 1;
    if (down)
        PressWith(BTN_LEFT, true, &TWSkinBtn::DoClickDown);
    else if (ChangeState(STATE_NORMAL))
        DoClickUp();  // also without a press: a listener may have taken the key on its way down
    return 0;
}

template <class Base>
CImObT<IImWStr> TWSkinBtn<Base>::GetToolTipStrW() {
    IWSkin* owner = this->GetOwner();
    if (!owner || !owner->HasSkinEvent())
        return m_tipText;

    const CWSCtrlGuard self(this);
    wnd_lib::WLHeld<CImObT<IImWStr>> text;
    owner->GetSkinEvent()->OnBtnGetToolTipStr(CWSCtrlLent(self), text);
    return text->IsEmpty() && self.IsNotNull() ? m_tipText : text;
}

template <class Base>
void TWSkinBtn<Base>::ShowBtnDownTip() {
    PopupToolTip(kPressTipDelayMs);
}

template <class Base>
void TWSkinBtn<Base>::PopupToolTip(int delayMs) {
    if (!this->GetOwner())
        return;
    const CWSCtrlGuard self(this);
    const wnd_lib::WLHeld<CImObT<IImWStr>> text(GetToolTipStrW());
    if (IWSkin* owner = self->GetOwner())
        owner->PopupToolTipW(this, 0, 0, text->GetStr(), delayMs);
}

template <class Base>
void TWSkinBtn<Base>::CloseBtnTip() {
    if (IWSkin* owner = this->GetOwner())
        owner->CloseToolTip(this);
}

template <class Base>
void TWSkinBtn<Base>::PopupHoverTip() {
    const CWSkinGuard owner(this->GetOwner());
    if (!owner || !owner->HasSkinEvent() || owner->IsMenuOpen())
        return;

    const CWSCtrlGuard self(this);
    wnd_lib::WLHeld<CImObT<IImWStr>> text(GetToolTipStrW());
    if (self.IsNull() || !owner || m_noHoverTip)
        return;
    if (text->IsEmpty()) {
        if (!m_captionAsTip || !IsCaptionTooWide())
            return;
        text = this->QueryText()->GetTextW();
        m_captionTipShown = true;
    }
    owner->PopupToolTipW(this, 0, 0, text->GetStr(), kHoverTipDelayMs);
}

template <class Base>
void TWSkinBtn<Base>::CloseHoverTip() {
    IWSkin* owner = this->GetOwner();
    if (!owner || !owner->HasSkinEvent())
        return;
    const CWSCtrlGuard self(this);
    const bool hasText = !GetToolTipStrW()->IsEmpty();
    if (self.IsNotNull() && (hasText || m_captionTipShown))
        CloseBtnTip();
}

template <class Base>
bool TWSkinBtn<Base>::IsCaptionTooWide() {
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(this->GetTextObj());
    const wnd_lib::WLHeld<CImObT<IImWStr>> text(caption->GetTextW());
    if (text->IsEmpty())
        return false;
    wnd_lib::WLSize size;
    caption->CalcTextSizeW(text->GetStr(), &size);
    return size.cx > this->GetRect().Width();
}

template class TWSkinBtn<CWSkinEventCtrlWithCursor>;
template class TWSkinBtn<CWSkinEventCtrlWithCursorEx>;

void CWSkinBtn::SetState(WLSTATE state, WLBTN button) {
    // The first repeat comes before the press shows. A listener that disables the button in it, as at the end of a
    // range, or hides it, ends the press before it begins.
    if (state == STATE_PRESSED && !Herald(state, [this] { StartRepeat(); }))
        return;
    TWSkinBtn::SetState(state, button);
}
