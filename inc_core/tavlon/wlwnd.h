#pragma once

#include <windows.h>

#include "tavlon/api.h"
#include "tavlon/wlgeometry.h"

namespace wnd_lib {

/// A window handle with the USER32 calls that apply to it. It does not own the window.
/// Without a window every operation does nothing, except GetDC, which answers the screen's context.
class TAVLON_API WLWndBase {
public:
    WLWndBase() = default;
    explicit WLWndBase(HWND wnd) : m_hWnd(wnd) {}
    WLWndBase(const WLWndBase&) = default;
    WLWndBase& operator=(const WLWndBase&) = default;
    virtual ~WLWndBase();

    operator HWND() const { return m_hWnd; }

    /// The system's default handling, in the character set that the window was created with.
    virtual LRESULT DefWndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual int IsUnicodeWnd();

    BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
    BOOL DestroyWindow() const { return m_hWnd && ::DestroyWindow(m_hWnd); }

    DWORD GetExStyle() const { return GetWindowLongW(GWL_EXSTYLE); }
    DWORD GetStyle() const { return GetWindowLongW(GWL_STYLE); }
    /// Both answer whether the style changed.
    BOOL ModifyStyle(DWORD remove, DWORD add) const;
    BOOL ModifyExStyle(DWORD remove, DWORD add) const;
    LONG GetWindowLongW(int index) const { return ::GetWindowLongW(m_hWnd, index); }
    LONG SetWindowLongW(int index, LONG value) const { return ::SetWindowLongW(m_hWnd, index, value); }

    void Attach(HWND wnd) { m_hWnd = wnd; }
    HWND Detach();

    BOOL ClientToScreen(RECT* rect) const;
    BOOL ClientToScreen(POINT* point) const { return m_hWnd && ::ClientToScreen(m_hWnd, point); }
    BOOL ScreenToClient(RECT* rect) const;
    BOOL ScreenToClient(POINT* point) const { return m_hWnd && ::ScreenToClient(m_hWnd, point); }

    /// Answers the previous icon.
    HICON SetIcon(HICON icon, BOOL big) const;

    BOOL PostMessageW(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd && ::PostMessageW(m_hWnd, msg, wParam, lParam);
    }
    LRESULT SendMessageW(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd ? ::SendMessageW(m_hWnd, msg, wParam, lParam) : 0;
    }

    HDC BeginPaint(PAINTSTRUCT* paint) const { return ::BeginPaint(m_hWnd, paint); }
    void EndPaint(const PAINTSTRUCT* paint) const { ::EndPaint(m_hWnd, paint); }
    HDC GetDC() const { return ::GetDC(m_hWnd); }
    int ReleaseDC(HDC dc) const { return ::ReleaseDC(m_hWnd, dc); }

    BOOL Invalidate(BOOL erase = TRUE) const { return InvalidateRect(nullptr, erase); }
    BOOL InvalidateRect(const RECT* rect, BOOL erase = TRUE) const {
        return m_hWnd && ::InvalidateRect(m_hWnd, rect, erase);
    }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL ShowWindow(int command) const { return m_hWnd && ::ShowWindow(m_hWnd, command); }
    BOOL UpdateWindow() const { return m_hWnd && ::UpdateWindow(m_hWnd); }

    HWND GetParent() const { return ::GetParent(m_hWnd); }

    BOOL GetClientRect(RECT* rect) const { return ::GetClientRect(m_hWnd, rect); }
    BOOL GetWindowRect(RECT* rect) const { return ::GetWindowRect(m_hWnd, rect); }
    /// Both answer all zeroes without a window.
    WLRect GetClientRect() const;
    WLRect GetWindowRect() const;

    BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE) const {
        return MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
    }
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const {
        return m_hWnd && ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    BOOL SetWindowPos(HWND after, const RECT& rect, UINT flags) const {
        return SetWindowPos(after, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, flags);
    }
    BOOL SetWindowPos(HWND after, int x, int y, int width, int height, UINT flags) const {
        return m_hWnd && ::SetWindowPos(m_hWnd, after, x, y, width, height, flags);
    }

    BOOL EnableWindow(BOOL enable) const { return m_hWnd && ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    HWND SetActiveWindow() const { return m_hWnd ? ::SetActiveWindow(m_hWnd) : nullptr; }
    HWND SetCapture() const { return m_hWnd ? ::SetCapture(m_hWnd) : nullptr; }
    HWND SetFocus() const { return m_hWnd ? ::SetFocus(m_hWnd) : nullptr; }
    BOOL SetWindowTextW(const wchar_t* text) const { return m_hWnd && ::SetWindowTextW(m_hWnd, text); }

    HWND m_hWnd = nullptr;
};

/// A window whose messages go to ProcessMessage, which may delete the object.
///
/// `m_hWnd` is set before the first message and cleared after the last. A window that outlives the object which
/// created it is destroyed with that object; a copy only names the window.
class TAVLON_API WLWnd : public WLWndBase {
public:
    WLWnd() = default;
    WLWnd(const WLWnd& other) : WLWndBase(other) {}
    WLWnd& operator=(const WLWnd& other) {
        Attach(other.m_hWnd);
        return *this;
    }
    ~WLWnd() override;

    /// Creates an ANSI window; fails when the object has a window already. The class is registered on first use and
    /// belongs to this library, whatever `instance` is. A null `rect` gives an empty window at the origin.
    BOOL Create(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT* rect, HWND parent,
                HMENU menu = nullptr, HINSTANCE instance = nullptr, void* param = nullptr);
    /// The same for a Unicode window.
    BOOL CreateW(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, const RECT* rect,
                 HWND parent, HMENU menu = nullptr, HINSTANCE instance = nullptr, void* param = nullptr);

    /// Hands the message to DefWndProc. An override calls this for what it does not handle.
    virtual LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK FirstWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);

    BOOL CreateAs(bool unicode, DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                  const RECT* rect, HWND parent, HMENU menu, void* param);
    void Unbind();

    HWND m_ownWnd = nullptr;  ///< the window whose messages come to this object
};

}  // namespace wnd_lib
