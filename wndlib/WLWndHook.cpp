#include "wskinlib/WLWndHook.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "corvane/crashreport.h"
#include "tavlon/imlog.h"
#include "tavlon/immortal.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/WSkinLib.h"

namespace wnd_lib {

namespace {

/// Every live hook, by window and property name. A message looks its hook up here: reading the property would cost a
/// trip to the window server on each one. An entry goes with its hook or when the hook hears WM_NCDESTROY; one whose
/// window died unheard is dropped when a hook of that name comes to a window of that handle. Like windows, hooks are
/// made and called on the user-interface thread only.
using HookMap = std::unordered_multimap<HWND, std::pair<std::wstring, WLWndHook*>>;

HookMap& Hooks() {
    return Immortal<HookMap>();
}

WLWndHook* FindHook(HWND wnd, const wchar_t* propName) {
    const auto [first, last] = Hooks().equal_range(wnd);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.first == propName; });
    return found == last ? nullptr : found->second.second;
}

/// Drops what is left of hooks of that name on a window that has no such property any more.
void ForgetStaleHooks(HWND wnd, const std::wstring& propName) {
    const auto [first, last] = Hooks().equal_range(wnd);
    for (auto entry = first; entry != last;)
        entry = entry->second.first == propName ? Hooks().erase(entry) : std::next(entry);
}

void ForgetHook(HWND wnd, const WLWndHook* hook) {
    const auto [first, last] = Hooks().equal_range(wnd);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second.second == hook; });
    if (found != last)
        Hooks().erase(found);
}

WNDPROC ReplaceProc(HWND wnd, WNDPROC procedure, bool wide) {
    const auto setLong = wide ? ::SetWindowLongPtrW : ::SetWindowLongPtrA;
    return reinterpret_cast<WNDPROC>(setLong(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// The first fault of the process that a hook catches, for the crash reporter. The filter that keeps it runs on what
/// stack the fault has left, which after an overflow is little, so the report waits until the guard has unwound.
struct FirstFault {
    EXCEPTION_RECORD record;
    CONTEXT context;
    bool taken;
    bool unreported;
} g_firstFault;

void KeepFirstFault(const EXCEPTION_POINTERS* fault) {
    if (std::exchange(g_firstFault.taken, true))
        return;
    g_firstFault.record = *fault->ExceptionRecord;
    g_firstFault.record.ExceptionRecord = nullptr;  // a nested fault's record lay in the frames that are unwound
    g_firstFault.context = *fault->ContextRecord;
    g_firstFault.unreported = true;
}

void ReportFirstFault() {
    if (!std::exchange(g_firstFault.unreported, false))
        return;
    const EXCEPTION_POINTERS fault{&g_firstFault.record, &g_firstFault.context};
    _Qo_UnhandledExceptionFilterEx(&fault);
}

bool CarriesKeystroke(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_IME_COMPOSITION ||
           message == WM_IME_CHAR || message == WM_IME_KEYDOWN || message == WM_IME_KEYUP;
}

}  // namespace

wchar_t WLWndHook::s_PropName[] = L"WLWndHook_This_Ptr";

WLWndHook::~WLWndHook() {
    DestroyHook();
}

int WLWndHook::CreateHook(HWND wnd, const wchar_t* propName, WNDPROC procedure) {
    DestroyHook();
    if (!propName) {
        propName = s_PropName;
        procedure = WLWndProc;
    }
    // A second hook of one name would be its own replaced procedure, and call itself without end.
    if (::GetPropW(wnd, propName) || !::SetPropW(wnd, propName, this))
        return 0;

    m_wideCalls = m_unicode == 1 && g_skinLib->IsUnicodeWndProc();
    m_replacedProc = ReplaceProc(wnd, procedure, m_wideCalls);
    if (!m_replacedProc) {
        ::RemovePropW(wnd, propName);
        return 0;
    }
    m_hWnd = wnd;
    m_propName = propName;
    ForgetStaleHooks(wnd, m_propName);
    Hooks().emplace(wnd, std::pair(m_propName, this));
    g_logMsgMgr->AddWnd(wnd);
    return 1;
}

void WLWndHook::DestroyHook() {
    HWND wnd = Detach();
    if (!wnd || !m_replacedProc)
        return;
    ForgetHook(wnd, this);
    const std::wstring propName = std::exchange(m_propName, {});
    const WNDPROC replaced = std::exchange(m_replacedProc, nullptr);
    // A window that died unheard may have given its handle to another, which this hook must leave alone.
    if (::GetPropW(wnd, propName.c_str()) != this)
        return;
    g_logMsgMgr->RemoveWnd(wnd);
    ::RemovePropW(wnd, propName.c_str());
    ReplaceProc(wnd, replaced, m_wideCalls);
}

LRESULT WLWndHook::CallCustomProc(const wchar_t* propName, HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WLWndHook* hook = FindHook(wnd, propName);
    if (!hook)
        return ::DefWindowProcW(wnd, message, wParam, lParam);

    return CallFromSystem([&] {
        g_logMsgMgr->BeforeMsg(wnd, message, wParam, lParam);
        const LRESULT result = hook->ProcessMessage(message, wParam, lParam);
        g_logMsgMgr->AfterMsg(wnd, message, wParam, lParam);
        // A hook that was deleted meanwhile has taken its property along.
        if (message == WM_NCDESTROY && FindHook(wnd, propName) == hook)
            hook->DestroyHook();
        return result;
    });
}

LRESULT CALLBACK WLWndHook::WLWndProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallCustomProc(s_PropName, wnd, message, wParam, lParam);
}

LRESULT WLWndHook::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_replacedProc)
        return 0;

    LRESULT result = 0;
    auto call = [&] {
        result = (m_wideCalls ? ::CallWindowProcW : ::CallWindowProcA)(m_replacedProc, m_hWnd, message, wParam, lParam);
    };
    if (WLFaultUndo::CallCatchingFaults([](void* context) { (*static_cast<decltype(call)*>(context))(); }, &call,
                                        KeepFirstFault))
        return result;
    ReportFirstFault();
    if (CarriesKeystroke(message))
        wParam = lParam = 0;  // it may belong to a password
    IM_LOG_ERR("WndHook : err %u , %u , %u", message, static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
    return 0;
}

}  // namespace wnd_lib
