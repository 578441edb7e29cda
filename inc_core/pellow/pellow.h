#pragma once

#include <string>

#include "pellow/api.h"
#include "pellow/imshadow.h"
#include "tavlon/imobj.h"
#include "tavlon/wlwnd.h"

/// The listener of a window object.
class IPellowEvent {
public:
    /// The window of the object `wnd` has ended; the listener may drop its reference.
    virtual void OnWndDestroy(const CImObj& wnd) {}
    /// The drop shadow's look, asked when the window is created; see `IImShadowWnd`.
    virtual int GetShadowSize() { return IImShadowWnd::kDefaultSize; }
    virtual int GetShadowDarkness() { return IImShadowWnd::kDefaultDarkness; }

protected:
    ~IPellowEvent() = default;
};

/// The window part of a window object; styles, placement and rectangles are the operations of `WLWndBase`.
class PELLOW_API CPellowBase : public wnd_lib::WLWnd {
public:
    /// Null while the object has no window.
    HWND GetHwnd() const { return m_hWnd; }
    /// Shows the window without activating it, or hides it.
    virtual void Show(BOOL show);
};

/// A window as a counted object, made with `New`.
///
/// The window does not keep the object alive: the last release destroys it. The object outlives its window, stays live
/// and may create another.
class PELLOW_API CPellow : public CImOQuery, public CPellowBase {
    IM_CLASS(CPellow, CImOQuery, "PELLOW")

    CPellow() = default;
    CPellow(const CPellow&) = delete;
    CPellow& operator=(const CPellow&) = delete;

    /// Whether the object has a window.
    int IsValid() const { return m_hWnd != nullptr; }
    int IsNotValid() const { return !IsValid(); }

    /// Creates a Unicode window, enters the object into the named-window registry under `key` and runs `OnCreate`.
    /// Without a class name the window class is the key less any digits at its end. Answers 0 on a null object, when
    /// there is a window already, and when none could be made or `OnCreate` destroyed it.
    virtual int CreateWnd(HWND parent, const char* key, DWORD style, DWORD exStyle = 0, const RECT* rect = nullptr,
                          const wchar_t* className = nullptr, const wchar_t* title = nullptr, HMENU menu = nullptr,
                          HINSTANCE instance = nullptr);
    /// Destroys the window unless `OnClose` refuses. This is what WM_CLOSE and the registry do.
    virtual void CloseWnd();
    /// Destroys the window unasked.
    virtual void DestroyWnd();

    /// The key given to the last `CreateWnd`.
    const char* GetKey() const { return m_key.c_str(); }
    /// Enter and leave the named-window registry; a window's creation and end do so by themselves.
    void AddToWndMgr();
    void RemoveFromWndMgr();

    /// The listener is not owned; null means none.
    void SetWndEvent(IPellowEvent* event) { _SetObj(m_wndEvent, event); }
    IPellowEvent* GetWndEvent() const { return m_wndEvent; }

    /// The window exists and is registered.
    virtual void OnCreate() {}
    /// Runs once for each window, as it is being destroyed; on an object that never had one, at the last release.
    virtual void OnUninit() {}
    /// Answering 0 keeps the window open.
    virtual int OnClose() { return 1; }
    /// Answering non-zero makes the end of the window post WM_QUIT, as a program's main window does.
    virtual int QuitMessageOnDestroy() { return 0; }

    /// The object stays alive until this returns. An override calls it for what it does not handle.
    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void _Uninit() override;

protected:
    /// Runs just before `OnCreate`.
    virtual void PrepareWnd() {}

private:
    enum class Stage { kUnused, kCreating, kOpen, kEnded };

    void EndWnd();

    std::string m_key;
    IPellowEvent* m_wndEvent = nullptr;
    Stage m_stage = Stage::kUnused;
};

/// A window object whose top-level window has a drop shadow, unless that is switched off.
class PELLOW_API CPellowX : public CPellow {
    IM_CLASS(CPellowX, CPellow, "PELLOW")

    /// May be called at any time, in a constructor too.
    void SetShowShadow(int show);
    /// Empty while there is no window or the shadow is off. It is there when `OnCreate` runs.
    CImObT<IImShadowWnd> GetShadowWnd() const { return m_shadow; }
    HWND GetShadowWndHwnd() const { return m_shadow->GetHwnd(); }

    /// Also brings the shadow up to the window's opacity, so a fading window calls this at each step.
    void Show(BOOL show) override;
    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    void PrepareWnd() override;

private:
    CImObT<IImShadowWnd> m_shadow;
    bool m_showShadow = true;
};
