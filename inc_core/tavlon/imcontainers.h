#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tavlon/imobj.h"
#include "tavlon/imstring.h"

// In every container an index, key or position that names nothing reads as an empty value, and a replaced or removed
// value is released only once the container is consistent again, so its destruction may use the container.

/// Names one entry of a list until that entry is removed; null names none.
using POSITION = struct ImPosition*;

using ImIMap = std::map<unsigned, CImObj>;
using ImSMap = std::map<std::string, CImObj, std::less<>>;
using ImStlVector = std::vector<CImObj>;

/// The shared empty containers.
TAVLON_API const ImIMap& ImObj_GetNullIMap();
TAVLON_API const ImSMap& ImObj_GetNullSMap();
TAVLON_API const ImStlVector& ImObj_GetNullStlVector();

class IImList;

/// Whether `list` may take `value`; a list made with such a rule refuses the rest.
using ImListRule = bool (*)(const IImList& list, const CImObj& value);

/// A list of values. The position of a removed entry is harmless: it reads as empty and ends a walk.
class TAVLON_API IImList : public CImOQuery {
    IM_CLASS(IImList, CImOQuery, "TAVLON")

    virtual int GetCount() const { return 0; }
    virtual POSITION GetHeadPosition() const { return nullptr; }
    /// The value at `pos`, which moves on to the next entry or becomes null.
    virtual CImObj GetNext(POSITION& /*pos*/) const { return {}; }
    virtual POSITION GetTailPosition() const { return nullptr; }
    virtual CImObj GetPrev(POSITION& /*pos*/) const { return {}; }
    virtual CImObj GetAt(POSITION /*pos*/) const { return {}; }
    CImObj GetHead() const { return GetAt(GetHeadPosition()); }
    CImObj GetTail() const { return GetAt(GetTailPosition()); }

    POSITION AddTail(const CImObj& value) { return InsertAfter(nullptr, value); }
    POSITION AddHead(const CImObj& value) { return InsertBefore(nullptr, value); }
    /// Without an entry at `pos`, InsertBefore adds at the head and InsertAfter at the tail. A value that the list's
    /// rule refuses is not added, and the answer is null.
    virtual POSITION InsertBefore(POSITION /*pos*/, const CImObj& /*value*/) { return nullptr; }
    virtual POSITION InsertAfter(POSITION /*pos*/, const CImObj& /*value*/) { return nullptr; }

    /// Each answers the removed value.
    CImObj RemoveHead() { return RemoveAt(GetHeadPosition()); }
    CImObj RemoveTail() { return RemoveAt(GetTailPosition()); }
    virtual CImObj RemoveAt(POSITION /*pos*/) { return {}; }
    CImObj Remove(const CImObj& value) { return RemoveAt(Find(value)); }
    virtual void RemoveAll() {}

    /// The first entry that is equal to `value` by CImObj::IsEqual.
    virtual POSITION Find(const CImObj& /*value*/) const { return nullptr; }
    virtual POSITION IndexToPos(int /*index*/) const { return nullptr; }
    virtual int PosToIndex(POSITION /*pos*/) const { return -1; }

    /// A copy of the values, for a walk during which the list may change.
    virtual ImStlVector Snapshot() const { return {}; }

    /// The rule that the list follows; null while it takes any value. A list of a class other than the core's has none.
    virtual ImListRule GetRule() const { return nullptr; }
    /// Gives a list of the core that has no rule yet `admits` as its rule, for every insertion from then on, and
    /// answers whether the list now follows `admits`. A rule, once given, stays. A list of a class other than the
    /// core's cannot follow one and answers false.
    virtual bool KeepRule(ImListRule /*admits*/) { return false; }
};

/// Values by index, all empty at first.
class TAVLON_API IImSet : public CImOQuery {
    IM_CLASS(IImSet, CImOQuery, "TAVLON")

    /// No set grows beyond this, so a wild index cannot exhaust the memory.
    static constexpr int kMaxCount = 1 << 22;

    virtual int GetCount() const { return 0; }
    /// Adds empty entries or drops the last ones.
    virtual void SetSize(int /*count*/) {}
    virtual CImObj GetAt(int /*index*/) const { return {}; }
    /// Grows the set as far as `index`; a negative index is ignored.
    virtual void SetAt(int /*index*/, const CImObj& /*value*/) {}
};

/// Values by number.
class TAVLON_API IImIMap : public CImOQuery {
    IM_CLASS(IImIMap, CImOQuery, "TAVLON")

    /// The entries in key order. Walk a copy when the map may change meanwhile.
    virtual const ImIMap& Items() const { return ImObj_GetNullIMap(); }
    int GetCount() const { return static_cast<int>(Items().size()); }
    bool Contains(unsigned key) const { return Items().contains(key); }
    CImObj GetAt(unsigned key) const;
    virtual void SetAt(unsigned /*key*/, const CImObj& /*value*/) {}
    /// Answers the removed value.
    virtual CImObj Remove(unsigned /*key*/) { return {}; }
    virtual void RemoveAll() {}
};

/// Values by narrow name, which is case-sensitive. A null name is the empty one.
class TAVLON_API IImSMap : public CImOQuery {
    IM_CLASS(IImSMap, CImOQuery, "TAVLON")

    /// The entries in key order. Walk a copy when the map may change meanwhile.
    virtual const ImSMap& Items() const { return ImObj_GetNullSMap(); }
    int GetCount() const { return static_cast<int>(Items().size()); }
    CImObj GetAt(const char* key) const;
    virtual void SetAt(const char* /*key*/, const CImObj& /*value*/) {}
    /// Answers the removed value.
    virtual CImObj Remove(const char* /*key*/) { return {}; }
    virtual void RemoveAll() {}
};

/// A vector of values.
class TAVLON_API IImStlVector : public CImOQuery {
    IM_CLASS(IImStlVector, CImOQuery, "TAVLON")

    /// Walk a copy when the vector may change meanwhile.
    virtual const ImStlVector& Items() const { return ImObj_GetNullStlVector(); }
    int GetCount() const { return static_cast<int>(Items().size()); }
    CImObj GetAt(int index) const;
    /// Inserts before `index`; any index that names no element appends.
    virtual void InsertAt(int /*index*/, const CImObj& /*value*/) {}
    void Add(const CImObj& value) { InsertAt(GetCount(), value); }
    /// Answers the removed value.
    virtual CImObj RemoveAt(int /*index*/) { return {}; }
    virtual void RemoveAll() {}
};

/// A block of bytes.
class TAVLON_API IImBuf : public CImOQuery {
    IM_CLASS(IImBuf, CImOQuery, "TAVLON")

    virtual std::string_view View() const { return ""; }
    const char* GetData() const { return View().data(); }
    int GetSize() const { return static_cast<int>(View().size()); }
};

/// Reads the arguments of a call: the elements of a list or set, or any other value as the only one. Each is handed
/// out once, then come empty values. The source is left as it is.
class TAVLON_API IImFetch : public CImOQuery {
    IM_CLASS(IImFetch, CImOQuery, "TAVLON")

    virtual CImObj Fetch() { return {}; }
    virtual CImObj FetchBack() { return {}; }
};

/// A weak reference, made by CImObj::MakeRef.
class TAVLON_API IImRef : public CImOQuery {
    IM_CLASS(IImRef, CImOQuery, "TAVLON")

    /// The object, also while its _Uninit runs; an empty value after that.
    virtual CImObj GetObj() const { return {}; }
};

/// The factory of the containers.
class TAVLON_API CImTavlon {
public:
    /// A list that takes only the values that `admits` accepts, or any value without it (see `IImList::KeepRule`).
    CImObT<IImList> NewList(ImListRule admits = nullptr) const;
    CImObT<IImSet> NewSet(int count = 0) const;
    CImObT<IImIMap> NewIMap() const;
    CImObT<IImSMap> NewSMap() const;
    CImObT<IImStlVector> NewStlVector() const;
    CImObT<IImBuf> NewBuf(std::string bytes) const;
    /// Room for `size` characters, all zero; a terminator follows them.
    CImObT<IImWStrBuf> NewWStrBuf(int size) const;
};

extern TAVLON_API const CImTavlon* const g_tavlon;
