#pragma once

#include "wskinlib/IWSComboBoxList.h"

/// The object behind `g_ComboBoxListLib`. It finds the open list in the named-window registry.
class CWSComboBoxListLib final : public IWSComboBoxListLib {
public:
    static CWSComboBoxListLib* GetInstance();

    int PopComboBoxList(HWND owner, int x, int y, CImObj param, IIComboBoxListCtrlCall* call, UINT token,
                        COLORREF border, COLORREF normal, COLORREF down, COLORREF hover, COLORREF text,
                        COLORREF background, int frameEdge) override;
    void CloseComboBoxList() override;
    BOOL IsComboBoxListOpen() override;
    BOOL IsComboBoxListOwner(IIComboBoxListCtrlCall* call) override;
    BOOL IsComboBoxListOwnerWnd(HWND wnd) override;
    BOOL IsComboBoxListWnd(HWND wnd) override;

private:
    int m_popCount = 0;
};
