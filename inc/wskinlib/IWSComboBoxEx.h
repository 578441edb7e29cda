#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

/// A combo box: a line of text with a drop-down list of items, which are numbered from 0.
///
/// Its listener hears `OnComboBoxSelChange` as the mouse moves over the open list, and `OnComboBoxRet` for a choice.
/// Adding, deleting or clearing items while the list is open first ends the list as cancelled: the text of before the
/// opening comes back and no choice is heard. Item data and the shown text may change without ending it.
class IWSComboBoxEx : public IWSkinCtrlBase {
    IM_NULL(IWSComboBoxEx)

    enum STYLE : int { STYLE_DEFAULT = 1, STYLE_DARK = 2 };

    /// 0 on the null object too: ask `IsNullComboBoxEx`.
    int IsNull() override { return 0; }
    virtual int IsNullComboBoxEx() { return 1; }

    /// 0 lets the user edit the text, which a new combo box does not.
    virtual void SetDropList(int dropList) {}
    /// Drops the items with their data and the selection; the shown text stays.
    virtual void ClearAllString() {}
    /// Both answer the index of what is then the last item. `DeleteString` also answers -1 for a wrong index. Neither
    /// changes the shown text, be it an item's or what the user typed, except that deleting the selected item clears
    /// the selection and the text.
    virtual int AddString(const wchar_t* text) { return -1; }
    virtual int DeleteString(int index) { return -1; }

    /// The shown text; the selection does not follow it.
    virtual void SetTextString(const wchar_t* text) {}
    virtual void SetEditBK(COLORREF color) {}
    virtual void SetEditTextColor(COLORREF color) {}
    virtual CImObT<IImWStr> GetTextString() { return CImObj(L""); }
    /// The greatest height of the list, and the height of its rows, in pixels.
    virtual void SetHeight(int height) {}
    virtual void SetItemHeight(int height) {}

    /// Selects an item and shows its text; -1 selects none. The listener is not told.
    virtual void SetCurSel(int index) {}
    /// The item's text, valid until the item is removed.
    virtual const wchar_t* GetLBTextW(int index) { return L""; }
    virtual int GetCurSel() { return -1; }
    /// The first item from `start` on with exactly this text, or -1.
    virtual int FindString(int start, const wchar_t* text) { return -1; }
    virtual void SetItemData(int index, CImObj value) {}
    virtual CImObj GetItemData(int index) { return {}; }

    /// Replaces the text for good by a face that the listener fills in `OnComboBoxItemOwnerDraw`; the rows then come
    /// from `OnComboBoxCreateItem`.
    virtual void SetItemOwnerDraw(int ownerDraw) {}
    virtual int GetItemCount() { return 0; }
    /// In owner-draw mode, replaces the items by that many empty ones.
    virtual void SetOwnerDrawItemCount(int count) {}
    /// The row that the mouse last entered in the open list, or -1.
    virtual int GetCurMoveSel() { return -1; }
    /// Whether this combo box's list is open.
    virtual int IsPopComboBoxList() { return 0; }

    /// The look of the list from its next opening on; `kNoColor` is the default.
    virtual void SetListBoderColor(COLORREF color) {}
    virtual void SetListItemHoverColor(COLORREF color) {}
    virtual void SetListItemDownColor(COLORREF color) {}
    virtual void SetListItemNormalColor(COLORREF color) {}
    virtual void SetListItemTextColor(COLORREF color) {}
    virtual void SetHasListFrameEdge(int hasEdge) {}
    /// The context menu of the editable text.
    virtual void SetEnableMenu(int enable) {}
    /// Only `STYLE_DARK` does anything; there is no way back.
    virtual void SetStyle(int style) {}
};
