#include "wskinlib/WSkinBtnX.h"

#include "corvane/surface.h"
#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinBtnDraw.h"

using namespace wnd_lib;

template <class Btn>
TWSkinBtnX<Btn>::~TWSkinBtnX() {
    TWSkinBtnX::Destroy();
}

template <class Btn>
void TWSkinBtnX<Btn>::Destroy() {
    const WLHeld<CImObj> releasedLast(std::move(m_draws));
    const WLHeld<CImObT<IWSkinInfoObj>> tip(m_infoTip);
    tip->HideInfoTip();
    Btn::Destroy();
}

template <class Btn>
void TWSkinBtnX<Btn>::SetLockState(IWSkinBtn::WLSTATE state) {
    if (state == m_lockState || this->_IsNull())
        return;
    m_lockState = state;
    this->Invalidate();
}

template <class Btn>
void TWSkinBtnX<Btn>::SetBtnDraw(CImObT<IWSkinCtrlDraw> draw, int index) {
    if (index == 0 && m_draws.IsNull() && !this->_IsNull())
        m_draws.NewSet(0);
    // The drawer that goes may be a host's, whose end may do anything.
    const WLHeld<CImObT<IWSkinCtrlDraw>> given(std::exchange(draw, {}));
    const WLHeld<CImObT<IImSet>> draws(m_draws);
    draws->SetAt(index, given);
}

template <class Btn>
void TWSkinBtnX<Btn>::SetBtnDrawCount(int count) {
    if (count <= 0 || this->_IsNull()) {
        m_draws.Clear();
        return;
    }
    if (m_draws.IsNull())
        m_draws.NewSet(0);
    const WLHeld<CImObT<IImSet>> draws(m_draws);
    draws->SetSize(count);
}

template <class Btn>
template <class Drawer, class Look>
Look* TWSkinBtnX<Btn>::QueryLook() {
    const CImObj draw = GetBtnDraw(m_curDraw);
    return draw.IsNull() ? Look::GetNull() : &*CImObT<Drawer>(draw);
}

template <class Btn>
IWSkinBtnColor* TWSkinBtnX<Btn>::QueryBtnColor() {
    return QueryLook<CWSkinBtnDrawColor, IWSkinBtnColor>();
}

template <class Btn>
IWSkinBtn4State* TWSkinBtnX<Btn>::QueryBtn4State() {
    return QueryLook<CWSkinBtnDraw4State, IWSkinBtn4State>();
}

template <class Btn>
IWSStringBtn* TWSkinBtnX<Btn>::QueryStringBtn() {
    return QueryLook<CWSkinBtnDrawString, IWSStringBtn>();
}

template <class Btn>
IWSkinScale* TWSkinBtnX<Btn>::QueryScale() {
    return QueryLook<CWSkinBtnDraw4State, IWSkinScale>();
}

template <class Btn>
void TWSkinBtnX<Btn>::SetState(IWSkinBtn::WLSTATE state, IWSkinBtn::WLBTN button) {
    const IWSkinBtn::WLSTATE oldState = this->GetOwnState();
    if (this->_IsNull() || (state == oldState && state != IWSkinBtn::STATE_PRESSED)) {
        Btn::SetState(state, button);
        return;
    }

    const CWSCtrlGuard self(this);
    Btn::SetState(state, button);
    if (self.IsNull() || this->GetOwnState() != state)
        return;
    if (oldState == IWSkinBtn::STATE_NORMAL && state != IWSkinBtn::STATE_DISABLED && !ShowInfoTip())
        return;
    if (Btn::kReportsStateLast && state != oldState && !this->ReportState())
        return;
    if (this->GetOwnState() == IWSkinBtn::STATE_PRESSED && QueryInfoBtn()->GetHideOnPress() == 1) {
        const WLHeld<CImObT<IWSkinInfoObj>> tip(m_infoTip);
        tip->HideInfoTip();
    }
}

/// Answers whether the button is still there.
template <class Btn>
bool TWSkinBtnX<Btn>::ShowInfoTip() {
    if (m_infoTip.IsNull() || !this->GetOwner())
        return true;
    const CWSCtrlGuard self(this);
    const WLRect rect = this->GetRect();
    const WLHeld<CImObT<IWSkinInfoObj>> tip(m_infoTip);
    tip->ShowInfoTip(this->GetOwnerWnd(), &rect, CWSCtrlLent(self));
    return self.IsNotNull();
}

template <class Btn>
void TWSkinBtnX<Btn>::_OnPaint(WLDC& dc) {
    if (this->_IsNull())
        return;

    const CWSCtrlGuard self(this);
    if (const wnd_lib::WLHeld<CImObj> paint(this->GetScriptValue()); paint.IsNotNull()) {
        IWSkin* owner = this->GetOwner();
        const wnd_lib::WLHeld<CImObj> args(
            CImObj::ListOf({owner ? owner->GetCurPaintDC() : CImObj(), this->GetRefObj()}));
        paint.CallBack(nullptr, args);
    } else if (CImObT<IWSkinCtrlDraw> draw = GetBtnDraw(m_curDraw); draw.IsNotNull()) {
        const WLFaultUndo dropDraw = WLFaultUndo::Emptying(draw);
        this->PaintInState(m_lockState, [&] { draw->Draw(CWSCtrlLent(self), dc); });
        return;
    }
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(self->GetTextObj());
    caption->Draw(dc);
}

template class TWSkinBtnX<CWSkinBtn>;
template class TWSkinBtnX<CWSkinBtnEx>;

void CWSkinBtnExX::_ModifyAllCtrlAlpha() {
    if (_IsNotNull())
        QueryBtnColor()->ApplyCtrlAlpha(this);
}

COLORREF CWSkinBtnExX::GetCtrlRealDrawBk() {
    return _IsNull() ? kNoColor : QueryBtnColor()->GetCurBkColor(this);
}

bool CWSkinBtnExX::PaintWithoutCaption(WLDC& dc) {
    const CWSCtrlGuard self(this);
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(GetTextObj());
    SetTextObj({});
    {
        const wnd_lib::WLOnCutShort putBack([&] { self->SetTextObj(caption); });
        TWSkinBtnX::_OnPaint(dc);
    }
    self->SetTextObj(caption);
    return self.IsNotNull();
}

int CWSkinBtnExX::CreateWithStockLook(IWSkin* owner, CWSCtrl parent) {
    if (_IsNull())
        return 0;
    if (!TWSkinBtnX::Create(owner, std::move(parent))) {
        IM_LOG_FAILED("!__super::Create( pWnd , pParent )");
        return 0;
    }
    SetTextObj(g_skinRes->NewTextX());
    SetBtnDraw(g_skinRes->NewBtnDraw4State(), 0);
    return 1;
}
