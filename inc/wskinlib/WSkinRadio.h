#pragma once

#include "wskinlib/WSkinBtn.h"

/// A check picture and a caption. A click does not check it: its `CWSkinRadioSet` or the host does.
class QUILLET_API CWSkinRadio : public CWSkinBtn, public TWSkinIntf<IWSkinRadio> {
public:
    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSkinRadio* QueryRadio() override { return this; }
    /// Sets the check, which `GetCheck` answers and `IsSel` does not.
    void SetSel(int check) override;
    int OnTextObjAdjustWidth(int extra, int limit) override;
    void _OnPaint(wnd_lib::WLDC& dc) override;

    void SetImage(const wchar_t* normal, const wchar_t* normalChecked, const wchar_t* hover,
                  const wchar_t* hoverChecked) override;
    void SetDisableImage(const wchar_t* checked, const wchar_t* unchecked) override;
    void SetTransColor(COLORREF color) override { m_transColor = color; }
    void SetCheck(int check) override { SetSel(check); }
    int GetCheck() override { return m_check; }
    void SetTextInterval(int interval) override { m_textInterval = interval; }

private:
    struct Images {
        CImg normal;
        CImg hover;
        CImg disabled;
    };

    const CImg& GetImage(WLSTATE state) const;

    int m_check = 0;
    Images m_unchecked;
    Images m_checked;
    COLORREF m_transColor = kNoColor;
    int m_textInterval = 2;
};

/// Flips its check at every click, before the listener hears of it.
class QUILLET_API CWSkinCheckBox : public CWSkinRadio {
public:
    void DoClickUp() override;
};
