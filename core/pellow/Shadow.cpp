/*
 * Keeps a layered window with a painted shadow behind a target window. TargetWatcher sees the
 * target's messages through one thread hook and calls Update or Destroy on the shadows concerned;
 * the setters end in Update as well. Update hides the shadow or lets Appear create its window,
 * repaint it if its look has changed and place it behind the target. A timer follows the target's
 * opacity. Attach has to succeed before anything shows.
 */
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "Services.h"
#include "ShadowPicture.h"
#include "tavlon/imlog.h"
#include "tavlon/immortal.h"
#include "tavlon/wlfaultundo.h"
#include "tavlon/wlwnd.h"

namespace {

using pellow::ShadowLook;
using wnd_lib::WLRect;
using wnd_lib::WLWndBase;

constexpr int kOpaque = 255;
constexpr int kMaxSize = 64;
constexpr int kDefaultDrop = 2;
/// A larger picture would cost more memory than a shadow is worth.
constexpr long long kMaxPixels = 4096LL * 4096;
constexpr UINT_PTR kOpacityTimer = 1;
constexpr UINT kOpacityPollMs = 40;

template <class Handle, auto Free>
using Scoped = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { Free(handle); })>;

// A layered window whose attributes were never set, such as one drawn by UpdateLayeredWindow,
// makes the query fail and counts as opaque.
int OpacityOf(const WLWndBase& wnd) {
    BYTE alpha = 0;
    DWORD flags = 0;
    const bool layered = (wnd.GetExStyle() & WS_EX_LAYERED) && GetLayeredWindowAttributes(wnd, nullptr, &alpha, &flags);
    return layered && (flags & LWA_ALPHA) ? alpha : kOpaque;
}

/// The rectangles of a window's region, or the whole window when it has none.
std::vector<WLRect> ShapeOf(HWND wnd, SIZE size) {
    const WLRect whole(0, 0, size.cx, size.cy);
    // GetWindowRgn copies into a region that must exist already, so an empty one is made first.
    const Scoped<HRGN, DeleteObject> region(CreateRectRgn(0, 0, 0, 0));
    const DWORD bytes = GetWindowRgn(wnd, region.get()) == ERROR ? 0 : GetRegionData(region.get(), 0, nullptr);
    // Counted in RGNDATA units to get their alignment; the extra one makes up for the division,
    // which rounds down, and keeps data[0] present when bytes is 0.
    std::vector<RGNDATA> data(bytes / sizeof(RGNDATA) + 1);
    if (bytes == 0 || !GetRegionData(region.get(), bytes, data.data()))
        return {whole};

    std::vector<WLRect> shape;
    for (const RECT& rect : std::span(reinterpret_cast<const RECT*>(data[0].Buffer), data[0].rdh.nCount))
        shape.push_back(whole.Intersect(rect));
    return shape;
}

/// Gives a layered window the shadow's picture and size.
bool Present(HWND wnd, POINT at, const ShadowLook& look) {
    SIZE size = look.PictureSize();
    // Widened before multiplying, so the product cannot overflow here; the limit then keeps the
    // plain product below within range.
    if (static_cast<long long>(size.cx) * size.cy > kMaxPixels)
        return false;
    BITMAPINFO format{};
    // The negative height puts the top row first in memory. At 32 bits a pixel, rows need no
    // padding, so the picture is one unbroken run of pixels.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // Declared before the context, which must let go of the bitmap first.
    const Scoped<HBITMAP, DeleteObject> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const Scoped<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc)
        return false;

    PaintShadow(look, {static_cast<std::uint32_t*>(bits), static_cast<size_t>(size.cx * size.cy)});
    SelectObject(dc.get(), bitmap.get());
    POINT origin{};
    // The constant alpha stays opaque because the target's opacity is already part of the look's
    // darkness.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
    return UpdateLayeredWindow(wnd, nullptr, &at, &size, dc.get(), &origin, 0, &blend, ULW_ALPHA);
}

class CImShadowWnd;

/// Tells attached shadows what happens to their targets. It listens through a hook of the thread, because a subclass
/// could not be taken out from under a skin that subclassed the target later.
class TargetWatcher {
public:
    void Add(CImShadowWnd* shadow) {
        m_shadows.push_back(shadow);
        if (!m_hook)
            m_hook.reset(SetWindowsHookExW(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId()));
    }

    void Remove(CImShadowWnd* shadow) {
        std::erase(m_shadows, shadow);
        // The hook costs time on every message sent in the thread, so it goes with the last
        // shadow.
        if (m_shadows.empty())
            m_hook.reset();
    }

private:
    static LRESULT CALLBACK OnSentMessage(int code, WPARAM wParam, LPARAM lParam);
    void Notify(HWND wnd, void (IImShadowWnd::*operation)()) const;

    std::vector<CImShadowWnd*> m_shadows;
    Scoped<HHOOK, UnhookWindowsHookEx> m_hook;
};

// The window inherited from WLWnd is the shadow's own. The target is merely borrowed: it is
// detached, not destroyed, when the shadow ends.
class CImShadowWnd : public IImShadowWnd, private wnd_lib::WLWnd {
public:
    HWND GetTarget() const { return m_target; }

    void SetEnable(int enable) override { Change(m_enabled, enable != 0); }
    int IsEnable() override { return m_enabled; }
    void Show() override { Change(m_shown, true); }
    void Hide() override { Change(m_shown, false); }
    void SetSize(int size) override { Change(m_size, std::clamp(size, 0, kMaxSize)); }
    void SetDarkness(int darkness) override { Change(m_darkness, std::clamp(darkness, 0, kOpaque)); }
    void SetOffset(int dx, int dy) override {
        Change(m_offset, {std::clamp(dx, -kMaxSize, kMaxSize), std::clamp(dy, -kMaxSize, kMaxSize)});
    }
    HWND GetHwnd() override { return m_hWnd; }

    int Attach(HWND target) override {
        // The hook hears just this thread, so a target of another thread is refused; a null or
        // dead handle has thread 0 and fails the same test.
        if (GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId() ||
            (WLWndBase(target).GetStyle() & WS_CHILD))
            return 0;
        // Lets go of an earlier target and of the place in the watcher's list, so that the shadow
        // is not listed twice.
        Destroy();
        m_target.Attach(target);
        Immortal<TargetWatcher>().Add(this);
        Update();
        return 1;
    }

    void Destroy() override {
        // The watcher holds bare pointers, so the shadow must leave its list before it dies. A
        // repeated call finds nothing to erase.
        Immortal<TargetWatcher>().Remove(this);
        m_target.Detach();
        DestroyWindow();
    }

    void Update() override {
        const wnd_lib::WLHeld<CImObj> self(_ThisObj());
        // Appear runs only for a wanted shadow, and whatever makes it fail leaves the shadow
        // hidden until a later update succeeds.
        if (!IsWanted() || !Appear())
            ShowWindow(SW_HIDE);
    }

    void _Uninit() override { Destroy(); }

private:
    // The value's type is taken from the setting alone, which lets SetOffset pass a braced pair.
    template <class T>
    void Change(T& setting, std::type_identity_t<T> value) {
        setting = value;
        Update();
    }

    bool IsWanted() const {
        return m_enabled && m_shown && m_target.IsWindowVisible() && !IsIconic(m_target) && !IsZoomed(m_target);
    }

    bool Appear() {
        const WLRect rect = m_target.GetWindowRect();
        if (rect.IsRectEmpty() || (!m_hWnd && !CreateOwnWindow()))
            return false;
        // A change of opacity sends no message, and one usually follows when a window becomes layered.
        if (m_target.GetExStyle() & WS_EX_LAYERED)
            SetTimer(m_hWnd, kOpacityTimer, kOpacityPollMs, nullptr);

        m_opacity = OpacityOf(m_target);
        // A darkness of 100 on a target of opacity 128 becomes 100 * 128 / 255 = 50, so the shadow
        // fades with its target.
        ShadowLook look{rect.Size(), ShapeOf(m_target, rect.Size()), m_size, m_darkness * m_opacity / kOpaque,
                        m_offset};
        // The picture reaches m_size beyond the target on each side. With a target at 200, 100, a
        // size of 10 and an offset of 0, 2, it goes to 190, 92.
        const POINT at{rect.left - m_size + m_offset.x, rect.top - m_size + m_offset.y};
        // A mere move leaves the look equal, so the costly painting is skipped and the window just
        // moves along.
        if (look.darkness == 0 || (look != m_presented && !Present(m_hWnd, at, look)))
            return false;
        // Stored only once the picture is in place, so a failed attempt is repeated at the next
        // update.
        m_presented = std::move(look);
        // The first argument is the window to lie behind, which puts the shadow directly below its
        // target.
        return SetWindowPos(m_target, at.x, at.y, 0, 0,
                            SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    }

    bool CreateOwnWindow() {
        // A new window has no picture yet; forgetting the last look makes Appear paint again even
        // if nothing else has changed.
        m_presented = {};
        const DWORD exStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE |
                              (m_target.GetExStyle() & WS_EX_TOPMOST);
        // Sharing the target's owner keeps the shadow in front of that owner and lets it lie behind the target.
        if (CreateW(exStyle, L"CImShadowWnd", L"", WS_POPUP | WS_DISABLED, nullptr, GetWindow(m_target, GW_OWNER)))
            return true;
        IM_LOG_FAILED("!CreateW( CImShadowWnd )");
        return false;
    }

    // A changed opacity leads to an update, and a steady one below 255 keeps the timer running. An
    // opaque or unwanted target stops it; the next Appear starts it again if the target is
    // layered.
    void PollOpacity() {
        const int opacity = OpacityOf(m_target);
        if (IsWanted() && opacity != m_opacity)
            Update();
        else if (!IsWanted() || opacity == kOpaque)
            KillTimer(m_hWnd, kOpacityTimer);
    }

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
        case WM_NCHITTEST:
            // Lets the mouse through to the thread's windows underneath.
            return HTTRANSPARENT;
        case WM_TIMER:
            PollOpacity();
            return 0;
        default:
            return WLWnd::ProcessMessage(msg, wParam, lParam);
        }
    }

    WLWndBase m_target;
    bool m_enabled = true;
    bool m_shown = false;
    int m_size = kDefaultSize;
    int m_darkness = kDefaultDarkness;
    wnd_lib::WLPoint m_offset{0, kDefaultDrop};
    int m_opacity = kOpaque;  ///< the target's, at the last update
    ShadowLook m_presented;
};

LRESULT CALLBACK TargetWatcher::OnSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        // Both messages are sent after the change has been made, so Update already reads the new
        // position and style.
        if (sent.message == WM_WINDOWPOSCHANGED || sent.message == WM_STYLECHANGED)
            wnd_lib::CallFromSystem([&] { Immortal<TargetWatcher>().Notify(sent.hwnd, &IImShadowWnd::Update); });
        else if (sent.message == WM_NCDESTROY)
            wnd_lib::CallFromSystem([&] { Immortal<TargetWatcher>().Notify(sent.hwnd, &IImShadowWnd::Destroy); });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void TargetWatcher::Notify(HWND wnd, void (IImShadowWnd::*operation)()) const {
    // Collected before any call, because Destroy erases from m_shadows, and held so that no shadow
    // dies before its turn.
    wnd_lib::WLHeld<std::vector<CImObT<IImShadowWnd>>> concerned;
    for (CImShadowWnd* shadow : m_shadows) {
        if (shadow->GetTarget() == wnd)
            concerned.emplace_back(shadow->_ThisObj());
    }
    for (const auto& shadow : concerned)
        ((*shadow).*operation)();
}

}  // namespace

CImObj pellow::NewShadow() {
    return New<CImShadowWnd>();
}
