#pragma once

#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinStatic.h"

/// The spin. It keeps no value and knows no range: each step reads the number in the buddy (0 when there is none),
/// offers the next one to the listener's `OnSpinValueChange`, and writes that back.
///
/// A button steps only while it has a press interval, which `IWSkinRes::CreateSpin` gives it. A listener that hides,
/// disables, resets or removes the spin in `OnSpinValueChange` calls that step off, and the press with it; one that
/// disables only the arrow, as at the end of a range, ends the press and keeps the step.
class QUILLET_API CWSkinSpinCtrl : public CWSkinStaticXEx, public CWSkinEvent, public TWSkinIntf<IWSkinSpin> {
    IM_CLASS(CWSkinSpinCtrl, CWSkinStaticXEx, "QUILLET")

    CWSkinSpinCtrl() = default;
    CWSkinSpinCtrl(const CWSkinSpinCtrl&) = default;
    CWSkinSpinCtrl& operator=(const CWSkinSpinCtrl&) = default;
    ~CWSkinSpinCtrl() override;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSkinSpin* QuerySpin() override { return this; }

    CWSCtrl GetBuddyCtrl() override { return m_buddy; }
    void SetBuddyCtrl(CWSCtrl buddy) override { Store(m_buddy, std::move(buddy)); }
    CWSCtrl GetUpBtn() override { return m_upBtn.Value(); }
    CWSCtrl GetDownBtn() override { return m_downBtn.Value(); }

    void _ResetState() override;
    void OnBtnClickRepeat(CWSCtrl btn) override;

private:
    CWSCtrl AddArrow(int top);

    TWSUncopied<CWSCtrl> m_upBtn;
    TWSUncopied<CWSCtrl> m_downBtn;
    CWSCtrl m_buddy;
    unsigned m_resets = 0;  ///< counts the resets, so that a step sees whether its listener ended the press
};
