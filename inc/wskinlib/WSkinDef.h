#pragma once

#include <windows.h>

#include <memory>

#include "corvane/wldc.h"
#include "tavlon/imobj.h"
#include "tavlon/wlfaultundo.h"
#include "tavlon/wlgeometry.h"

#ifdef QUILLET_BUILD
#define QUILLET_API __declspec(dllexport)
#else
#define QUILLET_API __declspec(dllimport)
#endif

inline constexpr wchar_t kDefaultFontFace[] = L"宋体";
inline constexpr int kDefaultFontSize = 12;

/// The base of the interfaces that the kind queries of a control answer.
///
/// An interface's default bodies are its null object, so a query's answer can be used without a test.
class IWSkinCtrlBase {
public:
    virtual int IsNull() { return 1; }
    int IsNotNull() { return !IsNull(); }

protected:
    ~IWSkinCtrlBase() = default;
};

/// What a class derives from to implement `Interface`.
template <class Interface>
class TWSkinIntf : public Interface {
public:
    int IsNull() override { return 0; }
};

/// A member that belongs to one object alone, such as a running timer: a copy of the object starts with a fresh one,
/// and assignment leaves it as it is.
template <class T>
class TWSUncopied : public T {
public:
    TWSUncopied() = default;
    TWSUncopied(const TWSUncopied&) : T() {}
    TWSUncopied& operator=(const TWSUncopied&) { return *this; }

    /// The member itself, to assign to.
    T& Value() { return *this; }
};

/// Lets `TWSWeak` see the end of an object that is not reference counted.
class CWSLifetime {
public:
    CWSLifetime() = default;
    CWSLifetime(const CWSLifetime&) {}
    CWSLifetime& operator=(const CWSLifetime&) { return *this; }

protected:
    ~CWSLifetime() = default;

private:
    template <class>
    friend class TWSWeak;

    std::weak_ptr<void> Watch() const {
        if (!m_token)
            m_token = std::make_shared<char>();
        return m_token;
    }

    mutable std::shared_ptr<void> m_token;
};

/// A pointer that reads as null once its object, which derives from `CWSLifetime`, has been destructed.
template <class T>
class TWSWeak {
public:
    TWSWeak() = default;
    TWSWeak(T* object) : m_object(object) {
        if (object)
            m_token = static_cast<const CWSLifetime*>(object)->Watch();
    }

    T* Get() const { return m_token.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_token;
};

class IWSkin;

/// The guard for windows: it turns null when a call out has deleted the skin object.
using CWSkinRef = TWSWeak<IWSkin>;
/// The guard for windows as a frame holds it, `const CWSkinGuard self(this);`: a fault that cuts the frame short lets
/// it go too. Only for a local.
using CWSkinGuard = wnd_lib::WLHeld<CWSkinRef>;
