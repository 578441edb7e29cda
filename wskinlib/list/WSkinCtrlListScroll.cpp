// The control list: scrolling by call, key, wheel and scroll bar.

#include <algorithm>
#include <cstdint>

#include "wndlib/Saturate.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinCtrlList.h"
#include "wskinlib/WSkinListEvent.h"

namespace {

/// How much of the view a page step keeps.
constexpr int kPageOverlap = 20;

}  // namespace

int CWSkinCtrlList::SetFV(int fv) {
    fv = std::clamp(fv, 0, CalcMaxFV());
    return std::exchange(m_fv, fv) != fv;
}

void CWSkinCtrlList::ScrollTo(int fv, void (CWSkinCtrlList::*update)()) {
    const CWSCtrlGuard self(this);
    m_fv = std::max(fv, 0);
    GetSkinEvent()->OnCtrlListScroll(CWSCtrlLent(self), m_fv);
    if (self.IsNotNull())
        (this->*update)();
}

void CWSkinCtrlList::MakeLineVisible(int line, unsigned char mode) {
    if (line < 0 || line >= GetItemCount())
        return;

    const int top = CalcLineY(line, kSlotTop);
    const int bottom = Saturate(top + GetSlot(FindItemByIndex(line)).Total());
    const int viewHeight = GetViewHeight();
    int aligned = m_fv;
    if (mode == kScrollToCenter || mode == kScrollToTop) {
        const int centred = Saturate((std::int64_t{top} + bottom) / 2 - viewHeight / 2);
        aligned = std::clamp(mode == kScrollToTop ? top : centred, 0, CalcMaxFV());
    }

    constexpr auto kUpdate = &CWSkinCtrlList::UpdateContentEx;
    if (aligned != m_fv)
        ScrollTo(aligned, kUpdate);
    else if (m_topBerthBtn->GetVisible() && m_fv + viewHeight > top)
        ScrollTo(top - m_topBerthBtn->GetSize().cy, kUpdate);  // even a line that is in full view; hosts count on it
    else if (m_fv > top)
        ScrollTo(top, kUpdate);
    else if (m_fv + viewHeight < bottom)
        ScrollTo(bottom - viewHeight, kUpdate);
}

void CWSkinCtrlList::ShowLineAtTop(int line) {
    ScrollTo(CalcLineY(line, kSlotTop), &CWSkinCtrlList::UpdateContent);
}

int CWSkinCtrlList::ScrollLineUp(CWSCtrl) {
    if (m_fv <= 0)
        return 0;
    ScrollTo(CalcLineY(CalcCurFirstVisibleLine() - 1, kSlotTop), &CWSkinCtrlList::UpdateContentEx);
    return 1;
}

int CWSkinCtrlList::ScrollLineDown(CWSCtrl) {
    const int maxFV = CalcMaxFV();
    if (m_fv >= maxFV) {
        m_fv = maxFV;
        return 0;
    }
    const int line = CalcCurFirstVisibleLine();
    const int next =
        line < GetItemCount() - 1 ? CalcLineY(line + 1, kSlotTop) : CalcLineY(line, kSlotBottom) - GetViewHeight();
    ScrollTo(std::min(next, maxFV), &CWSkinCtrlList::UpdateContentEx);
    return 1;
}

int CWSkinCtrlList::ScrollPageUp(CWSCtrl bar) {
    m_scrollPageSize = GetSize().cy - kPageOverlap;
    if (m_scrollPageSize < 0)
        return ScrollLineUp(CWSCtrlLent(bar));
    if (m_fv <= 0)
        return 0;
    ScrollTo(m_fv - m_scrollPageSize, &CWSkinCtrlList::UpdateContent);
    return 1;
}

int CWSkinCtrlList::ScrollPageDown(CWSCtrl bar) {
    m_scrollPageSize = GetSize().cy - kPageOverlap;
    if (m_scrollPageSize < 0)
        return ScrollLineDown(CWSCtrlLent(bar));
    const int maxFV = CalcMaxFV();
    if (m_fv >= maxFV) {
        m_fv = maxFV;
        return 0;
    }
    ScrollTo(m_fv + std::min(m_scrollPageSize, maxFV - m_fv), &CWSkinCtrlList::UpdateContent);
    return 1;
}

int CWSkinCtrlList::ScrollPos(CWSCtrl, int pos) {
    const CWSCtrlGuard self(this);
    m_scrollBar->QueryScrollBar()->SetPos(pos);
    if (self.IsNotNull())
        ScrollTo(pos, &CWSkinCtrlList::UpdateContentEx);
    return 1;
}

int CWSkinCtrlList::ScrollTrack(CWSCtrl, int pos) {
    ScrollTo(pos, &CWSkinCtrlList::UpdateContent);
    return 1;
}

void CWSkinCtrlList::OnBtnTopMostClickDown(CWSCtrl, int, int) {
    Post(CWSkinListEvent::kTopMostClick, GetFV(), CalcMaxFV());
}

void CWSkinCtrlList::OnBtnTopClickDown(CWSCtrl, int, int) {
    Post(CWSkinListEvent::kTopClick, GetFV(), CalcMaxFV());
}

void CWSkinCtrlList::OnBtnBottomMostClickDown(CWSCtrl, int, int) {
    Post(CWSkinListEvent::kBottomMostClick, GetFV(), CalcMaxFV());
}

void CWSkinCtrlList::OnBtnBottomClickDown(CWSCtrl, int, int) {
    Post(CWSkinListEvent::kBottomClick, GetFV(), CalcMaxFV());
}

void CWSkinCtrlList::_OnMouseWheel(int, int, short delta, unsigned) {
    const bool down = delta < 0;
    if (m_wheelRot <= 0) {
        if (down)
            ScrollLineDown(CWSCtrlLent(m_scrollBar));
        else
            ScrollLineUp(CWSCtrlLent(m_scrollBar));
        return;
    }
    const int step = down ? std::min(m_wheelRot, CalcMaxFV() - m_fv) : -std::min(m_wheelRot, m_fv);
    if (step != 0) {
        m_fv += step;
        UpdateContentEx();
    }
}

long CWSkinCtrlList::MouseWheeler_Proc(int x, int y, short delta, unsigned keys, int& handled) {
    if (!GetOwner() || !m_scrollBar->GetVisible() || !IsVisiblable())
        return 0;
    handled = 1;
    const CWSCtrlGuard self(this);
    GetOwner()->GetSkinEvent()->OnSkinCtrlMouseWheel(CWSCtrlLent(self), x, y, delta, keys);
    self->OnMouseWheel(x, y, delta, keys);
    return 0;
}

LRESULT CWSkinCtrlList::ProcessMessage(UINT message, WPARAM wParam, LPARAM, int&) {
    if ((message != WM_KEYDOWN && message != WM_SYSKEYDOWN) || (wParam != VK_DOWN && wParam != VK_UP))
        return 0;

    const int step = wParam == VK_DOWN ? 1 : -1;
    int index = GetSel() + step;
    while (FindItemByIndex(index).IsNotNull() && FindItemByIndex(index)->GetEnable() != 1)
        index += step;
    if (FindItemByIndex(index).IsNull())
        return 0;

    const CWSCtrlGuard self(this);
    if (m_enableSelByUpDownArrow) {
        SetSel(index);
        if (self.IsNotNull())
            MakeLineVisible(GetSel(), kScrollLeast);
    }
    self->Invalidate();
    return 0;
}
