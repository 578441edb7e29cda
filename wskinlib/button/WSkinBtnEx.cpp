#include <cstdlib>

#include "dastrel/dastrel.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinBtn.h"

namespace {

constexpr int kDragThreshold = 10;
/// The window parameter of the windows whose presses are traced.
constexpr unsigned kTracedSkinType = 1;

std::string NarrowName(IWSkinCtrl& ctrl) {
    return g_strHelp->Narrow(ctrl.GetCtrlName()->View());
}

bool IsBeyondThreshold(long long from, long long to) {
    return std::abs(from - to) > kDragThreshold;
}

}  // namespace

void CWSkinBtnEx::Destroy() {
    m_dragEvents = false;
    m_dragStarted = false;
    m_downPos = {kNowhere, kNowhere};
    TWSkinBtn::Destroy();
}

IWSkinBtn::WLBTN CWSkinBtnEx::GetClickBtn() {
    const CWSCtrl source = GetStateSource();
    return source.IsNull() ? TWSkinBtn::GetClickBtn() : source->QueryBtn()->GetClickBtn();
}

void CWSkinBtnEx::DoClickDown() {
    if (StartRepeat())
        TWSkinBtn::DoClickDown();
}

void CWSkinBtnEx::_ResetState() {
    if (!IgnoresInput() && DropDragCapture())
        TWSkinBtn::_ResetState();
}

void CWSkinBtnEx::_OnLButtonDown(int x, int y, unsigned flags) {
    if (_IsNull())
        return;
    if (IsPressTraced())
        IM_LOG_INFO("CWSkinBtnEx::_OnLButtonDown 1 %d _ %s", GetOwnState(), NarrowName(*this).c_str());
    if (IsDisable())
        return;

    const bool inside = IsInside(x, y);
    if (inside) {
        m_downPos = {x, y};
        m_dragStarted = false;
    }
    const CWSCtrlGuard self(this);
    TWSkinBtn::_OnLButtonDown(x, y, flags);
    if (self.IsNotNull() && inside && m_dragEvents && !IsDisable())
        SetCtrlCapture();
    if (self.IsNotNull() && IsPressTraced())
        IM_LOG_INFO("CWSkinBtnEx::_OnLButtonDown 2 %d _ %s ", GetOwnState(), NarrowName(*this).c_str());
}

void CWSkinBtnEx::_OnLButtonUp(int x, int y, unsigned flags) {
    if (_IsNull() || !DropDragCapture())
        return;
    m_downPos = {kNowhere, kNowhere};
    TWSkinBtn::_OnLButtonUp(x, y, flags);
}

void CWSkinBtnEx::_OnMouseMove(int x, int y, unsigned flags) {
    if (m_processMoves)
        TWSkinBtn::_OnMouseMove(x, y, flags);
}

void CWSkinBtnEx::OnMoveWhilePressed(int x, int y) {
    if (!m_dragEvents || m_dragStarted || m_downPos.x == kNowhere || m_downPos.y == kNowhere)
        return;
    if (IsBeyondThreshold(m_downPos.x, x) || IsBeyondThreshold(m_downPos.y, y)) {
        m_dragStarted = true;
        Notify(&CWSkinEvent::OnBtnDrag);
    }
}

/// Answers whether the button is still there.
bool CWSkinBtnEx::DropDragCapture() {
    if (!m_dragEvents)
        return true;
    const CWSCtrlGuard self(this);
    ClearCtrlCapture();
    return self.IsNotNull();
}

bool CWSkinBtnEx::IsStrayReleaseAClick() {
    if (!IsInTracedWindow())
        return false;
    static const int traced = g_dastrelLib->GetInt("appLog", 1);  // here a missing parameter counts as on
    return traced != 0;
}

bool CWSkinBtnEx::IsPressTraced() {
    static const int traced = g_dastrelLib->GetInt("appLog", 0);
    return traced && IsInTracedWindow();
}

bool CWSkinBtnEx::IsInTracedWindow() {
    return GetOwner() && GetOwner()->GetParam().GetUint() == kTracedSkinType;
}
