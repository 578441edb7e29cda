#pragma once

#include <cstddef>
#include <new>

namespace corvane {

/// The one `T`, built on first use and never destroyed, so that other modules' statics may use it at any time.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T;
    return *instance;
}

}  // namespace corvane
