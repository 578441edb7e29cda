#pragma once

#include <utility>
#include <vector>

#include "tavlon/imcontainers.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/WLListCtrlItem.h"

// The two row stores of `TWSListCtrl`. `Insert` and `Take` trust their index; `GetAt` takes any, and where there is no
// row it answers one that does nothing. `Held` is a row as a frame holds it across a call to the host's row.

class CWSPlainRows {
public:
    using Row = wnd_lib::WLListCtrlItem*;
    using Held = Row;

    void Open() {}
    void Close() {}

    int GetCount() const { return static_cast<int>(m_items.size()); }
    Row Find(int index) const { return index >= 0 && index < GetCount() ? m_items[index] : nullptr; }
    Row GetAt(int index) const { return OrNull(Find(index)); }
    bool Accepts(Row row) const { return row != nullptr; }
    void Insert(int index, Row row) { m_items.insert(m_items.begin() + index, row); }
    Row Take(int index) {
        Row row = m_items[index];
        m_items.erase(m_items.begin() + index);
        return row;
    }
    std::vector<Row> TakeAll() { return std::exchange(m_items, {}); }

    static Row OrNull(Row row) { return row ? row : wnd_lib::WLListCtrlItem::GetNull(); }
    static void Release(Row row) { OrNull(row)->Release(); }

    std::vector<Row>& Items() { return m_items; }

private:
    std::vector<Row> m_items;
};

class CWSCountedRows {
public:
    using Row = CImObT<WLListCtrlExItem>;
    using Held = wnd_lib::WLHeld<Row>;

    void Open() { m_items = g_tavlon->NewStlVector(); }
    void Close() { m_items.Clear(); }

    int GetCount() const { return m_items->GetCount(); }
    Row GetAt(int index) const { return m_items->GetAt(index); }
    bool Accepts(const Row&) const { return m_items.IsNotNull(); }
    void Insert(int index, const Row& row) { m_items->InsertAt(index, row); }
    Row Take(int index) { return m_items->RemoveAt(index); }
    std::vector<Row> TakeAll() {
        std::vector<Row> rows(m_items->Items().begin(), m_items->Items().end());
        m_items->RemoveAll();
        return rows;
    }

    static const Row& OrNull(const Row& row) { return row; }
    static void Release(Row& row) { row.Clear(); }

    const ImStlVector& Items() const { return m_items->Items(); }
    CImObT<IImStlVector> GetVector() const { return m_items; }

private:
    CImObT<IImStlVector> m_items;
};
