#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "tavlon/api.h"

class IImObj;

/// What a value holds. Texts and containers are objects.
enum IMOBJ_TYPE : int {
    IMOBJ_EMPTY = 0,
    IMOBJ_INT = 1,
    IMOBJ_UINT = 2,
    IMOBJ_FLOAT = 3,
    IMOBJ_BOOL = 4,
    IMOBJ_OBJECT = 5,
};

/// The dynamic value: nothing, a number, a flag, or one counted reference to an object.
///
/// Reading a value as something that it is not answers 0 or an empty text. A store drops the previous object last, so
/// that object's tear-down may safely destroy the value that held it.
class TAVLON_API CImObj {
public:
    CImObj() = default;
    CImObj(const CImObj& other) : m_type(other.m_type), m_data(other.m_data) { AddRefHeld(); }
    CImObj(CImObj&& other) noexcept : m_type(other.m_type), m_data(other.m_data) {
        other.m_type = IMOBJ_EMPTY;
        other.DropCache();
    }
    /// A copy that tells `copy` where it lives, for a frame that hands it to a call out by value (`WLLent`).
    CImObj(const CImObj& other, const CImObj** copy) : CImObj(other) { *copy = this; }
    virtual ~CImObj() { ReleaseHeld(); }

    template <std::integral T>
    CImObj(T number)
        : m_type(std::same_as<T, bool> ? IMOBJ_BOOL : (std::signed_integral<T> ? IMOBJ_INT : IMOBJ_UINT)),
          m_data{.integer = static_cast<std::int64_t>(number)} {}
    template <std::floating_point T>
    CImObj(T number) : m_type(IMOBJ_FLOAT), m_data{.real = static_cast<double>(number)} {}
    /// A new text object holding a copy of the characters; a null pointer gives the empty text.
    CImObj(const wchar_t* text);
    CImObj(const char* text);
    explicit CImObj(std::wstring_view text);
    explicit CImObj(std::string_view text);

    /// A list of exactly these values: the form in which several script arguments or results travel.
    static CImObj ListOf(std::initializer_list<CImObj> values);

    CImObj& operator=(const CImObj& other);
    CImObj& operator=(CImObj&& other) noexcept;

    void Clear();
    /// Empty, or holding a null object.
    int IsNull() const;
    int IsNotNull() const { return !IsNull(); }
    IMOBJ_TYPE GetImObjType() const { return m_type; }

    /// Every store asks these first; a refused value leaves the receiver empty.
    virtual int CheckAccept(IImObj* object) const { return 1; }
    virtual int CheckAcceptType(int type) const { return 1; }

    void SetObj(const CImObj& value) { *this = value; }
    /// Holds `object`; with `addRef` 0 the value takes over a reference that the caller owned.
    void SetPtr(IImObj* object, int addRef);
    /// The held object, or null. No reference is added.
    IImObj* GetPtr() const { return m_type == IMOBJ_OBJECT ? m_data.object : nullptr; }
    /// Moves the content into `target` and leaves this value empty.
    void DetachTo(CImObj& target);

    /// The part of the held object that answers `classId`; null for a null object or anything else.
    void* Query(unsigned classId) const;
    int IsQueryClass(unsigned classId) const { return IsQueryClass(GetPtr(), classId); }
    static int IsQueryClass(IImObj* object, unsigned classId, int reserved = 0);

    /// The same object, or equal numbers, or both empty.
    int IsEqual(const CImObj& other) const;
    /// As `IsEqual`, and two texts with the same characters are equal too.
    int IsDataEqual(const CImObj& other) const;
    bool operator==(const CImObj& other) const { return IsEqual(other) != 0; }

    /// 0 or 1.
    int GetBool() const;
    int GetInt() const { return static_cast<int>(GetInt64()); }
    unsigned GetUint() const { return static_cast<unsigned>(GetInt64()); }
    std::int64_t GetInt64() const;
    float GetFloat() const;
    /// A word wide enough for a pointer.
    std::intptr_t GetParam() const { return static_cast<std::intptr_t>(GetInt64()); }
    void SetParam(std::intptr_t word) { *this = word; }
    /// The characters of a text of that width, valid while the text lives unchanged; never null.
    const wchar_t* GetWStr() const;
    const char* GetAStr() const;

    /// Each makes this value hold a new, empty container.
    void NewList();
    void NewSet(int count);
    void NewIMap();
    /// Appends to the list that this value holds; any other value becomes the first element of a new list.
    CImObj operator+(const CImObj& next) const;
    /// An `IImFetch` over a list or set; any other value reads as a list of that one value.
    CImObj NewFetch() const;
    /// An `IImRef` that yields the held object without keeping it alive.
    CImObj MakeRef() const;

    /// Sends a script command to the held object.
    CImObj Call(unsigned id) const { return Call(id, CImObj()); }
    CImObj Call(unsigned id, const CImObj& args) const;
    CImObj Call(unsigned id, const CImObj& args, int& handled) const;
    /// Calls the held callable, which stays alive for the length of the call; does nothing on any other value.
    CImObj CallBack(const char* name, const CImObj& args) const;

protected:
    /// Called whenever the content is about to change.
    virtual void DropCache() {}

private:
    inline void AddRefHeld() const;
    inline void ReleaseHeld() const;

    union Data {
        std::int64_t integer;
        double real;
        IImObj* object;
    };

    IMOBJ_TYPE m_type = IMOBJ_EMPTY;
    Data m_data{};
};

/// The base of everything that a value can hold.
///
/// These default bodies are a null object's: it is never counted and never freed. `New` makes the live form.
class TAVLON_API IImObj {
public:
    /// Each answers the number of references that remain.
    virtual long _Release() { return 1; }
    virtual long _AddRef() { return 1; }
    virtual long GetRefCount() { return 1; }

    virtual int _IsNull() { return 1; }
    int _IsNotNull() { return !_IsNull(); }
    virtual void _SetNull() {}
    /// Runs when the last reference goes, before the destructor, while the object is still live.
    virtual void _Uninit() {}

    /// The part of this object that implements the class or interface with that id, or null. Adds no reference.
    virtual void* _Query(unsigned classId) { return _QueryInterface(classId); }
    virtual unsigned _GetQueryClassId() { return 0; }
    virtual const char* _GetQueryClassName() { return ""; }

    virtual int _IsDataEqual(const CImObj& other) { return other.GetPtr() == this; }
    /// An `IImRef` to this object, and the call that makes it yield nothing.
    virtual CImObj _MakeRefObj() { return {}; }
    virtual void _ClearRefObj() {}
    /// A pointer that the script service attaches to the object.
    virtual void _SetPyExt(void* ext) {}
    virtual void* _GetPyExt() { return nullptr; }

    /// Receives the parameter of `New`; answering 0 refuses it.
    virtual int _Init(const CImObj& param) { return 1; }
    /// Puts a shared null object back into its initial state each time that it is handed out.
    virtual void _ResetNull() {}

    /// Runs a script command and sets `handled` to whether the id is known.
    virtual CImObj _Call(unsigned id, const CImObj& args, int& handled) {
        if (_IsNotNull())
            handled = 0;
        return {};
    }
    virtual CImObj _CallBack(const char* name, const CImObj& args) { return {}; }
    /// Answers for the plain interfaces that the class implements beside its chain of bases; see `IM_PART`.
    virtual void* _QueryInterface(unsigned classId) { return nullptr; }

protected:
    IImObj() = default;
    IImObj(const IImObj&) = default;
    IImObj& operator=(const IImObj&) = default;
    virtual ~IImObj() = default;
};

void CImObj::AddRefHeld() const {
    if (m_type == IMOBJ_OBJECT)
        m_data.object->_AddRef();
}

void CImObj::ReleaseHeld() const {
    if (m_type == IMOBJ_OBJECT)
        m_data.object->_Release();
}
