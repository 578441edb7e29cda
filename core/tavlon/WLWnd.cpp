#include "tavlon/wlwnd.h"

#include <string>
#include <utility>
#include <vector>

#include "tavlon/immortal.h"
#include "tavlon/imstring.h"
#include "tavlon/wlfaultundo.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace wnd_lib {
namespace {

/// Where in its extra bytes a window keeps its object; GWLP_USERDATA stays free for the host.
constexpr int kObjectOffset = 0;

struct WindowClasses {
    std::vector<std::wstring> names;
};

/// The window being created, until its first message arrives. Windows are made on the user-interface thread only.
struct Creation {
    WLWnd* object = nullptr;
    bool unicode = false;
};
constinit Creation g_creation;

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

/// The system keeps a library's classes after it is unloaded, and with them a dead window procedure.
const struct UnregisterAtUnload {
    ~UnregisterAtUnload() {
        for (const std::wstring& name : std::exchange(Immortal<WindowClasses>().names, {}))
            UnregisterClassW(name.c_str(), ThisModule());
    }
} kUnregisterAtUnload;

void RegisterOnce(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW description{};
    description.style = CS_DBLCLKS;
    description.lpfnWndProc = procedure;
    description.cbWndExtra = sizeof(WLWnd*);
    description.hInstance = ThisModule();
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    description.lpszClassName = name;
    if (RegisterClassW(&description))
        Immortal<WindowClasses>().names.emplace_back(name);
}

WLWnd* ObjectOf(HWND wnd) {
    return reinterpret_cast<WLWnd*>(GetWindowLongPtrW(wnd, kObjectOffset));
}

LRESULT DefaultProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return IsWindowUnicode(wnd) ? DefWindowProcW(wnd, msg, wParam, lParam) : DefWindowProcA(wnd, msg, wParam, lParam);
}

BOOL ModifyLong(HWND wnd, int index, DWORD remove, DWORD add) {
    const DWORD before = GetWindowLongW(wnd, index);
    const DWORD after = (before & ~remove) | add;
    if (!wnd || after == before)
        return FALSE;
    SetWindowLongW(wnd, index, static_cast<LONG>(after));
    return TRUE;
}

}  // namespace

WLWndBase::~WLWndBase() = default;

LRESULT WLWndBase::DefWndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return m_hWnd ? DefaultProc(m_hWnd, msg, wParam, lParam) : 0;
}

int WLWndBase::IsUnicodeWnd() {
    return IsWindowUnicode(m_hWnd) != FALSE;
}

BOOL WLWndBase::ModifyStyle(DWORD remove, DWORD add) const {
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add);
}

BOOL WLWndBase::ModifyExStyle(DWORD remove, DWORD add) const {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add);
}

HWND WLWndBase::Detach() {
    return std::exchange(m_hWnd, nullptr);
}

BOOL WLWndBase::ClientToScreen(RECT* rect) const {
    if (!IsWindow())
        return FALSE;
    MapWindowPoints(m_hWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(rect), 2);
    return TRUE;
}

BOOL WLWndBase::ScreenToClient(RECT* rect) const {
    if (!IsWindow())
        return FALSE;
    MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
    return TRUE;
}

HICON WLWndBase::SetIcon(HICON icon, BOOL big) const {
    return reinterpret_cast<HICON>(
        SendMessageW(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

WLRect WLWndBase::GetClientRect() const {
    WLRect rect;
    return GetClientRect(&rect) ? rect : WLRect();
}

WLRect WLWndBase::GetWindowRect() const {
    WLRect rect;
    return GetWindowRect(&rect) ? rect : WLRect();
}

WLWnd::~WLWnd() {
    if (HWND wnd = m_ownWnd) {
        Unbind();
        ::DestroyWindow(wnd);
    }
}

BOOL WLWnd::Create(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT* rect, HWND parent,
                   HMENU menu, HINSTANCE /*instance*/, void* param) {
    return CreateAs(false, exStyle, g_strHelp->Widen(className).c_str(), g_strHelp->Widen(title).c_str(), style, rect,
                    parent, menu, param);
}

BOOL WLWnd::CreateW(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const RECT* rect,
                    HWND parent, HMENU menu, HINSTANCE /*instance*/, void* param) {
    return CreateAs(true, exStyle, className, title, style, rect, parent, menu, param);
}

LRESULT WLWnd::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWndProc(msg, wParam, lParam);
}

BOOL WLWnd::CreateAs(bool unicode, DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                     const RECT* rect, HWND parent, HMENU menu, void* param) {
    if (m_ownWnd || g_strHelp->IsEmpty(className))
        return FALSE;
    RegisterOnce(className, FirstWndProc);

    const WLRect place = rect ? WLRect(*rect) : WLRect();
    const WLScopedSet creating(g_creation, {this, unicode});
    return CreateWindowExW(exStyle, className, title, style, place.left, place.top, place.Width(), place.Height(),
                           parent, menu, ThisModule(), param) != nullptr;
}

void WLWnd::Unbind() {
    ::SetWindowLongPtrW(m_ownWnd, kObjectOffset, 0);
    if (m_hWnd == m_ownWnd)
        m_hWnd = nullptr;
    m_ownWnd = nullptr;
}

// One class serves ANSI and Unicode windows alike: the way in which its procedure is set decides for each window.
LRESULT CALLBACK WLWnd::FirstWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto [object, unicode] = std::exchange(g_creation, {});
    if (!object)
        return DefaultProc(wnd, msg, wParam, lParam);

    object->m_hWnd = object->m_ownWnd = wnd;
    ::SetWindowLongPtrW(wnd, kObjectOffset, reinterpret_cast<LONG_PTR>(object));
    (unicode ? ::SetWindowLongPtrW : ::SetWindowLongPtrA)(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WndProc));
    const auto converting = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC));
    return CallWindowProcW(converting, wnd, msg, wParam, lParam);
}

LRESULT CALLBACK WLWnd::WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WLWnd* object = ObjectOf(wnd);
    if (!object)
        return DefaultProc(wnd, msg, wParam, lParam);

    return CallFromSystem([&] {
        const LRESULT result = object->ProcessMessage(msg, wParam, lParam);
        // Asked anew, because the handler may have deleted the object.
        if (msg == WM_NCDESTROY && ObjectOf(wnd))
            object->Unbind();
        return result;
    });
}

}  // namespace wnd_lib
