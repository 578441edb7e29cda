#pragma once

#include <cstdint>
#include <vector>

#include "wskinlib/IWSTableCtrl.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinStatic.h"

/// A table, assembled from other controls whose listener it is. A positive parameter of `New` is the header's height.
///
/// A view, which leaves room for the scroll bars, shows a content pane as wide as the columns; the pane holds the
/// header and the list of rows, and scrolling sideways moves the pane.
class QUILLET_API CWSTableCtrl : public CWSkinStaticXEx, public CWSkinEvent, public TWSkinIntf<IWSTableCtrl> {
    IM_CLASS(CWSTableCtrl, CWSkinStaticXEx, "QUILLET")

    ~CWSTableCtrl() override { CWSTableCtrl::Destroy(); }

    int _Init(const CImObj& param) override;
    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSListCtrl* QueryListCtrl() override { return m_list->QueryListCtrl(); }
    IWSTableCtrl* QueryTableCtrl() override { return this; }
    void OnCtrlRectChange() override;
    void OnPaint(wnd_lib::WLDC& dc) override;

    void OnBtnClickUp(CWSCtrl btn) override;
    void OnBtnClickDown(CWSCtrl btn) override;
    void OnSkinCtrlRectChange(CWSCtrl ctrl) override;
    int ScrollLineUp(CWSCtrl bar) override { return ScrollLine(bar, -1); }
    int ScrollLineDown(CWSCtrl bar) override { return ScrollLine(bar, 1); }
    int ScrollPageUp(CWSCtrl bar) override { return ScrollPage(bar, -1); }
    int ScrollPageDown(CWSCtrl bar) override { return ScrollPage(bar, 1); }
    int ScrollPos(CWSCtrl bar, int pos) override;
    int ScrollTrack(CWSCtrl bar, int pos) override;

    int SetColumns(const CWSTableCtrlCol* columns, int count, int usePreset) override;
    void RemoveAllColumns() override;
    int GetColCount() override { return static_cast<int>(m_columns.size()); }
    int GetColumns(CWSTableCtrlCol* columns, int count) override { return GetColumnsInfo(columns, count, true); }
    void UpdateColumns(const CWSTableCtrlCol* columns, int count) override;
    CWSCtrl GetListCtrl() override { return m_list; }
    CWSCtrl GetSelAllBox() override { return m_selAllBox; }
    CWSCtrl SetVScrollBar(int belowHeader) override;
    void RemoveVScrollBar() override { RemoveChild(std::exchange(m_vBar, {})); }
    CWSCtrl GetVScrollBar() override { return m_vBar; }
    CWSCtrl SetHScrollBar() override;
    void RemoveHScrollBar() override;
    CWSCtrl GetHScrollBar() override { return m_hBar; }
    int UpdateHScrollBar() override;
    int UpdateVScrollBar() override;
    void UpdateScrollBars() override;
    void SetFrameColor(COLORREF color) override { Store(m_frameColor, color); }
    COLORREF GetFrameColor() override { return m_frameColor; }
    void ReSort() override;
    void SortByColumn(int column, int direction) override;
    int GetSortColumn(int* direction) override;
    void SetSortCompare(SortCompare compare) override { Store(m_compare, compare); }
    int FitLastColumnWidth(CWSTableCtrlCol* columns, int count) override;
    void FitLastColumn() override;
    void LockColumnLabels(int lock) override;
    void LockColumnSplitters(int lock) override;
    void ShareColumnWidths() override;
    void SetColumnInfoBtn(int column, const wchar_t* text) override;
    void SetSelAllBox(int column, int withCaption) override;
    void HideSelAllBox(int hide) override;
    void HideHeader(int hide) override;
    int IsHeaderHidden() override { return m_header.IsNotNull() && !m_header->GetVisible(); }
    void SetSortMark(int column, int direction) override;
    void SetWidenLimit(int columns, int extra) override;

    /// The label buttons, in column order.
    CImObT<IImSet> GetLabBtns() const;
    /// 0 for a column that does not exist.
    int GetColumnWidth(int column) const;

private:
    struct Column {
        CWSCtrl label;
        CWSCtrl splitter;
        int minWidth = 0;
    };

    /// A copy, because whatever is done with it may call out; null handles for a column that does not exist.
    Column ColumnAt(int index) const;
    std::vector<CWSTableCtrlCol> ReadColumns(bool withTitles);
    bool GetColumnsInfo(CWSTableCtrlCol* columns, int count, bool withTitles);
    bool CheckColumns(const CWSTableCtrlCol* columns, int count);
    int TotalWidth() const;
    int WidthBesideVBar();

    CWSCtrl CreateLabelBtn(const CWSCtrl& parent, bool usePreset);
    CWSCtrl CreateColumnLabel(const CWSTableCtrlCol& column, bool usePreset, bool isLast);
    CWSCtrl AdoptScrollBar(const CWSCtrl& bar);
    void StopListening(IWSkinCtrl* part);

    /// `left` is wide: the columns before it may together be wider than an int.
    void PlaceColumn(int index, std::int64_t left, int width, int maxWidth);
    void PlaceColumns(const CWSTableCtrlCol* columns, int count);
    int MaxColumnWidth(int index, std::int64_t left);
    void FollowSplitter(int index);
    void TellRowsTheWidths();
    void UpdateContentWidth();
    void PlaceHeaderLine(int rightMargin);

    int ScrollLine(const CWSCtrl& bar, int direction);
    int ScrollPage(const CWSCtrl& bar, int direction);
    bool ScrollSidewaysBy(int distance, int direction);
    void ShiftContent(int pos);
    void PutSortMark(int column, int direction);
    void SortItems(int column, int direction);

    CWSCtrl m_view;
    CWSCtrl m_headerFiller;  ///< continues the header's look to the right of the last column
    CWSCtrl m_content;
    CWSCtrl m_header;
    CWSCtrl m_list;
    CWSCtrl m_hBar;
    CWSCtrl m_vBar;
    CWSCtrl m_headerLine;
    CWSCtrl m_corner;  ///< above a vertical bar that starts below the header
    CWSCtrl m_selAllBox;
    CWSCtrl m_selAllText;
    std::vector<Column> m_columns;

    COLORREF m_frameColor = kNoColor;
    int m_headerHeight = 20;
    bool m_vBarBelowHeader = false;
    SortCompare m_compare = nullptr;
    int m_widenLimitColumns = 0;
    int m_widenLimitExtra = 0;
};

/// A table that also tells its listener of line steps and of positions set on its scroll bars, after it has scrolled.
class QUILLET_API CWSTableCtrlEx : public CWSTableCtrl {
    IM_CLASS(CWSTableCtrlEx, CWSTableCtrl, "QUILLET")

    int ScrollLineUp(CWSCtrl bar) override;
    int ScrollLineDown(CWSCtrl bar) override;
    int ScrollPos(CWSCtrl bar, int pos) override;

private:
    template <class... Args>
    int TellIfScrolled(int scrolled, int (CWSkinEvent::*notification)(CWSCtrl, Args...), const CWSCtrl& bar,
                       Args... args);
};
