/*
 * Sorts the rows by one column and keeps the sort mark in the header labels. A click on a label
 * asks the host first, then `SortByColumn` sets the mark and `ReSort` reads column and direction
 * back from it, so the marks are the sort's stored state. `SortItems` sorts light entries instead
 * of the rows themselves and writes the new order back at the end, provided the list still holds
 * the same rows in the same places.
 */
#include <algorithm>
#include <string>

#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSTableItem.h"

using wnd_lib::WLListCtrlItem;

namespace {

constexpr int kDescending = 1;

// The keys lie end to end in one string. Offsets stay valid as it grows, where pointers into it
// would not. The keys "ab" and "c" become {0, 0, 2} and {1, 2, 1}.
struct SortEntry {
    size_t row;  ///< its index before the sort
    size_t keyStart;
    size_t keyLength;
};

/// Stable, and unlike `std::stable_sort` it stays in bounds whatever `comesFirst` answers.
template <class Predicate>
void MergeSort(std::vector<SortEntry>& entries, Predicate comesFirst) {
    std::vector<SortEntry> merged(entries.size());
    // Limits the run ends to the array. With 5 entries and runs of 2, the merge starting at 4
    // takes 4 to 5 and an empty second run.
    const auto at = [&](size_t index) { return entries.data() + std::min(index, entries.size()); };
    for (size_t run = 1; run < entries.size(); run *= 2) {
        for (size_t start = 0; start < entries.size(); start += 2 * run)
            std::merge(at(start), at(start + run), at(start + run), at(start + 2 * run), &merged[start], comesFirst);
        // After each pass `entries` holds sorted runs twice as long as before.
        entries.swap(merged);
    }
}

/// The rows as they stood when a sort began. They and the comparison are a host's code, which may insert or delete
/// rows; the sort is then given up.
class SortedRows {
public:
    explicit SortedRows(const CWSCtrl& list)
        : m_list(list), m_live(list->QueryListCtrl()->GetItemArray()), m_rows(m_live) {}

    size_t GetCount() const { return m_rows.size(); }

    /// Null once the sort has been given up.
    WLListCtrlItem* Get(size_t index) {
        // Once set, `m_changed` stays set. The list is tested first because `m_live` refers to its
        // array, and the sizes before the index, so `m_live[index]` is in bounds.
        m_changed = m_changed || m_list.IsNull() || m_live.size() != m_rows.size() || m_live[index] != m_rows[index];
        return m_changed ? nullptr : m_rows[index];
    }

    const wchar_t* GetKey(size_t index, int column) {
        WLListCtrlItem* row = Get(index);
        if (!row || row->IsTabItem() != 1)
            return L"";
        auto* cells = static_cast<CWSTableItem*>(row);
        const wchar_t* text = cells->GetItemSortText(column);
        // The row's own code has just run and may have removed the row, so it is checked again
        // before `text` is read or the row is asked once more.
        if (!Get(index))
            return L"";
        // A row without a sort text for this column is sorted by the text it displays.
        return g_strHelp->IsEmpty(text) ? g_strHelp->NotNull(cells->GetItemText(column)) : text;
    }

    void Reorder(const std::vector<SortEntry>& entries) {
        // Compares the whole array, which also catches changes among rows that `Get` was not asked
        // for since. Entries with rows 2, 0, 1 turn A, B, C into C, A, B.
        if (!m_changed && m_list.IsNotNull() && m_live == m_rows)
            std::ranges::transform(entries, m_live.begin(), [&](const SortEntry& entry) { return m_rows[entry.row]; });
    }

private:
    CWSCtrlGuard m_list;
    std::vector<WLListCtrlItem*>& m_live;
    std::vector<WLListCtrlItem*> m_rows;
    bool m_changed = false;
};

}  // namespace

void CWSTableCtrl::SortItems(int column, int direction) {
    // The list and the comparison are held in locals, and nothing below reads a member of the
    // table, which host code might destroy during the sort.
    const CWSCtrlGuard list(m_list);
    const SortCompare compare = m_compare;
    SortedRows rows(list);

    std::wstring keys;
    std::vector<SortEntry> entries;
    entries.reserve(rows.GetCount());
    for (size_t row = 0; row < rows.GetCount(); ++row) {
        // With a host's comparison the keys stay empty and no row is asked for its text.
        const std::wstring_view key = compare ? L"" : rows.GetKey(row, column);
        entries.push_back({row, keys.size(), key.size()});
        keys += key;
    }

    const auto orderOf = [&](const SortEntry& a, const SortEntry& b) {
        // Compares character codes, so "10" comes before "9" and "B" before "a".
        if (!compare)
            return std::wstring_view(&keys[a.keyStart], a.keyLength).compare({&keys[b.keyStart], b.keyLength});
        WLListCtrlItem* first = rows.Get(a.row);
        WLListCtrlItem* second = rows.Get(b.row);
        // After the sort is given up all entries count as equal; the merge still runs to its end
        // and `Reorder` then changes nothing.
        return first && second ? compare(first, second, column) : 0;
    };
    // `std::merge` passes the element of the second run first, hence the parameter names. Only a
    // strict answer moves it ahead, so equal rows keep their order in both directions.
    MergeSort(entries, [&](const SortEntry& later, const SortEntry& earlier) {
        const int order = orderOf(later, earlier);
        return direction == kDescending ? order > 0 : order < 0;
    });

    rows.Reorder(entries);
    list->QueryListCtrl()->UpdateItemCtrlPos();
}

// A column of -1 matches no label and so removes the mark from all of them.
void CWSTableCtrl::PutSortMark(int column, int direction) {
    for (int i = 0; i < GetColCount(); ++i)
        m_columns[i].label->QueryListLabelBtn()->SetSortHint(i == column, i == column ? direction : kDescending);
}

void CWSTableCtrl::SetSortMark(int column, int direction) {
    PutSortMark(column, direction);
    m_header->Invalidate();
}

// Returns -1 when no label is marked and then leaves `*direction` untouched; `direction` may be
// null.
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
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    PutSortMark(column, direction);
    ReSort();
    Invalidate();
}

void CWSTableCtrl::OnBtnClickUp(CWSCtrl btn) {
    if (btn.IsNull())
        return;
    if (btn == m_selAllBox) {
        GetSkinEvent()->OnTableBtnClickUp(CWSCtrlLent(btn));
        return;
    }
    // A button that is no column label gives an index equal to the column count and is ignored.
    const int column = static_cast<int>(std::ranges::find(m_columns, btn, &Column::label) - m_columns.begin());
    if (column == GetColCount())
        return;

    // Both host calls below may destroy the table or change its columns, so the guard and the
    // column count are tested again before sorting.
    const CWSCtrlGuard self(this);
    if (GetSkinEvent()->OnTableHeaderClick(CWSCtrlLent(self), column) == 1)
        return;
    self->GetSkinEvent()->OnTableSortChanging(CWSCtrlLent(self), column);
    // An unmarked label is descending, so the first click on a column sorts ascending.
    if (self.IsNotNull() && column < GetColCount())
        SortByColumn(column, m_columns[column].label->QueryListLabelBtn()->GetSortDirection() == 0);
    self->GetSkinEvent()->OnTableSortChange(CWSCtrlLent(self), column);
    self->GetSkinEvent()->OnTableSorted(CWSCtrlLent(self));
}
