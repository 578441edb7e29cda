#pragma once

#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinStatic.h"

/// The progress bar. The control is the trough; the bar is not among its children, and is sized at every paint.
///
/// The position is not clamped, so the bar may run past the trough.
class QUILLET_API CWSProgressCtrl : public CWSkinStaticXEx, public TWSkinIntf<IWSProgressCtrl> {
    IM_CLASS(CWSProgressCtrl, CWSkinStaticXEx, "QUILLET")

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSProgressCtrl* QueryProgressCtrl() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;

    void SetProgressPos(int pos) override { Change(m_position, pos); }
    void SetProgressRange(int range) override { Change(m_range, range); }
    void SetBarMargin(int margin) override { Store(m_barMargin, margin); }
    int GetProgressPos() override { return m_position; }
    int GetProgressRange() override { return m_range; }
    CWSCtrl GetBarCtrl() override { return CWSCtrl(m_bar.Value()); }

private:
    static constexpr int kUnset = -1;
    static constexpr int kDefaultBarMargin = 1;

    void Change(int& member, int value);

    int m_range = kUnset;
    int m_position = kUnset;
    int m_barMargin = kDefaultBarMargin;
    TWSUncopied<CImObT<CWSkinStaticXEx>> m_bar;
};
