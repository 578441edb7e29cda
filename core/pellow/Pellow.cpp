/*
 * Takes a window object through its stages from unused over creating and open to ended, and gives
 * CPellowX a shadow that follows the window. CreateWnd opens, registers and prepares the window
 * before it calls OnCreate. CloseWnd asks OnClose first, while DestroyWnd does not ask; the
 * destroy messages and _Uninit then lead to EndWnd, which unregisters the window and calls
 * OnUninit. Several methods hold a reference to their own object, since a handler may drop the
 * last other one.
 */
#include "pellow/pellow.h"

#include <string_view>
#include <utility>

#include "Services.h"
#include "tavlon/imstring.h"
#include "tavlon/wlfaultundo.h"

namespace {

/// Numbered keys share one class; a class for each would use up the system's table of class names.
std::wstring ClassNameFor(std::string_view key) {
    // "item12" gives "item". For "42" or an empty key nothing but digits is found, npos + 1 is 0,
    // and the default name is used.
    const std::string_view stem = key.substr(0, key.find_last_not_of("0123456789") + 1);
    return stem.empty() ? L"CPellow" : g_strHelp->Widen(stem);
}

}  // namespace

void CPellowBase::Show(BOOL show) {
    ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

int CPellow::CreateWnd(HWND parent, const char* key, DWORD style, DWORD exStyle, const RECT* rect,
                       const wchar_t* className, const wchar_t* title, HMENU menu, HINSTANCE instance) {
    if (_IsNull() || m_hWnd)
        return 0;
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    m_key = g_strHelp->NotNull(key);
    const std::wstring windowClass = g_strHelp->IsEmpty(className) ? ClassNameFor(m_key) : className;

    const bool created = [&] {
        // While this stage lasts, CloseWnd and EndWnd do nothing, so messages that arrive inside
        // CreateW cannot end a half-made window.
        const wnd_lib::WLScopedSet creating(m_stage, Stage::kCreating);
        return CreateW(exStyle, windowClass.c_str(), g_strHelp->NotNull(title), style, rect, parent, menu, instance);
    }();
    if (!created)
        return 0;
    m_stage = Stage::kOpen;
    AddToWndMgr();
    PrepareWnd();
    if (IsValid())
        OnCreate();
    // Asked once more, because OnCreate may already have closed the window.
    return IsValid();
}

void CPellow::CloseWnd() {
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    if (m_stage == Stage::kOpen && OnClose())
        DestroyWnd();
}

void CPellow::DestroyWnd() {
    if (m_stage == Stage::kEnded)
        return;
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    DestroyWindow();
}

void CPellow::AddToWndMgr() {
    if (m_stage == Stage::kOpen)
        pellow::AddToRegistry(this);
}

void CPellow::RemoveFromWndMgr() {
    pellow::RemoveFromRegistry(this);
}

void CPellow::EndWnd() {
    if (m_stage != Stage::kOpen)
        return;
    // Set before the calls below, so that WM_NCDESTROY after WM_DESTROY, or a handler that comes
    // back here, finds nothing left to do.
    m_stage = Stage::kEnded;
    RemoveFromWndMgr();
    OnUninit();
    if (QuitMessageOnDestroy())
        PostQuitMessage(0);
}

LRESULT CPellow::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    if (msg == WM_CLOSE) {
        CloseWnd();
        return 0;
    }
    // Whoever has subclassed the window may keep WM_DESTROY from us.
    if (msg == WM_DESTROY || msg == WM_NCDESTROY)
        EndWnd();
    const LRESULT result = CPellowBase::ProcessMessage(msg, wParam, lParam);
    if (msg == WM_NCDESTROY && m_stage == Stage::kEnded && m_wndEvent)
        m_wndEvent->OnWndDestroy(self);
    return result;
}

void CPellow::_Uninit() {
    RemoveFromWndMgr();  // a dying object must not be handed out
    DestroyWnd();
    EndWnd();  // in case the window could not be destroyed
    // EndWnd passes over an object still in kUnused, so its OnUninit is called here; for an opened
    // one it has been called already.
    if (std::exchange(m_stage, Stage::kEnded) == Stage::kUnused)
        OnUninit();
    CImOQuery::_Uninit();
}

void CPellowX::SetShowShadow(int show) {
    m_showShadow = show != 0;
    if (m_showShadow) {
        PrepareWnd();
        return;
    }
    m_shadow->Destroy();
    m_shadow.Clear();
}

void CPellowX::PrepareWnd() {
    if (!m_showShadow || m_shadow.IsNotNull())
        return;
    const CImObT<IImShadowWnd> shadow = pellow::NewShadow();
    // Fails while there is no window, so SetShowShadow before CreateWnd just stores the wish and
    // CreateWnd comes back here.
    if (!shadow->Attach(m_hWnd))
        return;
    m_shadow = shadow;
    if (IPellowEvent* event = GetWndEvent()) {
        shadow->SetSize(event->GetShadowSize());
        shadow->SetDarkness(event->GetShadowDarkness());
    }
    shadow->Show();
}

void CPellowX::Show(BOOL show) {
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    CPellow::Show(show);
    m_shadow->Update();
}

LRESULT CPellowX::ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCDESTROY)
        m_shadow.Clear();
    return CPellow::ProcessMessage(msg, wParam, lParam);
}
