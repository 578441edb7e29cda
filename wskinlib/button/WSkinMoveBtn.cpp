#include "wskinlib/WSkinMoveBtn.h"

#include <algorithm>

#include "wskinlib/IWSkin.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kDragStepMs = 50;

/// The two edges of a rectangle on one axis.
struct Span {
    int first;
    int last;
};

Span ResolveRule(Span rule, Span parent) {
    const auto fromFarEdge = [parent](int edge) { return std::max(parent.last + edge + 1, parent.first); };
    const int first = rule.first >= 0 ? std::min(parent.first + rule.first, parent.last) : fromFarEdge(rule.first);
    const int last = rule.last >= 0 ? std::min(first + (rule.last - rule.first), parent.last) : fromFarEdge(rule.last);
    return {first, last};
}

int KeepWithin(int start, int length, Span region) {
    return std::max(std::min(start, region.last - length), region.first);
}

}  // namespace

template <class BtnX>
void TWSkinMoveBtn<BtnX>::Destroy() {
    m_dragTimer.Stop();
    m_rule = kWholeParent;
    m_absolute = false;
    BtnX::Destroy();
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::SetMoveRgn(int left, int top, int right, int bottom, int absolute) {
    if (this->_IsNull())
        return;
    m_rule = {left, top, right, bottom};
    m_absolute = absolute != 0;
    AdjustCtrlRect();
    this->OnCtrlRectChange();
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::SetMoveRgn(const RECT* rule, int absolute) {
    if (rule)
        SetMoveRgn(rule->left, rule->top, rule->right, rule->bottom, absolute);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::CalcMoveRgn(RECT* region) {
    if (!region || this->_IsNull())
        return;

    const WLRect parent = this->GetParent()->GetRect();
    if (m_absolute) {
        *region = m_rule.Offset(parent.left, parent.top);
        return;
    }
    const Span across = ResolveRule({m_rule.left, m_rule.right}, {parent.left, parent.right});
    const Span down = ResolveRule({m_rule.top, m_rule.bottom}, {parent.top, parent.bottom});
    *region = {across.first, down.first, across.last, down.last};
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::AdjustCtrlRect() {
    if (this->_IsNull())
        return;

    WLRect region;
    CalcMoveRgn(&region);
    const WLRect rect = this->GetRect();
    const int dx = KeepWithin(rect.left, rect.Width(), {region.left, region.right}) - rect.left;
    const int dy = KeepWithin(rect.top, rect.Height(), {region.top, region.bottom}) - rect.top;
    if (dx == 0 && dy == 0)
        return;
    this->SetPos(this->GetPos().x + dx, this->GetPos().y + dy, 0);
    this->m_rect = rect.Offset(dx, dy);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::Invalidate(WSKIN_REDRAWTYPE type) {
    if (const CWSCtrlGuard parent(this->GetParent()); parent.IsNotNull())
        parent->Invalidate(type);
    else if (IWSkin* owner = this->GetOwner())
        owner->Invalidate();
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::SetState(IWSkinBtn::WLSTATE state, IWSkinBtn::WLBTN button) {
    if (this->_IsNull())
        return;
    if (state != IWSkinBtn::STATE_PRESSED && m_dragTimer.IsRunning())
        m_dragTimer.Stop();
    SetBareState(state, button);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::_OnLButtonDown(int x, int y, unsigned flags) {
    if (this->IgnoresInput())
        return;
    if (!this->IsInside(x, y)) {
        SetState(IWSkinBtn::STATE_NORMAL, IWSkinBtn::BTN_NONE);
        return;
    }

    const CWSCtrlGuard self(this);
    if (IWSkin* owner = this->GetOwner())
        owner->SetCtrlCapture(self);
    if (self.IsNull() || !this->ChangeState(IWSkinBtn::STATE_PRESSED, IWSkinBtn::BTN_LEFT))
        return;

    // Only this press has a grab point, so only it starts the drag: Space or a right press leaves the button in place.
    m_grab = {x - static_cast<int>(this->GetRect().left), y - static_cast<int>(this->GetRect().top)};
    if (this->GetOwnState() == IWSkinBtn::STATE_PRESSED)
        m_dragTimer.Start(kDragStepMs, this);
    this->DoClickDown();
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::_OnLButtonUp(int x, int y, unsigned flags) {
    const bool dragging = m_dragTimer.IsRunning();
    m_dragTimer.Stop();
    if (this->_IsNull())
        return;

    // The pointer may have moved since the last step; the drag ends where it was let go.
    const CWSCtrlGuard self(this);
    if (dragging)
        StepTo({x, y});
    if (self.IsNull())
        return;
    if (this->HasCtrlCapture())
        this->GetOwner()->SetCtrlCapture({});
    if (self.IsNull() || this->IsDisable())
        return;

    const bool wasPressed = this->GetOwnState() == IWSkinBtn::STATE_PRESSED;
    if (this->ChangeState(this->IsInside(x, y) ? IWSkinBtn::STATE_HOVER : IWSkinBtn::STATE_NORMAL) && wasPressed)
        this->DoClickUp();
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::_OnMouseMove(int x, int y, unsigned flags) {
    if (this->IgnoresInput() || (this->GetOwnState() == IWSkinBtn::STATE_PRESSED && (flags & MK_LBUTTON)))
        return;
    SetState(this->IsInside(x, y) ? IWSkinBtn::STATE_HOVER : IWSkinBtn::STATE_NORMAL, IWSkinBtn::BTN_NONE);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::OnTimer(WLTimer* timer) {
    if (m_dragTimer.IsTimer(timer))
        FollowCursor();
    else
        BtnX::OnTimer(timer);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::FollowCursor() {
    // The release may have gone to another window, and with it the end of the drag.
    if (::GetKeyState(VK_LBUTTON) >= 0) {
        const CWSCtrlGuard self(this);
        m_dragTimer.Stop();
        this->ClearCtrlCapture();
        if (self.IsNotNull())
            self->ResetState();
        return;
    }

    IWSkin* owner = this->GetOwner();
    WLPoint cursor;
    if (owner && ::GetCursorPos(&cursor) && owner->GetWnd().ScreenToClient(&cursor))
        StepTo(cursor);
}

template <class BtnX>
void TWSkinMoveBtn<BtnX>::StepTo(WLPoint point) {
    const int dx = point.x - m_grab.x - this->GetRect().left;
    const int dy = point.y - m_grab.y - this->GetRect().top;
    if (dx == 0 && dy == 0)
        return;

    const CWSCtrlGuard self(this);
    this->SetPos(this->GetPos().x + dx, this->GetPos().y + dy, 1);
    if (self->QueryBtn()->IsEnableDragEvent())
        DoDrag();
    self->Invalidate();
}

template class TWSkinMoveBtn<CWSkinBtnX>;
template class TWSkinMoveBtn<CWSkinBtnExX>;

int CWSkinMoveBtn::Create(IWSkin* owner, CWSCtrl parent) {
    if (!TWSkinMoveBtn::Create(owner, std::move(parent)))
        return 0;
    SetRClickMode(0);
    return 1;
}

void CWSkinMoveBtnEx::Destroy() {
    m_sliderPressed = false;
    TWSkinMoveBtn::Destroy();
}

void CWSkinMoveBtnEx::SetBareState(WLSTATE state, WLBTN button) {
    if (std::exchange(m_sliderPressed, state == STATE_PRESSED) && state != STATE_PRESSED)
        DoSilderClickup();
    if (state == GetOwnState())
        return;

    const CWSCtrlGuard self(this);
    CWSkinBtnEx::SetState(state, button);
    if (self.IsNotNull() && GetOwnState() == state)
        ReportState();
}
