#include "wskinlib/WSSelection.h"

#include <algorithm>
#include <numeric>

CWSSelection::Keys CWSSelection::GetKeys() {
    return {.ctrl = GetKeyState(VK_CONTROL) < 0, .shift = GetKeyState(VK_SHIFT) < 0};
}

void CWSSelection::SetRows(std::vector<int> rows) {
    m_rows = std::move(rows);
    m_members = std::unordered_set<int>(m_rows.begin(), m_rows.end());
}

bool CWSSelection::Choose(const std::vector<int>& rows, int rowCount) {
    std::vector<int> kept;
    std::unordered_set<int> members;
    for (const int row : rows) {
        if (row >= 0 && row < rowCount && members.insert(row).second)
            kept.push_back(row);
    }
    if (kept.empty())
        return false;
    m_current = kept.front();
    m_rows = std::move(kept);
    m_members = std::move(members);
    return true;
}

void CWSSelection::Add(int row) {
    if (m_members.insert(row).second)
        m_rows.push_back(row);
}

void CWSSelection::Remove(int row) {
    if (m_members.erase(row) != 0)
        m_rows.erase(std::ranges::find(m_rows, row));
}

void CWSSelection::Pick(int row, int rowCount, Keys keys) {
    if (row < 0) {
        Reset();
        m_current = row;
    } else if (keys.ctrl) {
        Toggle(row);
    } else if (keys.shift) {
        SelectRangeTo(row, rowCount);
    } else {
        SetRows({row});
        m_current = m_anchor = row;
    }
}

void CWSSelection::RemapRows(const std::function<int(int)>& newIndex) {
    if (IsEmpty())
        return;
    std::vector<int> rows = m_rows;
    std::ranges::transform(rows, rows.begin(), newIndex);
    std::erase(rows, kNoRow);
    SetRows(std::move(rows));
}

void CWSSelection::Toggle(int row) {
    if (Contains(row))
        Remove(row);
    else
        Add(row);
    m_current = m_anchor = IsEmpty() ? kNoRow : row;
}

void CWSSelection::SelectRangeTo(int row, int rowCount) {
    if (m_anchor == kNoRow)
        m_anchor = IsEmpty() ? std::min(std::max(m_current, 0), rowCount - 1) : m_rows.front();

    const int first = std::max(std::min(m_anchor, row), 0);
    const int last = std::min(std::max(m_anchor, row), rowCount - 1);
    std::vector<int> range(static_cast<size_t>(std::max(last - first + 1, 0)));
    std::iota(range.begin(), range.end(), first);
    if (row < m_anchor)
        std::ranges::reverse(range);
    SetRows(std::move(range));
    m_current = row;
}
