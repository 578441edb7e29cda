#pragma once

#include "wskinlib/WSkinBtnX.h"

/// The header button of a table column. It only shows the sort hint that it is told to.
class QUILLET_API CWListLabelBtn : public CWSkinBtnExX, public TWSkinIntf<IWListLabelBtn> {
    IM_CLASS(CWListLabelBtn, CWSkinBtnExX, "QUILLET")

    int Create(IWSkin* owner, CWSCtrl parent) override { return CreateWithStockLook(owner, std::move(parent)); }
    IWListLabelBtn* QueryListLabelBtn() override { return this; }
    void GetCtrlTextRect(RECT* rect) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;

    void SetScaleMargin(int left, int right) override { QueryScale()->SetScaleParam(left, right, 0, 0); }
    void SetSortHint(int show, int direction) override;
    int IsShowSortHint() override { return m_showHint; }
    void SetSortHintImage(const char* descending, const char* ascending) override;
    void SetSortDirection(int direction) override { Store(m_direction, direction); }
    int GetSortDirection() override { return m_direction; }
    void SetSortHintOff(int off) override { Store(m_hintOff, off); }
    int IsSortHintOff() override { return m_hintOff; }

private:
    int GetHintLeft(const wnd_lib::WLRect& textRect);

    int m_hintOff = 0;
    int m_showHint = 0;
    int m_direction = 0;
    CImg m_descending;
    CImg m_ascending;
};
