#pragma once

#include <algorithm>
#include <climits>

/// The int nearest to a wider integer, or to a floating-point number cut towards zero.
template <class T>
constexpr int Saturate(T value) {
    return static_cast<int>(std::clamp<T>(value, INT_MIN, INT_MAX));
}
