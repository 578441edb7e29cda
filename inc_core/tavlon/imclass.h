#pragma once

#include <cstddef>
#include <new>

#include "tavlon/api.h"

/// The process-wide object lock; it is recursive.
TAVLON_API void ImObj_Lock();
TAVLON_API void ImObj_Unlock();

class CImObjLock {
public:
    CImObjLock() { ImObj_Lock(); }
    ~CImObjLock() { ImObj_Unlock(); }
    CImObjLock(const CImObjLock&) = delete;
    CImObjLock& operator=(const CImObjLock&) = delete;
};

/// Writes and answers the number for a class-id string ("Name@TAG"): equal in every module, and never 0.
TAVLON_API unsigned ImObj_GenericClassId(const wchar_t* classIdString, unsigned* classId);

namespace im_detail {

/// Stands for one module: the null objects built by its code are withdrawn when it is unloaded.
struct TAVLON_API NullOwner {
    ~NullOwner();
    /// The process-wide slot of the null object named `key`, filled through `build` when it is empty.
    void* const* Publish(const char* key, void* (*build)()) const;
};

// Constructed first and so destroyed last: the module's other statics may use null objects to their very end.
[[gnu::init_priority(101)]] inline const NullOwner kThisModule;

template <class X>
X* SharedNull(const char* key) {
    static void* const* slot = nullptr;
    if (!slot || !*slot) [[unlikely]] {
        slot = kThisModule.Publish(key, []() -> void* {
            // Each file that uses this null object emits a copy of the storage for the linker to fold into one. The
            // compiler may align a copy more strictly in one file than in another, which pads it to another size;
            // rounded up to a fixed alignment, every copy has the same size.
            constexpr std::size_t kAlign = alignof(X) > 16 ? alignof(X) : 16;
            alignas(kAlign) static std::byte storage[(sizeof(X) + kAlign - 1) / kAlign * kAlign];
            return new (storage) X;
        });
    }
    return static_cast<X*>(*slot);
}

}  // namespace im_detail

#define IM_DETAIL_IDENTITY(Class, Tag)                                                 \
    static unsigned GetClassId() {                                                     \
        static unsigned classId = 0;                                                   \
        return classId ? classId : ImObj_GenericClassId(L"" #Class "@" Tag, &classId); \
    }                                                                                  \
    static const char* StaticGetQueryClassName() {                                     \
        return #Class;                                                                 \
    }

/// Gives a class of the object model its class id, name, query chain and null object. Leaves the access public.
#define IM_CLASS(Class, Base, Tag)                                     \
public:                                                                \
    IM_DETAIL_IDENTITY(Class, Tag)                                     \
    static Class* GetNull() {                                          \
        Class* null = im_detail::SharedNull<Class>(#Class "@" Tag);    \
        null->_ResetNull();                                            \
        return null;                                                   \
    }                                                                  \
    void* _Query(unsigned classId) override {                          \
        return classId == GetClassId() ? this : Base::_Query(classId); \
    }                                                                  \
    unsigned _GetQueryClassId() override {                             \
        return GetClassId();                                           \
    }                                                                  \
    const char* _GetQueryClassName() override {                        \
        return StaticGetQueryClassName();                              \
    }

/// Gives a plain interface its null object, which runs the interface's default bodies. Leaves the access public.
#define IM_NULL(Interface)                                   \
public:                                                      \
    static Interface* GetNull() {                            \
        return im_detail::SharedNull<Interface>(#Interface); \
    }

/// As `IM_NULL`, with a class id, for a plain interface that typed references are to reach.
#define IM_INTERFACE(Interface, Tag) \
    IM_NULL(Interface)               \
    IM_DETAIL_IDENTITY(Interface, Tag)

/// Makes an object answer queries for a plain interface among its bases. Leaves the access public.
#define IM_PART(Interface)                                                                   \
public:                                                                                      \
    void* _QueryInterface(unsigned classId) override {                                       \
        return classId == Interface::GetClassId() ? static_cast<Interface*>(this) : nullptr; \
    }

/// The base of plain interfaces that are parts of objects; `New` makes `IsNull` follow the object's own state.
class IImInterface {
public:
    virtual int IsNull() { return 1; }
    int IsNotNull() { return !IsNull(); }

protected:
    ~IImInterface() = default;
};
