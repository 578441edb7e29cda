#pragma once

#include "wskinlib/WSCtrl.h"

class CWSComboBoxItemBase;

/// The keys of the `IImIMap` that describes a drop-down list. Lengths are in pixels.
enum WSCOMBOLIST_PARAM : unsigned {
    WSCOMBOLIST_MAX_HEIGHT,
    WSCOMBOLIST_ROW_HEIGHT,
    WSCOMBOLIST_ROWS,  ///< an `IImIMap` of wide texts by row index; "&&" shows as "&"
    WSCOMBOLIST_MIN_WIDTH,
    WSCOMBOLIST_SELECTION,  ///< -1 for none
};

/// What a drop-down list asks of, and tells, whoever opened it. A list whose owner is destructed stops calling it.
class QUILLET_API IIComboBoxListCtrlCall : public CWSLifetime {
    IM_NULL(IIComboBoxListCtrlCall)

    enum COMBOBOXLIST_EVENT : int {
        COMBOBOXLIST_HOVER,  ///< the mouse entered the row whose index is `wParam`
    };

    virtual int HasFocus() { return 0; }
    /// Non-zero has every row made by `AddComboBoxItem`.
    virtual int IsOwnerDraw() { return 0; }
    /// Answer `New<X>(parent)` of a class derived from `CWSComboBoxItemBase`, or an empty value to leave the row out.
    virtual CImObT<CWSComboBoxItemBase> AddComboBoxItem(int index, CImObj parent);
    virtual void HandleEvent(COMBOBOXLIST_EVENT event, UINT wParam, LONG lParam) {}
    /// The list opened with `token` is about to be replaced by another; `result` is -1.
    virtual void HandleRet(int result, UINT token) {}
    /// The distance by which a list that opens upwards clears its owner.
    virtual int GetCtrlHeight() { return 0; }

protected:
    ~IIComboBoxListCtrlCall() = default;
};

/// Shows drop-down lists, one at a time.
class IWSComboBoxListLib {
    IM_NULL(IWSComboBoxListLib)

    /// Ends the list that is open, shows a new one at a screen point without activating it, and runs a message loop
    /// until that ends. Answers the index of the pressed row, or -1. A `WM_QUIT` ends the list and is left for the
    /// host's loop.
    ///
    /// `param` is keyed by `WSCOMBOLIST_PARAM`; `call` may be null. A colour of `kNoColor` keeps the default, and
    /// `frameEdge` 0 makes the corners flat.
    virtual int PopComboBoxList(HWND owner, int x, int y, CImObj param, IIComboBoxListCtrlCall* call, UINT token,
                                COLORREF border = kNoColor, COLORREF normal = kNoColor, COLORREF down = kNoColor,
                                COLORREF hover = kNoColor, COLORREF text = kNoColor, COLORREF background = kNoColor,
                                int frameEdge = 1) {
        return -1;
    }
    virtual void CloseComboBoxList() {}
    virtual BOOL IsComboBoxListOpen() { return FALSE; }
    /// Whether the open list was opened with this call-back, or for this window.
    virtual BOOL IsComboBoxListOwner(IIComboBoxListCtrlCall* call) { return FALSE; }
    virtual BOOL IsComboBoxListOwnerWnd(HWND wnd) { return FALSE; }
    /// Whether the window is the open list itself.
    virtual BOOL IsComboBoxListWnd(HWND wnd) { return FALSE; }

protected:
    ~IWSComboBoxListLib() = default;
};

extern QUILLET_API IWSComboBoxListLib* g_ComboBoxListLib;
