#pragma once

#include <cstddef>
#include <new>

#include "pellow/wndlib.h"

class CPellow;

namespace pellow {

/// The one `T` of the process. It is never destroyed, because other modules' static destructors still come here.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T;
    return *instance;
}

IPellowMgr& GetRegistry();
void AddToRegistry(CPellow* wnd);
void RemoveFromRegistry(CPellow* wnd);

IImMouseWheelMgr& GetWheelMgr();

CImObj NewShadow();

}  // namespace pellow
