#pragma once

#include "wskinlib/IWSComboBoxEx.h"
#include "wskinlib/IWSComboBoxList.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"

/// The combo box: a frame with an edit and an arrow, under which lies a button that opens and closes the list.
///
/// A copy shares the items and the parts of its source.
class QUILLET_API CWSkinComboBoxEx : public CWSkinCtrl,
                                     public TWSkinIntf<IWSComboBoxEx>,
                                     public CWSkinEvent,
                                     public IIComboBoxListCtrlCall {
public:
    CWSkinComboBoxEx() = default;
    CWSkinComboBoxEx(const CWSkinComboBoxEx&) = default;
    CWSkinComboBoxEx& operator=(const CWSkinComboBoxEx&) = default;
    ~CWSkinComboBoxEx() override;

    using CWSkinCtrl::GetNull;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    /// Also closes the list, if it is this combo box's.
    void Destroy() override;
    IWSComboBoxEx* QueryComboBoxEx() override { return this; }
    int GetCursor(int x, int y, HICON& cursor) override;
    /// Sets the colours of the default style, whatever the style is.
    void SetEnable(int enable) override;
    virtual void SetListBKColor(COLORREF color) { m_listColors.background = color; }

    int IsNullComboBoxEx() override { return 0; }
    void SetDropList(int dropList) override;
    void ClearAllString() override;
    int AddString(const wchar_t* text) override;
    int DeleteString(int index) override;
    void SetTextString(const wchar_t* text) override;
    void SetEditBK(COLORREF color) override;
    void SetEditTextColor(COLORREF color) override;
    CImObT<IImWStr> GetTextString() override;
    void SetHeight(int height) override { m_listHeight = height; }
    void SetItemHeight(int height) override { m_itemHeight = height; }
    void SetCurSel(int index) override;
    const wchar_t* GetLBTextW(int index) override { return m_texts->GetAt(index).GetWStr(); }
    int GetCurSel() override { return m_curSel; }
    int FindString(int start, const wchar_t* text) override;
    void SetItemData(int index, CImObj value) override;
    CImObj GetItemData(int index) override { return m_itemData->GetAt(index); }
    void SetItemOwnerDraw(int ownerDraw) override;
    int GetItemCount() override { return m_texts->GetCount(); }
    void SetOwnerDrawItemCount(int count) override;
    int GetCurMoveSel() override { return m_hoverIndex; }
    int IsPopComboBoxList() override { return g_ComboBoxListLib->IsComboBoxListOwner(this); }
    void SetListBoderColor(COLORREF color) override { m_listColors.border = color; }
    void SetListItemHoverColor(COLORREF color) override { m_listColors.hover = color; }
    void SetListItemDownColor(COLORREF color) override { m_listColors.down = color; }
    void SetListItemNormalColor(COLORREF color) override { m_listColors.normal = color; }
    void SetListItemTextColor(COLORREF color) override { m_listColors.text = color; }
    void SetHasListFrameEdge(int hasEdge) override { m_listFrameEdge = hasEdge; }
    void SetEnableMenu(int enable) override;
    void SetStyle(int style) override;

    int HasFocus() override { return m_dropBtn->HasCtrlFocus(); }
    int IsOwnerDraw() override { return m_ownerDraw; }
    CImObT<CWSComboBoxItemBase> AddComboBoxItem(int index, CImObj parent) override;
    void HandleEvent(COMBOBOXLIST_EVENT event, UINT wParam, LONG lParam) override;
    void HandleRet(int result, UINT token) override;
    int GetCtrlHeight() override { return GetRect().Height(); }

    void OnBtnClickUp(CWSCtrl btn) override;

private:
    static constexpr int kNone = -1;

    struct ListColors {
        COLORREF border = kNoColor;
        COLORREF normal = kNoColor;
        COLORREF down = kNoColor;
        COLORREF hover = kNoColor;
        COLORREF text = kNoColor;
        COLORREF background = kNoColor;
    };

    void CreateParts(IWSkin* owner);
    void ShowOpen(bool open);
    /// Ends this combo box's open list as cancelled. Answers false when that removed the combo box.
    bool CancelOpenList();
    void PopList();
    CImObT<IImIMap> MakePopListParam();
    void MakeRet(int result, const wchar_t* textBefore);
    void InitOwnDrawItem();
    void ShowOwnerCtrlChildren();

    CWSCtrl m_frame;
    CWSCtrl m_dropBtn;
    CWSCtrl m_edit;
    CWSCtrl m_face;  ///< stands in for the edit in owner-draw mode
    CWSCtrl m_arrow;
    CWSCtrl m_separator;

    CImObT<IImStlVector> m_texts;  ///< empty until the first item
    CImObT<IImIMap> m_itemData;
    /// By the token of a list that is still unanswered: the text that comes back when it is cancelled.
    TWSUncopied<ImIMap> m_textsBefore;
    int m_curSel = kNone;
    int m_hoverIndex = kNone;
    int m_ownerDraw = 0;
    int m_ownerDrawCount = 0;

    int m_listHeight = 80;
    int m_itemHeight = 20;
    ListColors m_listColors;
    int m_listFrameEdge = 1;
    bool m_dark = false;
};
