#include <algorithm>
#include <string>

#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSTableItem.h"

using wnd_lib::WLListCtrlItem;

namespace {

constexpr int kDescending = 1;

struct SortEntry {
    WLListCtrlItem* row;
    size_t keyStart;
    size_t keyLength;
};

/// Stable, and unlike `std::stable_sort` it stays in bounds whatever `comesFirst` answers.
template <class Predicate>
void MergeSort(std::vector<SortEntry>& entries, Predicate comesFirst) {
    std::vector<SortEntry> merged(entries.size());
    const auto at = [&](size_t index) { return entries.data() + std::min(index, entries.size()); };
    for (size_t run = 1; run < entries.size(); run *= 2) {
        for (size_t start = 0; start < entries.size(); start += 2 * run)
            std::merge(at(start), at(start + run), at(start + run), at(start + 2 * run), &merged[start], comesFirst);
        entries.swap(merged);
    }
}

const wchar_t* KeyText(WLListCtrlItem* row, int column) {
    if (row->IsTabItem() != 1)
        return L"";
    auto* cells = static_cast<CWSTableItem*>(row);
    const wchar_t* text = cells->GetItemSortText(column);
    return g_strHelp->IsEmpty(text) ? g_strHelp->NotNull(cells->GetItemText(column)) : text;
}

}  // namespace

void CWSTableCtrl::SortItems(int column, int direction) {
    const CWSCtrl list = m_list;
    const std::vector<WLListCtrlItem*>& live = list->QueryListCtrl()->GetItemArray();
    const std::vector<WLListCtrlItem*> rows = live;
    // Rows and the comparison are a host's code. If that inserts or deletes rows, the sort is given up.
    bool abandoned = false;
    const auto intact = [&] { return !(abandoned = abandoned || list.IsNull() || live.size() != rows.size()); };

    const SortCompare compare = m_compare;
    std::wstring keys;
    std::vector<SortEntry> entries;
    entries.reserve(rows.size());
    for (WLListCtrlItem* row : rows) {
        const std::wstring_view key = !compare && intact() ? KeyText(row, column) : L"";
        entries.push_back({row, keys.size(), key.size()});
        keys += key;
    }

    const auto keyOf = [&](const SortEntry& entry) {
        return std::wstring_view(&keys[entry.keyStart], entry.keyLength);
    };
    MergeSort(entries, [&](const SortEntry& later, const SortEntry& earlier) {
        if (compare && !intact())
            return false;
        const int order = compare ? compare(later.row, earlier.row, column) : keyOf(later).compare(keyOf(earlier));
        return direction == kDescending ? order > 0 : order < 0;
    });

    if (intact() && live == rows)
        std::ranges::transform(entries, list->QueryListCtrl()->GetItemArray().begin(), &SortEntry::row);
    list->QueryListCtrl()->UpdateItemCtrlPos();
}

void CWSTableCtrl::PutSortMark(int column, int direction) {
    for (int i = 0; i < GetColCount(); ++i)
        m_columns[i].label->QueryListLabelBtn()->SetSortHint(i == column, i == column ? direction : kDescending);
}

void CWSTableCtrl::SetSortMark(int column, int direction) {
    PutSortMark(column, direction);
    m_header->Invalidate();
}

int CWSTableCtrl::GetSortColumn(int* direction) {
    for (int i = 0; i < GetColCount(); ++i) {
        IWListLabelBtn* label = m_columns[i].label->QueryListLabelBtn();
        if (label->IsShowSortHint() != 1)
            continue;
        if (direction)
            *direction = label->GetSortDirection();
        return i;
    }
    return -1;
}

void CWSTableCtrl::ReSort() {
    int direction = 0;
    if (const int column = GetSortColumn(&direction); column >= 0)
        SortItems(column, direction);
}

void CWSTableCtrl::SortByColumn(int column, int direction) {
    const CImObj keepAlive = _ThisObj();
    PutSortMark(column, direction);
    ReSort();
    Invalidate();
}

void CWSTableCtrl::OnBtnClickUp(CWSCtrl btn) {
    if (btn.IsNull())
        return;
    if (btn == m_selAllBox) {
        GetSkinEvent()->OnTableBtnClickUp(btn);
        return;
    }
    const int column = static_cast<int>(std::ranges::find(m_columns, btn, &Column::label) - m_columns.begin());
    if (column == GetColCount())
        return;

    const CWSCtrl self(this);
    if (GetSkinEvent()->OnTableHeaderClick(self, column) == 1)
        return;
    self->GetSkinEvent()->OnTableSortChanging(self, column);
    // An unmarked label is descending, so the first click on a column sorts ascending.
    if (self.IsNotNull() && column < GetColCount())
        SortByColumn(column, m_columns[column].label->QueryListLabelBtn()->GetSortDirection() == 0);
    self->GetSkinEvent()->OnTableSortChange(self, column);
    self->GetSkinEvent()->OnTableSorted(self);
}
