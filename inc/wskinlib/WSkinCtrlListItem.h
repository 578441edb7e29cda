#pragma once

#include "wskinlib/WSkinBtnX.h"

/// The animated gap above a row of a control list. Heights are in pixels.
class QUILLET_API IWSCtrlListInterval : public CImOQuery {
    IM_CLASS(IWSCtrlListInterval, CImOQuery, "QUILLET")

    void _ResetNull() override { m_targetHeight = m_curHeight = m_step = m_itemIndex = 0; }

    /// Sets the target, and from its distance the step.
    void AimAt(int height);

    int m_targetHeight = 0;
    int m_curHeight = 0;
    int m_step = 0;       ///< positive while the gap opens
    int m_itemIndex = 0;  ///< the row that it was opened for; -1 below the last row
};

/// The standard row of a control list: a colour button that can be selected, dragged, pinned and given a gap.
class QUILLET_API CWSkinCtrlListColorItem : public CWSkinBtnExX {
    IM_CLASS(CWSkinCtrlListColorItem, CWSkinBtnExX, "QUILLET")

    /// The case index of a group header.
    static constexpr int kHeaderCase = 1;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    CWSkinEvent* GetSkinEvent() override;

    int IsSel() override { return m_selected; }
    void SetSel(int selected) override { Store(m_selected, selected); }
    int GetCaseIndex() override { return m_caseIndex; }
    void SetCaseIndex(int index) override { Store(m_caseIndex, index); }

    /// For the list alone, which keeps track of the rows that have a gap.
    void SetTopInterval(CImObT<IWSCtrlListInterval> gap) { Store(m_gap, std::move(gap)); }
    CImObT<IWSCtrlListInterval> GetTopInterval() const { return m_gap; }

    /// Makes `listener`, a part of `list`, hear this row for as long as that list lives. A value can hold a row longer.
    void ReportTo(CWSCtrl list, CWSkinEvent* listener);

private:
    int m_selected = 0;
    int m_caseIndex = 0;
    CImObT<IWSCtrlListInterval> m_gap;
    CWSCtrl m_list;
    CWSkinEvent* m_listListener = nullptr;
};
