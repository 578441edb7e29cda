#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/WSCtrl.h"

namespace wnd_lib {
class WLListCtrlItem;
}

/// One column of a table.
struct QUILLET_API CWSTableCtrlCol {
    static constexpr UINT kSingleLine = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS;

    /// `alignment` is `DT_LEFT`, `DT_CENTER` or `DT_RIGHT`.
    void SetSingleLineFormat(UINT alignment) { m_uFormat = alignment | kSingleLine; }
    /// The sums of the widths and of the minimum widths, at most `INT_MAX`.
    static int CalcTotalWidth(const CWSTableCtrlCol* columns, int count);
    static int CalcTotalMinWidth(const CWSTableCtrlCol* columns, int count);

    int m_iWidth = 0;
    int m_iMinWidth = 40;  ///< below which the user cannot drag it
    CImObT<IImWStr> m_strTitle;
    UINT m_uFormat = kSingleLine | DT_CENTER;  ///< of the title
};

/// Rows in columns under a header. The rows are `CWSTableItem`s in the list that `GetListCtrl` answers; to hear of row
/// clicks, listen to that list. Direction 1 is descending, any other ascending.
class IWSTableCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSTableCtrl)

    /// Negative when `a` belongs before `b` in ascending order, 0 when they are equal.
    using SortCompare = int (*)(wnd_lib::WLListCtrlItem* a, wnd_lib::WLListCtrlItem* b, int column);

    /// Builds the header anew. With `usePreset` all labels but the last load the preset "listlabel_config2", which only
    /// a host's call-back can define; without one they keep a plain look, a caption and no picture.
    virtual int SetColumns(const CWSTableCtrlCol* columns, int count, int usePreset) { return 0; }
    virtual void RemoveAllColumns() {}
    virtual int GetColCount() { return 0; }
    /// These two read and change widths, minimum widths and titles. `count` must be the number of columns and `columns`
    /// must hold that many records; otherwise they log the fault and change nothing, and `GetColumns` answers 0.
    virtual int GetColumns(CWSTableCtrlCol* columns, int count) { return 0; }
    virtual void UpdateColumns(const CWSTableCtrlCol* columns, int count) {}
    virtual CWSCtrl GetListCtrl() { return {}; }
    virtual CWSCtrl GetSelAllBox() { return {}; }

    /// A table has no scroll bars until it is given them; each shows only while it is needed.
    virtual CWSCtrl SetVScrollBar(int belowHeader) { return {}; }
    virtual void RemoveVScrollBar() {}
    virtual CWSCtrl GetVScrollBar() { return {}; }
    virtual CWSCtrl SetHScrollBar() { return {}; }
    virtual void RemoveHScrollBar() {}
    virtual CWSCtrl GetHScrollBar() { return {}; }
    /// Each fits one bar and answers whether it appeared or disappeared.
    virtual int UpdateHScrollBar() { return 0; }
    virtual int UpdateVScrollBar() { return 0; }
    /// Fits both. Call it after inserting or deleting rows.
    virtual void UpdateScrollBars() {}

    /// `kNoColor` draws no frame.
    virtual void SetFrameColor(COLORREF color) {}
    virtual COLORREF GetFrameColor() { return 0; }

    /// Sorts again by the marked column, without repainting. Sorting is stable, and the selection keeps its index.
    virtual void ReSort() {}
    /// Marks the column and sorts by it; a column that does not exist clears the mark.
    virtual void SortByColumn(int column, int direction) {}
    /// The marked column, or -1.
    virtual int GetSortColumn(int* direction) { return -1; }
    /// Null compares the rows' sort texts, or else their texts, code unit by code unit.
    virtual void SetSortCompare(SortCompare compare) {}

    /// Gives the last record the room that the others leave in the table; answers whether that changed it. Both read
    /// the table's width, so call them once the table is placed: on a table without a size they change nothing.
    virtual int FitLastColumnWidth(CWSTableCtrlCol* columns, int count) { return 0; }
    virtual void FitLastColumn() {}
    /// Keep the user from sorting, and from sizing columns. New columns are unlocked.
    virtual void LockColumnLabels(int lock) {}
    virtual void LockColumnSplitters(int lock) {}
    /// Makes all columns equally wide, whatever their minimum widths.
    virtual void ShareColumnWidths() {}

    /// These two count columns from 1, and add another control each time.
    virtual void SetColumnInfoBtn(int column, const wchar_t* text) {}
    /// The box only reports its clicks, as `OnTableBtnClickUp`.
    virtual void SetSelAllBox(int column, int withCaption) {}
    virtual void HideSelAllBox(int hide) {}
    virtual void HideHeader(int hide) {}
    virtual int IsHeaderHidden() { return 0; }
    /// Marks a column without sorting.
    virtual void SetSortMark(int column, int direction) {}
    /// The first `columns` columns can be dragged only so wide that they still fit the table's width plus `extra`.
    virtual void SetWidenLimit(int columns, int extra) {}
};
