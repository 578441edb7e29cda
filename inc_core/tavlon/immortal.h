#pragma once

#include <cstddef>
#include <new>

/// The one `T` of this module, built on first use and never destroyed, so that other modules' static constructors and
/// destructors may use it.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T;
    return *instance;
}
