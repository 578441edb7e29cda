#pragma once

#include <memory>
#include <vector>

#include "wskinlib/IWSTableCtrl.h"
#include "wskinlib/WSListItem.h"

/// A row of a table, which paints itself cell by cell. Insert it into the table's list, which then owns it.
class QUILLET_API CWSTableItem : public CWSListItem, public CWSLifetime {
public:
    static CWSTableItem* New(CWSCtrl table);

    virtual int Create(CWSCtrl table);
    virtual void Destroy();

    void Draw(HDC dc, wnd_lib::WLRect& rect, int selected, int itemHeight, wnd_lib::WLListItemDraw* info) override;
    int IsTabItem() override { return 1; }

    /// The user has dragged a column; the records have no titles. A row may insert and remove rows here, itself among
    /// them: every row that was there as the table began to tell them, and still is, hears it once. A row inserted
    /// meanwhile may hear it too.
    virtual void OnLableWidthUpdate(CWSTableCtrlCol* columns, int count) {}
    virtual void OnDrawTableItem(HDC dc, wnd_lib::WLRect& cell, int selected, int itemHeight, int column) {}
    /// Each may be null. A row is sorted by its text where it has no sort text.
    virtual const wchar_t* GetItemText(int column) { return nullptr; }
    virtual const wchar_t* GetItemSortText(int column) { return nullptr; }

    CWSCtrl m_pTabCtrl;
};

/// A row with a text, a sort text and a tip for each column. A copy shares them with its source.
///
/// Setters ignore a column that the table does not have; getters log it and answer nothing.
class QUILLET_API CWSTableTextItem : public CWSTableItem {
public:
    static CWSTableTextItem* New(CWSCtrl table);

    int Create(CWSCtrl table) override;
    void Destroy() override;

    void SetTextW(int column, const wchar_t* text) { Store(&Cells::texts, column, text); }
    void SetText(int column, const char* text) { SetTextW(column, g_strHelp->Widen(text).c_str()); }
    void SetSortTextW(int column, const wchar_t* text) { Store(&Cells::sortTexts, column, text); }
    void SetTip(int column, const wchar_t* text) { Store(&Cells::tips, column, text); }

    /// The texts stay valid until they are replaced.
    const wchar_t* GetItemText(int column) override;
    const wchar_t* GetItemSortText(int column) override;
    CImObT<IImWStr> GetTipStrWX(int column) override;
    void OnDrawTableItem(HDC dc, wnd_lib::WLRect& cell, int selected, int itemHeight, int column) override;

    CImObT<wnd_lib::_WLResFont> m_font;
    COLORREF m_clrText = RGB(0, 0, 0);
    UINT m_uFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

private:
    using Texts = std::vector<std::unique_ptr<wchar_t[]>>;

    struct Cells {
        Texts texts;
        Texts sortTexts;
        Texts tips;
    };

    void Store(Texts Cells::* kind, int column, const wchar_t* text);
    const wchar_t* Read(Texts Cells::* kind, int column) const;
    bool CheckColumn(int column) const;

    std::shared_ptr<Cells> m_cells;
};
