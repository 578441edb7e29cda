/*
 * Lays out the table's columns, each a label with a splitter, side by side from left to right. The
 * labels themselves hold the current widths, so totals and scroll ranges are right only once the
 * labels are placed. Widths come in as an array through `UpdateColumns`, or from a dragged
 * splitter through `OnSkinCtrlRectChange` and `FollowSplitter`; both paths end in `PlaceColumn`
 * and then bring the scroll bars and the content width up to date. Only a drag also tells the
 * rows.
 */
#include <algorithm>
#include <cstdint>

#include "table/TableMetrics.h"
#include "tavlon/imlog.h"
#include "wndlib/Saturate.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSTableItem.h"

namespace {

constexpr int kSplitterWidth = 5;
constexpr int kMaxColumnWidth = 10000;

int Sum(const CWSTableCtrlCol* columns, int count, int CWSTableCtrlCol::* field) {
    // Summed in 64 bits because a host may pass widths that together exceed an `int`: two of
    // `INT_MAX` give `INT_MAX`, not an overflow.
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum += columns[i].*field;
    return Saturate(sum);
}

/// Where a column's splitter goes: over the column's last pixels, or wholly below `INT_MAX` where the column reaches
/// past it. There it no longer tells the column's width.
int SplitterLeft(std::int64_t left, int width) {
    // A column at 100 that is 50 wide has its splitter at 145; one that ends beyond `INT_MAX` has
    // it at `INT_MAX` - 5.
    return Saturate(left + width) - kSplitterWidth;
}

}  // namespace

int CWSTableCtrlCol::CalcTotalWidth(const CWSTableCtrlCol* columns, int count) {
    return Sum(columns, count, &CWSTableCtrlCol::m_iWidth);
}

int CWSTableCtrlCol::CalcTotalMinWidth(const CWSTableCtrlCol* columns, int count) {
    return Sum(columns, count, &CWSTableCtrlCol::m_iMinWidth);
}

CWSTableCtrl::Column CWSTableCtrl::ColumnAt(int index) const {
    return index >= 0 && index < std::ssize(m_columns) ? m_columns[index] : Column();
}

int CWSTableCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < std::ssize(m_columns) ? m_columns[column].label->GetSize().cx : 0;
}

int CWSTableCtrl::TotalWidth() const {
    std::int64_t total = 0;
    for (const Column& column : m_columns)
        total += column.label->GetSize().cx;
    return Saturate(total);
}

int CWSTableCtrl::WidthBesideVBar() {
    return GetSize().cx - (m_vBar->GetVisible() ? kTableBarThickness : 0);
}

CImObT<IImSet> CWSTableCtrl::GetLabBtns() const {
    CImObT<IImSet> labels = g_tavlon->NewSet();
    for (const Column& column : m_columns)
        labels->SetAt(labels->GetCount(), column.label);
    return labels;
}

// The callers index both the array and `m_columns` up to `count`, so the two must match exactly. A
// null array passes only for a table without columns.
bool CWSTableCtrl::CheckColumns(const CWSTableCtrlCol* columns, int count) {
    if (_IsNull())
        return false;
    if (count != GetColCount()) {
        IM_LOG_FAILED("iCount != GetColCount()");
        return false;
    }
    if (!columns && count > 0) {
        IM_LOG_FAILED("columns");
        return false;
    }
    return true;
}

bool CWSTableCtrl::GetColumnsInfo(CWSTableCtrlCol* columns, int count, bool withTitles) {
    if (!CheckColumns(columns, count))
        return false;
    for (int i = 0; i < count; ++i) {
        // `UpdateColumns` writes titles back to the labels, so an array meant for it has to be
        // read with titles.
        columns[i].m_strTitle = withTitles ? m_columns[i].label->QueryText()->GetTextW() : CImObT<IImWStr>();
        columns[i].m_iWidth = GetColumnWidth(i);
        columns[i].m_iMinWidth = m_columns[i].minWidth;
    }
    return true;
}

std::vector<CWSTableCtrlCol> CWSTableCtrl::ReadColumns(bool withTitles) {
    std::vector<CWSTableCtrlCol> columns(m_columns.size());
    GetColumnsInfo(columns.data(), GetColCount(), withTitles);
    return columns;
}

void CWSTableCtrl::UpdateColumns(const CWSTableCtrlCol* columns, int count) {
    if (!CheckColumns(columns, count))
        return;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    for (int i = 0; i < count; ++i) {
        // Set before `PlaceColumns`, which reads the minimum again to find how far each splitter
        // may be dragged.
        m_columns[i].minWidth = columns[i].m_iMinWidth;
        m_columns[i].label->QueryText()->SetTextW(columns[i].m_strTitle->GetStr());
    }
    PlaceColumns(columns, count);
    UpdateScrollBars();
}

// The splitter can then be dragged from the column's minimum width, or its present one if that is less, to `maxWidth`.
void CWSTableCtrl::PlaceColumn(int index, std::int64_t left, int width, int maxWidth) {
    // A copy of the entry, so the label and splitter in use here do not depend on `m_columns`
    // staying as it is while they are moved.
    const wnd_lib::WLHeld<Column> column(ColumnAt(index));
    column.label->SetFromLTWB(Saturate(left), 0, width, 0, 1);
    // With no event sink, the new region and position are not reported to `OnSkinCtrlRectChange`
    // as if the user had moved the splitter.
    column.splitter->SetSkinEvent(nullptr);  // this is no drag
    // With `left` 100, a minimum of 30, a width of 80 and `maxWidth` 200, the region runs from 125
    // to 300 and the splitter starts at 175. At 125 `FollowSplitter` computes 125 - 100 + 5 = 30,
    // the minimum.
    column.splitter->QueryBtn()->SetMoveRgn(Saturate(left + std::min(column.minWidth, width) - kSplitterWidth), 0,
                                            Saturate(left + std::max(maxWidth, width)), 0, 1);
    column.splitter->SetFromLTWB(SplitterLeft(left, width), 0, kSplitterWidth, 0, 1);
    column.splitter->SetSkinEvent(this);
}

void CWSTableCtrl::PlaceColumns(const CWSTableCtrlCol* columns, int count) {
    std::int64_t left = 0;
    for (int i = 0; i < count; left += columns[i++].m_iWidth)
        PlaceColumn(i, left, columns[i].m_iWidth, kMaxColumnWidth);
    UpdateContentWidth();
}

// The first `m_widenLimitColumns` columns must fit together into the table's width plus
// `m_widenLimitExtra`, less a scroll bar. A column may take what is left from `left` on once the
// later limited ones have their minimum. The result can be negative; `FollowSplitter` deals with
// that.
int CWSTableCtrl::MaxColumnWidth(int index, std::int64_t left) {
    // `SetWidenLimit` compared the number only with the columns of its time, so it is trimmed
    // again before it serves as an index.
    const int limited = std::min(m_widenLimitColumns, GetColCount());
    if (index >= limited)
        return kMaxColumnWidth;
    std::int64_t room = std::int64_t{GetSize().cx} + m_widenLimitExtra - kTableBarThickness - left;
    for (int later = index + 1; later < limited; ++later)
        room -= m_columns[later].minWidth;
    return Saturate(room);
}

void CWSTableCtrl::FollowSplitter(int index) {
    std::int64_t left = m_columns[index].label->GetPos().x;
    const int splitterLeft = m_columns[index].splitter->GetPos().x;
    // A label at 100 with width 50 expects its splitter at 145. Found at 165, it gives a new width
    // of 165 - 100 + 5 = 70. Comparing positions also recognises an unmoved splitter whose
    // position was saturated.
    if (splitterLeft == SplitterLeft(left, GetColumnWidth(index)))
        return;  // it has only moved along with the header
    const int dragged = Saturate(splitterLeft - left + kSplitterWidth);

    for (int i = index; i < GetColCount(); ++i) {
        const int wanted = i == index ? dragged : GetColumnWidth(i);
        // The limit narrows a column no further than its minimum, and never widens it. Say two
        // limited columns have 300 to share, with widths 100 and 150, and the second has a minimum
        // of 60. Dragging the first to 220 is within its 240, and the second, now starting at 220,
        // shrinks to 80.
        const int maxWidth = std::max(MaxColumnWidth(i, left), std::min(m_columns[i].minWidth, wanted));
        const int width = std::min(wanted, maxWidth);
        PlaceColumn(i, left, width, maxWidth);
        left += width;
    }
    UpdateScrollBars();
    // `UpdateHScrollBar` sets the content width only when the bar appears, disappears or changes
    // position, so a plain change of width needs this call.
    UpdateContentWidth();
    Invalidate();

    TellRowsTheWidths();
}

void CWSTableCtrl::TellRowsTheWidths() {
    wnd_lib::WLHeld<std::vector<CWSTableCtrlCol>> columns(ReadColumns(false));
    // A row may insert and remove rows as it hears, itself among them. Each row that was there when the walk began
    // hears once, if it is still there. Rows are known by address alone, so a row that has come meanwhile hears in the
    // stead of a gone one whose memory it took.
    const wnd_lib::WLHeld<std::vector<wnd_lib::WLListCtrlItem*>> rows(QueryListCtrl()->GetItemArray());
    int next = 0;
    for (wnd_lib::WLListCtrlItem* row : rows) {
        IWSListCtrl* list = QueryListCtrl();
        // While the list is unchanged the row is found at `next` without a search. If the first of
        // rows A, B, C removes B, then B is not found and `next` stays 1, which is where C now
        // stands.
        const int index = list->FindItemByIndex(next) == row ? next : list->FindIndexByItem(row);
        if (index < 0)
            continue;
        next = index + 1;
        if (row->IsTabItem() == 1)
            static_cast<CWSTableItem*>(row)->OnLableWidthUpdate(columns.data(), static_cast<int>(columns.size()));
    }
}

void CWSTableCtrl::OnSkinCtrlRectChange(CWSCtrl ctrl) {
    if (ctrl.IsNull())
        return;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (ctrl == m_content) {
        // The filler starts where the content ends and so covers the header to the right of the
        // last column.
        m_headerFiller->SetFromLTRH(ctrl->GetPos().x + ctrl->GetSize().cx, 0, 0, m_headerHeight, 1);
        return;
    }
    const auto column = std::ranges::find(m_columns, ctrl, &Column::splitter);
    if (column != m_columns.end() && column->label.IsNotNull())
        FollowSplitter(static_cast<int>(column - m_columns.begin()));
}

void CWSTableCtrl::UpdateContentWidth() {
    // A hidden bar counts as position 0. With the bar at 30 and columns of 400 in all, the content
    // is placed at -30 with width 400.
    const int scrolled = m_hBar->GetVisible() ? m_hBar->QueryScrollBar()->GetPos() : 0;
    m_content->SetFromLTWB(-scrolled, 0, TotalWidth(), 0, 1);
}

int CWSTableCtrl::FitLastColumnWidth(CWSTableCtrlCol* columns, int count) {
    if (_IsNull() || !columns || count < 1)
        return 0;
    // With 500 beside the bar and 350 taken by the other columns, the last gets 150. If they leave
    // nothing, it keeps its width. The answer is 1 only if the width really changed.
    const int room = WidthBesideVBar() - CWSTableCtrlCol::CalcTotalWidth(columns, count - 1);
    return room > 0 && std::exchange(columns[count - 1].m_iWidth, room) != room;
}

void CWSTableCtrl::FitLastColumn() {
    if (m_columns.empty())
        return;
    wnd_lib::WLHeld<std::vector<CWSTableCtrlCol>> columns(ReadColumns(true));
    FitLastColumnWidth(columns.data(), GetColCount());
    UpdateColumns(columns.data(), GetColCount());
}

void CWSTableCtrl::ShareColumnWidths() {
    const int width = WidthBesideVBar();
    if (m_columns.empty() || width <= 0)
        return;
    wnd_lib::WLHeld<std::vector<CWSTableCtrlCol>> columns(ReadColumns(true));
    for (CWSTableCtrlCol& column : columns)
        column.m_iWidth = width / GetColCount();
    // The last column takes the remainder, so nothing is left uncovered: 500 over three columns
    // gives 166, 166 and 168.
    columns.back().m_iWidth += width % GetColCount();
    UpdateColumns(columns.data(), GetColCount());
}

void CWSTableCtrl::SetWidenLimit(int columns, int extra) {
    if (_IsNull() || columns < 0 || columns > GetColCount())
        return;
    // Takes effect at the next drag; present widths stay. With 0 columns, each may grow to
    // `kMaxColumnWidth`.
    m_widenLimitColumns = columns;
    m_widenLimitExtra = extra;
}
