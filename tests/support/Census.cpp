#include "support/Census.h"

#include <windows.h>

#include <string_view>

#include "corvane/surface.h"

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

Census Census::Take() {
    wnd_lib::QO_GetGlobal()->ReleaseCaches();
    Census census;
    census.objects = ImObj_GetLiveCount();
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&census.windows));
    for (UINT_PTR handle = 1; handle < kGdiTableSize; ++handle)
        census.gdiHandles += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return census;
}
