#include <algorithm>
#include <utility>

#include "Internal.h"
#include "tavlon/imcontainers.h"
#include "tavlon/immortal.h"

namespace {

bool IsIndexOf(const ImStlVector& values, int index) {
    return index >= 0 && std::cmp_less(index, values.size());
}

CImObj ValueAt(const ImStlVector& values, int index) {
    return IsIndexOf(values, index) ? values[index] : CImObj();
}

template <class Map, class Key>
CImObj ValueUnder(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? CImObj() : found->second;
}

template <class Container>
void ClearThenRelease(Container& container) {
    Container releasedLast;
    releasedLast.swap(container);
}

class Set : public IImSet {
public:
    int GetCount() const override { return static_cast<int>(m_values.size()); }
    CImObj GetAt(int index) const override { return ValueAt(m_values, index); }

    void SetSize(int count) override {
        if (count > kMaxCount)
            return;
        count = std::max(count, 0);
        const ImStlVector releasedLast(m_values.begin() + std::min(count, GetCount()), m_values.end());
        m_values.resize(count);
    }

    void SetAt(int index, const CImObj& value) override {
        if (index < 0 || index >= kMaxCount)
            return;
        if (index >= GetCount())
            m_values.resize(index + 1);
        m_values[index] = value;
    }

private:
    ImStlVector m_values;
};

unsigned KeyOf(unsigned number) {
    return number;
}

std::string KeyOf(const char* name) {
    return g_strHelp->NotNull(name);
}

template <class Interface, class Storage, class Key>
class Map : public Interface {
public:
    const Storage& Items() const override { return m_items; }
    void SetAt(Key key, const CImObj& value) override { m_items[KeyOf(key)] = value; }
    void RemoveAll() override { ClearThenRelease(m_items); }

    CImObj Remove(Key key) override {
        const auto entry = m_items.extract(KeyOf(key));
        return entry ? entry.mapped() : CImObj();
    }

private:
    Storage m_items;
};

class Vector : public IImStlVector {
public:
    const ImStlVector& Items() const override { return m_values; }
    void RemoveAll() override { ClearThenRelease(m_values); }

    void InsertAt(int index, const CImObj& value) override {
        m_values.insert(IsIndexOf(m_values, index) ? m_values.begin() + index : m_values.end(), value);
    }

    CImObj RemoveAt(int index) override {
        if (!IsIndexOf(m_values, index))
            return {};
        CImObj removed = std::move(m_values[index]);
        m_values.erase(m_values.begin() + index);
        return removed;
    }

private:
    ImStlVector m_values;
};

class Buf : public IImBuf {
public:
    void Assign(std::string bytes) { m_bytes = std::move(bytes); }
    std::string_view View() const override { return m_bytes; }

private:
    std::string m_bytes;
};

/// Keeps the values that it has handed out, so a text pointer taken from one stays good while the reader lives.
class Fetcher : public IImFetch {
public:
    int _Init(const CImObj& arguments) override {
        if (const auto* list = static_cast<IImList*>(arguments.Query(IImList::GetClassId()))) {
            m_values = list->Snapshot();
        } else if (const auto* set = static_cast<IImSet*>(arguments.Query(IImSet::GetClassId()))) {
            for (int i = 0; i < set->GetCount(); ++i)
                m_values.push_back(set->GetAt(i));
        } else {
            m_values.push_back(arguments);
        }
        m_end = m_values.size();
        return 1;
    }

    CImObj Fetch() override { return m_begin < m_end ? m_values[m_begin++] : CImObj(); }
    CImObj FetchBack() override { return m_begin < m_end ? m_values[--m_end] : CImObj(); }

private:
    ImStlVector m_values;
    size_t m_begin = 0;
    size_t m_end = 0;
};

constexpr CImTavlon kTavlon;

}  // namespace

const CImTavlon* const g_tavlon = &kTavlon;

const ImIMap& ImObj_GetNullIMap() {
    return Immortal<ImIMap>();
}

const ImSMap& ImObj_GetNullSMap() {
    return Immortal<ImSMap>();
}

const ImStlVector& ImObj_GetNullStlVector() {
    return Immortal<ImStlVector>();
}

CImObj IImIMap::GetAt(unsigned key) const {
    return ValueUnder(Items(), key);
}

CImObj IImSMap::GetAt(const char* key) const {
    return ValueUnder(Items(), g_strHelp->NotNull(key));
}

CImObj IImStlVector::GetAt(int index) const {
    return ValueAt(Items(), index);
}

CImObj CImObj::NewFetch() const {
    return New<Fetcher>(*this);
}

CImObT<IImSet> CImTavlon::NewSet(int count) const {
    return NewFilled<Set>([count](Set& set) { set.SetSize(count); });
}

CImObT<IImIMap> CImTavlon::NewIMap() const {
    return New<Map<IImIMap, ImIMap, unsigned>>();
}

CImObT<IImSMap> CImTavlon::NewSMap() const {
    return New<Map<IImSMap, ImSMap, const char*>>();
}

CImObT<IImStlVector> CImTavlon::NewStlVector() const {
    return New<Vector>();
}

CImObT<IImBuf> CImTavlon::NewBuf(std::string bytes) const {
    return NewFilled<Buf>([&bytes](Buf& buf) { buf.Assign(std::move(bytes)); });
}
