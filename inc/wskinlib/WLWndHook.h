#pragma once

#include <string>

#include "tavlon/wlwnd.h"
#include "wskinlib/WSkinDef.h"

namespace wnd_lib {

/// Subclasses a window, so that its messages come to `ProcessMessage`, which may delete the hook.
class QUILLET_API WLWndHook : public WLWndBase {
public:
    /// The window property of a hook that was given no name.
    static wchar_t s_PropName[];

    WLWndHook() = default;
    WLWndHook(const WLWndHook&) = delete;
    WLWndHook& operator=(const WLWndHook&) = delete;
    ~WLWndHook() override;

    /// Leaves any earlier window first. `procedure` must pass its messages to `CallCustomProc` with `propName`; a null
    /// name stands for `s_PropName` and `WLWndProc`. Answers 0 for a window that cannot be subclassed, or that has a
    /// hook of that name already.
    int CreateHook(HWND wnd, const wchar_t* propName, WNDPROC procedure);
    /// Runs by itself after `WM_NCDESTROY`. A handle that has gone to another window meanwhile is left as that window
    /// has it, subclass, property and message log alike.
    void DestroyHook();

    static LRESULT CallCustomProc(const wchar_t* propName, HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WLWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);

    /// Calls the replaced procedure. A fault in there is logged and answered with 0, once the undo steps of the frames
    /// that it cut short (`WLFaultUndo`) have run. The first fault of the process goes to the crash reporter too, once
    /// the stack is unwound.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual const wchar_t* GetWndClassName() { return nullptr; }

protected:
    /// 1 for a Unicode window; set it before `CreateHook`.
    int m_unicode = 0;

private:
    WNDPROC m_replacedProc = nullptr;
    bool m_wideCalls = false;
    std::wstring m_propName;
};

/// A hook with a property name of its own, which `Hooked::____GetHookName` answers.
template <class Hooked>
class TWLWndHook : public WLWndHook {
public:
    int CreateHook(HWND wnd) { return WLWndHook::CreateHook(wnd, Hooked::____GetHookName(), TWLWndProc); }

    static LRESULT CALLBACK TWLWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return CallCustomProc(Hooked::____GetHookName(), wnd, message, wParam, lParam);
    }
};

}  // namespace wnd_lib
