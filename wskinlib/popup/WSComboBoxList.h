#pragma once

#include <vector>

#include "pellow/pellow.h"
#include "wskinlib/IWSComboBoxList.h"
#include "wskinlib/WSComboBoxItem.h"
#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinEvent.h"

/// A row of text.
class CWSComboBoxListItem : public CWSComboBoxItemBase {
    IM_CLASS(CWSComboBoxListItem, CWSComboBoxItemBase, "QUILLET")

    int _Init(const CImObj& parent) override;
    /// "&&" stands for one "&". The wrapped text knows no such escape, so it is undone here.
    void SetText(const CImObj& text) { _SetObj(m_text, StrHelp_ToWStr(text)->Replace(L"&&", L"&")); }
    int OnListItemAdd(int level) override;
    int GetWidth() override { return _IsNull() ? -1 : m_width; }

private:
    CImObT<IImWStr> m_text;
    int m_width = 0;
};

/// The window of a drop-down list. It is made from a map keyed by `WSCOMBOLIST_PARAM`, and a press on a row ends it.
class CWSComboBoxList : public CPellowX, public CWSkinEvent {
    IM_CLASS(CWSComboBoxList, CPellowX, "QUILLET")

    static constexpr int kNoRow = -1;

    /// `kNoColor` keeps the default.
    struct Look {
        COLORREF border = kNoColor;
        COLORREF normal = kNoColor;
        COLORREF down = kNoColor;
        COLORREF hover = kNoColor;
        COLORREF text = kNoColor;
        COLORREF background = kNoColor;
        bool frameEdge = true;
    };

    CWSComboBoxList() { SetShowShadow(0); }

    int _Init(const CImObj& param) override;
    /// Both come before `CreateWnd`.
    void SetOwner(HWND wnd, IIComboBoxListCtrlCall* call, UINT token);
    void SetLook(const Look& look) { _SetObj(m_look, look); }

    /// Fills the rows and brings the selected one into view. Answers the size that the window needs.
    wnd_lib::WLSize PrepareShow();
    int GetChosenRow() const { return m_chosenRow; }

    /// The null call-back when none was given or it is gone.
    IIComboBoxListCtrlCall* GetCall() const;
    UINT GetToken() const { return m_token; }
    bool IsOwnedBy(HWND wnd) const { return wnd && (wnd == m_ownerWnd || wnd == GetParent()); }

private:
    void OnCreate() override;
    void OnUninit() override { m_tree->SetSkinEvent(nullptr); }
    void OnCtrlListItemMouseEnter(CWSCtrl list, CWSCtrl row) override;
    void OnCtrlListMouseLeave(CWSCtrl list) override;
    void OnTreeClickItemDown(CWSCtrl tree, CImObj item) override;

    void CreateFrame();
    void CreateTree();
    void ApplyColors();
    void AddRows();
    CImObT<CWSComboBoxItemBase> NewRow(int index, const CImObj& text, const CImObj& root) const;
    /// The place in the tree of the row with that index, or `kNoRow`. Rows that were left out make the two differ.
    int LineOf(int index) const;

    int m_maxHeight = 0;
    int m_rowHeight = 0;
    int m_minWidth = 0;
    CImObT<IImIMap> m_texts;
    int m_selection = kNoRow;
    Look m_look;

    HWND m_ownerWnd = nullptr;
    TWSWeak<IIComboBoxListCtrlCall> m_call;
    UINT m_token = 0;

    CWSkinObj m_skin;
    CWSCtrl m_tree;
    std::vector<CImObT<CWSComboBoxItemBase>> m_rows;
    int m_hoveredRow = kNoRow;
    int m_chosenRow = kNoRow;
};
