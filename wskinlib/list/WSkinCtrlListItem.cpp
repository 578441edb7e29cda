/*
 * Sets the speed at which a gap between rows nears its target height, and builds the coloured row,
 * which remembers its list so that events stop going to a listener whose list has gone.
 */
#include "wskinlib/WSkinCtrlListItem.h"

#include "tavlon/imlog.h"
#include "wskinlib/IWSkinRes.h"

namespace {

constexpr int kSlowStep = 3;
constexpr int kFastStep = 6;
constexpr int kFarDistance = 20;

}  // namespace

void IWSCtrlListInterval::AimAt(int height) {
    if (_IsNull())
        return;
    m_targetHeight = height;
    const int distance = height - m_curHeight;
    // From 0 to 30 the step is 6, from 0 to 20 it is 3. At equal heights it is -3, so StepGaps
    // counts the gap as closing.
    if (distance > 0)
        m_step = distance > kFarDistance ? kFastStep : kSlowStep;
    else
        m_step = distance < -kFarDistance ? -kFastStep : -kSlowStep;
}

int CWSkinCtrlListColorItem::Create(IWSkin* owner, CWSCtrl parent) {
    if (_IsNull())
        return 0;
    if (!CWSkinBtnExX::Create(owner, std::move(parent))) {
        IM_LOG_FAILED("!__super::Create( pWnd , pParent )");
        return 0;
    }
    SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0);
    return 1;
}

void CWSkinCtrlListColorItem::ReportTo(CWSCtrl list, CWSkinEvent* listener) {
    if (_IsNull())
        return;
    m_list = std::move(list);
    m_listListener = listener;
    SetSkinEvent(listener);
}

CWSkinEvent* CWSkinCtrlListColorItem::GetSkinEvent() {
    CWSkinEvent* listener = CWSkinBtnExX::GetSkinEvent();
    return listener == m_listListener && m_list.IsNull() ? g_skinLib->GetDefSkinEvent() : listener;
}
