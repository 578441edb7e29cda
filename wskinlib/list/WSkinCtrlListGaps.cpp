// The control list: gaps that open and close between the rows.

#include <algorithm>

#include "wskinlib/WSkinCtrlList.h"

namespace {

constexpr unsigned kGapTimerMs = 20;
constexpr DWORD kMinStepSpacingMs = 30;
constexpr int kMaxSharedStep = 8;

using Gap = CImObT<IWSCtrlListInterval>;
using ColorRow = CImObT<CWSkinCtrlListColorItem>;

/// Any other kind of row reads as the null coloured row, and so has no gap.
Gap GapOf(const CImObj& row) {
    return ColorRow(row)->GetTopInterval();
}

/// Answers the pixels that the gap gave up.
int Shrink(IWSCtrlListInterval& gap) {
    const int before = gap.m_curHeight;
    if (before > gap.m_targetHeight)
        gap.m_curHeight = std::max(before + gap.m_step, gap.m_targetHeight);
    return before - gap.m_curHeight;
}

/// By its share of what the closing gaps gave up, so that the rows below stand still; without one, by its own step.
bool Grow(IWSCtrlListInterval& gap, int share) {
    if (share <= 0 && gap.m_curHeight >= gap.m_targetHeight)
        return false;
    gap.m_curHeight = std::min(gap.m_curHeight + (share > 0 ? share : gap.m_step), gap.m_targetHeight);
    return true;
}

}  // namespace

CImObT<IWSCtrlListInterval> CWSkinCtrlList::GetItemTopInterval(CWSCtrl item) {
    return GapOf(item->GetCtrlObj());
}

void CWSkinCtrlList::SetItemTopInterval(CWSCtrl item, CImObT<IWSCtrlListInterval> gap) {
    if (item.IsNotNull())
        SetGap(item.GetCtrlObj(), gap);
}

void CWSkinCtrlList::SetGap(const CImObj& row, const Gap& gap) {
    ColorRow(row)->SetTopInterval(gap);
    if (gap.IsNull()) {
        m_aniItemList->Remove(row);
        if (m_aniItemList->GetCount() == 0)
            StopAniItemTimer();
        return;
    }
    if (!m_aniItemList->Find(row))
        m_aniItemList->AddTail(row);
    StartAniItemTimer();
}

void CWSkinCtrlList::StartAniItemTimer() {
    if (!m_aniTimer.IsRunning())
        m_aniTimer.Start(kGapTimerMs, this);
}

void CWSkinCtrlList::RemoveAllItemTopInterval() {
    // These may be the last references to deleted rows, so they go last.
    const ImStlVector rows = m_aniItemList->Snapshot();
    for (const ColorRow row : rows)
        row->SetTopInterval({});
    m_aniItemList->RemoveAll();
}

void CWSkinCtrlList::MakeAnimateInterval(CImObj index, int height) {
    for (const CImObj& row : m_aniItemList->Snapshot())
        GapOf(row)->AimAt(0);
    if (index.IsNull())
        return;

    const CWSCtrl row = FindItemByIndex(index.GetInt());
    const CWSCtrl carrier = row.IsNull() ? GetTailIntervalItem() : row;
    Gap gap = GetItemTopInterval(carrier);
    if (gap.IsNull()) {
        gap = New<IWSCtrlListInterval>();
        SetItemTopInterval(carrier, gap);
    }
    gap->AimAt(height);
    gap->m_itemIndex = row.IsNull() ? -1 : index.GetInt();
}

int CWSkinCtrlList::UpdateAniItem() {
    const DWORD now = g_imTime->GetTickCount();
    if (now - m_aniLastTick < kMinStepSpacingMs)
        return 1;
    m_aniLastTick = now;

    const CWSCtrlGuard self(this);
    if (!StepGaps())
        return 0;
    self->QueryCtrlList()->UpdateContent();
    // A row that is dragged past the end keeps the gap that opens there in view.
    if (self.IsNotNull() && m_drag.toIndex == -1 && m_dragView.IsNotNull())
        SetFV(CalcMaxFV());
    return 1;
}

bool CWSkinCtrlList::StepGaps() {
    const ImStlVector rows = m_aniItemList->Snapshot();
    std::vector<Gap> opening;
    int freed = 0;
    for (const CImObj& row : rows) {
        const Gap gap = GapOf(row);
        if (gap->m_step > 0) {
            opening.push_back(gap);
            continue;
        }
        freed += Shrink(*gap);
        if (gap->m_curHeight <= 0)
            SetGap(row, {});
    }

    bool changed = freed != 0;
    for (const Gap& gap : opening)
        changed |= Grow(*gap, std::min(freed / static_cast<int>(opening.size()), kMaxSharedStep));
    return changed;
}

void CWSkinCtrlList::OnTimer(WLTimer* timer) {
    if (m_autoScrollTimer.IsTimer(timer)) {
        ScrollAtEdge();
    } else if (m_aniTimer.IsTimer(timer)) {
        const CWSCtrlGuard self(this);
        UpdateAniItem();
        if (self.IsNotNull() && m_aniItemList->GetCount() == 0)
            StopAniItemTimer();
    }
}
