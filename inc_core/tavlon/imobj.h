#pragma once

#include <concepts>
#include <utility>

#include "tavlon/imclass.h"
#include "tavlon/imvalue.h"

/// Drops one reference and answers how many remain; at 0 the object has been uninitialised and the caller frees it.
/// References taken during that tear-down never start a second one.
TAVLON_API long ImObj_ReleaseAndUninit(long& count, IImObj* object);
/// Adds one reference to such a count, or only reads it; each answers the number of references.
TAVLON_API long ImObj_AddRef(long& count);
TAVLON_API long ImObj_GetRefCount(long count);
/// The number of objects alive in the process, not counting the shared null objects and what they hold.
TAVLON_API long ImObj_GetLiveCount();

/// The base of every class of the object model. Derive from it, write `IM_CLASS`, and make objects with `New`.
class TAVLON_API CImOQuery : public IImObj {
public:
    CImOQuery();
    /// A copy is another object: weak references stay with the source.
    CImOQuery(const CImOQuery& other);
    CImOQuery& operator=(const CImOQuery&) { return *this; }
    ~CImOQuery() override;

    CImObj _MakeRefObj() override;
    void _ClearRefObj() override;

    /// This object as a value. Holding it keeps the object alive across a call that may drop every other reference.
    CImObj _ThisObj();

    /// Stores into a member, unless this is a null object: those are shared and store nothing.
    template <class Member, class Value>
    void _SetObj(Member& member, Value&& value) {
        if (_IsNotNull())
            member = std::forward<Value>(value);
    }
    /// The same for a plain value; answers the value, or 0 on a null object.
    template <class T>
    T _SetValue(T& member, std::type_identity_t<T> value) {
        return _IsNotNull() ? member = value : T{};
    }
    /// Stores a new wide text, unless this is a null object.
    void _SetStrW(CImObj& member, const wchar_t* text) { _SetObj(member, CImObj(text)); }

private:
    IImObj* m_weakRef = nullptr;  ///< counted; made by the first `_MakeRefObj`
};

/// A value that remembers which part of its object it was last asked for.
class TAVLON_API CImObTBase : public CImObj {
public:
    CImObTBase() = default;
    CImObTBase(const CImObTBase&) = default;
    CImObTBase(CImObTBase&& other) noexcept : CImObTBase(std::move(other), other.m_cached) {}
    CImObTBase(const CImObTBase& other, const CImObj** copy) : CImObj(other, copy), m_cached(other.m_cached) {}
    // Assignment leaves the cache empty: dropping the previous object may destroy this reference, so it comes last.
    CImObTBase& operator=(const CImObTBase& other) {
        CImObj::operator=(other);
        return *this;
    }
    CImObTBase& operator=(CImObTBase&& other) noexcept {
        CImObj::operator=(std::move(other));
        return *this;
    }

    int CheckAcceptType(int type) const override { return type == IMOBJ_OBJECT; }

protected:
    void DropCache() override { m_cached = nullptr; }

    mutable void* m_cached = nullptr;

private:
    CImObTBase(CImObj&& value, void* cached) noexcept : CImObj(std::move(value)), m_cached(cached) {}
};

/// A typed reference: a value that holds only objects answering the query for `X`.
///
/// It never needs a null test. When it holds nothing, `->` yields the null object of `X`, which does nothing.
template <class X>
class CImObT : public CImObTBase {
public:
    CImObT() = default;
    CImObT(const CImObj& value) { SetObj(value); }
    CImObT(const CImObT& other, const CImObj** copy) : CImObTBase(other, copy) {}

    X* operator->() const {
        X* part = Get();
        return part ? part : X::GetNull();
    }
    X& operator*() const { return *operator->(); }

    /// The `X` part of the held object, or null where `->` would yield the null object.
    X* Get() const {
        if (!m_cached)
            m_cached = Query(X::GetClassId());
        return static_cast<X*>(m_cached);
    }

    int CheckAccept(IImObj* object) const override { return IsQueryClass(object, X::GetClassId()); }
};

/// The live, counted form of `X`. Only `New` makes one.
template <class X>
class CImObTReleaser final : public X {
public:
    static CImObTReleaser* New() { return new CImObTReleaser; }

    long _Release() override {
        const long remaining = ImObj_ReleaseAndUninit(m_refCount, this);
        if (remaining > 0)
            return remaining;
        delete this;
        return 0;
    }
    long _AddRef() override { return ImObj_AddRef(m_refCount); }
    long GetRefCount() override { return ImObj_GetRefCount(m_refCount); }

    int _IsNull() override { return m_isNull; }
    void _SetNull() override { m_isNull = true; }
    void _Uninit() override {
        X::_Uninit();
        _SetNull();
    }

private:
    long m_refCount = 1;
    bool m_isNull = false;
};

namespace im_detail {

template <class X>
class LivePart : public X {
public:
    int IsNull() override { return this->_IsNull(); }
};

}  // namespace im_detail

/// Makes an object of class `X`; the result holds its only reference, and is empty when `_Init` refuses `param`.
template <class X>
CImObj New(const CImObj& param = {}) {
    using Form = std::conditional_t<std::derived_from<X, IImInterface>, im_detail::LivePart<X>, X>;
    IImObj* object = CImObTReleaser<Form>::New();
    CImObj result;
    result.SetPtr(object, 0);
    return object->_Init(param) ? result : CImObj();
}
