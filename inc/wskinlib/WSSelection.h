#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "wskinlib/WSkinDef.h"

/// Which rows of a list are selected: the current row, and the multi-selection that Ctrl and Shift build.
///
/// It deals in indices only and knows no list. Whether the multi-selection is in use, and which rows may be chosen, is
/// for the list to say.
class QUILLET_API CWSSelection {
public:
    static constexpr int kNoRow = -1;

    struct Keys {
        bool ctrl = false;
        bool shift = false;
    };

    /// The modifier keys as of the message being handled.
    static Keys GetKeys();

    int GetCurrent() const { return m_current; }
    void SetCurrent(int row) { m_current = row; }
    /// Where a Shift range starts.
    int GetAnchor() const { return m_anchor; }
    void SetAnchor(int row) { m_anchor = row; }

    /// The multi-selection, in the order of choosing.
    const std::vector<int>& GetRows() const { return m_rows; }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    /// Takes constant time.
    bool Contains(int row) const { return m_members.contains(row); }

    /// Makes `rows` the multi-selection and its first entry the current row. Repeats and entries outside 0 to
    /// `rowCount` - 1 are dropped and the rest keep their order; when none is left, nothing changes and it answers
    /// false.
    bool Choose(const std::vector<int>& rows, int rowCount);
    /// These change the multi-selection alone, which never holds a row twice.
    void Add(int row);
    void Remove(int row);
    void ClearRows() { SetRows({}); }

    /// Forgets the current row, the anchor and the multi-selection.
    void Reset() { *this = {}; }

    /// Chooses `row`, one of `rowCount`, with multi-selection on. Ctrl toggles it; otherwise Shift selects the existing
    /// rows from the anchor to it; otherwise it alone is selected. It becomes current, even when it was toggled off,
    /// unless nothing is left. A negative row selects nothing.
    void Pick(int row, int rowCount, Keys keys);

    /// Follows rows that have moved: `newIndex` is asked for each entry of the multi-selection, and answers `kNoRow` to
    /// drop it.
    void RemapRows(const std::function<int(int)>& newIndex);

private:
    /// `rows` holds no row twice.
    void SetRows(std::vector<int> rows);
    void Toggle(int row);
    void SelectRangeTo(int row, int rowCount);

    int m_current = kNoRow;
    int m_anchor = kNoRow;
    std::vector<int> m_rows;
    std::unordered_set<int> m_members;  ///< the same entries, for look-up
};
