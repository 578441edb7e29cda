#pragma once

#include "tavlon/imobj.h"

/// Makes an object of a private class that has no identity of its own, and lets `fill` give it its content.
template <class X, class Fill>
CImObj NewFilled(Fill&& fill) {
    CImObj object = New<X>();
    fill(*static_cast<X*>(object.GetPtr()));
    return object;
}
