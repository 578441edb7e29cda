#pragma once

#include <cstddef>
#include <new>

#include "tavlon/imobj.h"

/// The one `T` of the library. It is never destroyed, because other modules' static destructors may still need it.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T;
    return *instance;
}

/// Makes an object of a private class that has no identity of its own, and lets `fill` give it its content.
template <class X, class Fill>
CImObj NewFilled(Fill&& fill) {
    CImObj object = New<X>();
    fill(*static_cast<X*>(object.GetPtr()));
    return object;
}
