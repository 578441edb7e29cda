/*
 * Counts the thread's windows and the process's GDI handles by asking the system.
 */
#include "support/Handles.h"

#include <windows.h>

#include <string_view>

namespace {

constexpr UINT_PTR kGdiTableSize = 65536;

BOOL CALLBACK CountWindow(HWND wnd, LPARAM count) {
    // The system makes its input-method windows when it likes, and keeps them.
    wchar_t className[32] = {};
    GetClassNameW(wnd, className, std::size(className));
    if (!std::wstring_view(className).ends_with(L"IME"))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

}  // namespace

int CountWindows() {
    int count = 0;
    // Visits top-level windows only, so children do not count.
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

int CountGdiHandles() {
    int count = 0;
    // Tries each value below 65536 as a handle; GetObjectType answers 0 for one that names no
    // object.
    for (UINT_PTR handle = 1; handle < kGdiTableSize; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}
