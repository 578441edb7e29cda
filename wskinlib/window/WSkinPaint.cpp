#include <algorithm>

#include "control/PaintFonts.h"
#include "pellow/wndlib.h"
#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"
#include "window/WSkinInternal.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kCacheCheckIntervalMs = 2000;
constexpr DWORD kSlowPaintMs = 50;
constexpr DWORD kSlowPaintLogGapMs = 2000;

enum PaintStep { kSurface, kPaintDC, kSetViewport, kResetViewport, kCopy, kPaintStepCount };

/// A failure would repeat with every paint, so each is logged once.
void CheckStep(PaintStep step, bool succeeded) {
    static constexpr const char* kNames[kPaintStepCount] = {
        "skinpaint objBmpDc",        "skinpaint curPaintDc", "skinpaint SetViewportOrg1",
        "skinpaint SetViewportOrg2", "skinpaint BitBlt",
    };
    static bool logged[kPaintStepCount] = {};
    if (!succeeded && !std::exchange(logged[step], true))
        IM_LOG_INFO("%s: %d,%d", kNames[step], 0, static_cast<int>(::GetLastError()));
}

void LogIfSlow(DWORD start) {
    static DWORD lastLog = 0;
    const DWORD now = g_imTime->GetTickCount();
    if (now - start > kSlowPaintMs && now - lastLog > kSlowPaintLogGapMs) {
        IM_LOG_INFO("skin paint %d", static_cast<int>(now - start));
        lastLog = now;
    }
}

/// Both rectangles where they make up one, else `added` alone.
WLRect JoinOrReplace(const WLRect& valid, const WLRect& added) {
    WLRect both;
    ::UnionRect(&both, &valid, &added);
    const bool row =
        valid.top == added.top && valid.bottom == added.bottom && both.Width() <= valid.Width() + added.Width();
    const bool column =
        valid.left == added.left && valid.right == added.right && both.Height() <= valid.Height() + added.Height();
    return row || column ? both : added;
}

HWND GetTopLevel(HWND wnd) {
    for (HWND parent = ::GetParent(wnd); parent && parent != ::GetDesktopWindow(); parent = ::GetParent(wnd))
        wnd = parent;
    return wnd;
}

}  // namespace

LRESULT CWSkinObj::OnPaint(WPARAM, LPARAM) {
    const WLWndBase wnd(m_hWnd);
    if (!IsCreate()) {
        if (wnd)
            ::ValidateRect(wnd, nullptr);
        return 0;
    }

    const CWSkinGuard self(this);
    const DWORD start = g_imTime->GetTickCount();
    {
        // The system's paint ends with the block, or when a caught fault cuts it short, and so does `IsOnPaint`.
        struct WindowPaint {
            ~WindowPaint() {
                ::EndPaint(wnd, &paint);
                if (auto* skin = static_cast<CWSkinObj*>(self.Get()))
                    skin->m_inPaint = false;
            }
            CWSkinRef self;
            HWND wnd;
            PAINTSTRUCT paint = {};
            WLFaultUndo undo{WLFaultUndo::Destroy<WindowPaint>, this};
        } windowPaint{self, wnd.m_hWnd};
        HDC dc = ::BeginPaint(windowPaint.wnd, &windowPaint.paint);
        if (self) {
            m_inPaint = true;
            if (m_layered == 1)
                LayeredSkinPaint(dc, {});
            else
                SkinPaint(dc, {});
        }
    }
    LogIfSlow(start);
    return 0;
}

// A minimised window has no client area, and is painted at its restored size.
WLRect CWSkinObj::GetPaintRect() {
    const WLRect client = GetClientRect();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (!client.IsRectEmpty() || !::GetWindowPlacement(m_hWnd, &placement))
        return client;
    const WLRect restored = placement.rcNormalPosition;
    return {0, 0, restored.Width(), restored.Height()};
}

void CWSkinObj::SkinPaint(HDC dc, CWSCtrl given) {
    // The argument lives in the caller's frame, which a fault in a listener may cut short: this frame takes it.
    const CWSCtrlGuard ctrl(std::exchange(given, {}));
    const CWSkinGuard self(this);
    if (!IsCreate())
        return;
    const int paintedByListener = GetSkinEvent()->OnSkinCustomPaint(dc, CWSCtrlLent(ctrl));
    if (paintedByListener || !IsLive(self))
        return;

    const WLDC target(dc);
    const WLRect client = GetPaintRect();
    // A paint inside another, such as a listener's picture of the window, must not draw over the cache that the
    // outer paint is still drawing on.
    const bool cached = m_useCache && m_paintDC.IsNull();
    target.SetStretchBltMode(HALFTONE);
    if (cached && m_cache.IsNull())
        target.SelectClipRgn(nullptr);
    const WLRect clip = target.GetClipBox().Intersect(client);
    if (clip.IsRectEmpty())
        return;

    const bool render = !cached || PrepareCache(client, clip);
    CImObT<IImBmpDC> surface = cached ? m_cache : QO_GetGlobal()->GetMemBmpDC(clip.Width(), clip.Height());
    const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
    const WLPoint origin = cached ? WLPoint() : clip.TopLeft();
    WLDC memory(surface->GetDC());
    CheckStep(kSurface, surface.IsNotNull());
    CheckStep(kPaintDC, memory.m_hDC != nullptr);

    // A listener may take a picture of the window in the middle of a paint, which then goes on as it was: the context
    // and clip of the paint around this one come back at its end, or when a caught fault cuts it short.
    struct OuterPaint {
        ~OuterPaint() {
            auto* skin = static_cast<CWSkinObj*>(self.Get());
            if (!skin)
                return;
            skin->m_paintDC = dc;
            if (dc.IsNotNull())
                skin->SetDCClipRect(clip);
        }
        CWSkinRef self;
        CImObT<IImDC> dc;
        WLRect clip;
        WLFaultUndo undo{WLFaultUndo::Destroy<OuterPaint>, this};
    };
    const OuterPaint outer{self, std::exchange(m_paintDC, surface), m_clipRect};
    CheckStep(kSetViewport, memory.SetViewportOrg(-origin.x, -origin.y));
    memory.SetStretchBltMode(HALFTONE);
    memory.ClipInit(clip);
    SetDCClipRect(clip);
    CWSCtrl painted = ctrl.IsNotNull() ? CWSCtrl(ctrl) : GetRootCtrl();
    const WLFaultUndo dropPainted = WLFaultUndo::Emptying(painted);
    if (render)
        Render(memory, client, painted);
    CheckStep(kResetViewport, memory.SetViewportOrg(0, 0));
    if (!self || !IsCreate())
        return;

    CheckStep(kCopy, target.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), memory, clip.left - origin.x,
                                   clip.top - origin.y));
    m_painted = true;
}

void CWSkinObj::Render(WLDC& dc, WLRect client, const CWSCtrl& ctrl) {
    const CWSkinGuard self(this);
    const WLRect clip = m_clipRect;
    const ScopedContextFont ownFont(dc);  // the paint cache's context outlives the paint
    if (m_bkColor != kNoColor)
        dc.FillSolidRect(client, m_bkColor);
    if (const WLHeld<CImObT<CWSkinDraw>> face(GetBkDraw()); face.IsNotNull())
        face->Draw(dc, client, 0);
    if (IsLive(self))
        GetSkinEvent()->OnSkinPaintBegin(this, dc);
    {
        const ScopedPaintFonts fonts(dc);
        ctrl->OnPaint(dc);
    }
    if (IsLive(self) && HasSkinEvent()) {
        dc.ClipInit(clip);  // it is still cut to the control that was painted last
        GetSkinEvent()->OnSkinPaintEnd(this, dc);
    }
}

// Answers whether `clip` has to be rendered, and counts it as valid from now on.
bool CWSkinObj::PrepareCache(const WLRect& client, const WLRect& clip) {
    const bool stale = std::exchange(m_cacheStale, false) || clip == client;
    if (m_cache.IsNull()) {
        m_cache = QO_GetGlobal()->NewBmpDC(client.Width(), client.Height());
        m_cacheTimer.Start(kCacheCheckIntervalMs, this);
        m_cacheValid = clip;
        return true;
    }
    if (!stale && m_cacheValid.Intersect(clip) == clip)
        return false;
    m_cacheValid = stale ? clip : JoinOrReplace(m_cacheValid, clip);
    return true;
}

void CWSkinObj::ClearBgDC() {
    m_cache.Clear();
    m_cacheTimer.Stop();
    m_cacheValid = {};
}

void CWSkinObj::DropUnseenCache() {
    HWND top = GetTopLevel(m_hWnd);
    if (!IsWindowVisible() || ::IsIconic(top) || g_wndLib->IsWndOffScreen(top))
        ClearBgDC();
}

bool CWSkinObj::LayeredSkinPaint(HDC dc, CWSCtrl given) {
    const CWSCtrlGuard ctrl(std::exchange(given, {}));
    const WLRect client = IsCreate() ? GetPaintRect() : WLRect();
    if (client.IsRectEmpty())
        return false;

    const CWSkinGuard self(this);
    CImObT<IImBmpDC> surface = QO_GetGlobal()->NewBmpDC(client.Width(), client.Height());
    const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
    WLDC memory(surface->GetDC());
    SetDCClipRect(client);  // an earlier paint may have left a smaller one
    {
        CWSCtrl painted = ctrl.IsNotNull() ? CWSCtrl(ctrl) : GetRootCtrl();
        const WLFaultUndo dropPainted = WLFaultUndo::Emptying(painted);
        const ScopedPaintFonts fonts(memory);
        painted->OnPaint(memory);
    }
    memory.SelectClipRgn(nullptr);
    ::GdiFlush();
    if (IsLive(self))
        ModifyExStyle(0, WS_EX_LAYERED);
    if (!IsLive(self))
        return true;

    WLPoint source;
    WLPoint position;
    ClientToScreen(&position);
    WLSize size = client.Size();
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    m_painted = true;
    ::UpdateLayeredWindow(m_hWnd, dc, &position, &size, memory, &source, 0, &blend, ULW_ALPHA);
    return true;
}

void CWSkinObj::InvalidateRect(const RECT* rect) {
    if (GetOwnerBgDC())
        m_cacheStale = true;
    if (IsCreate())
        WLWndBase::InvalidateRect(rect);
}

void CWSkinObj::OnSkinOwnerWindowPosChange(IWSkin*, WPARAM, LPARAM windowPos) {
    const auto* position = reinterpret_cast<const WINDOWPOS*>(windowPos);
    if (position && !(position->flags & SWP_NOZORDER) && m_cache.IsNull())
        Invalidate();
}

CImObj CWSkinObj::GetSkinBg() {
    return CImObT<IWSkinDrawBackImageAlpha>(GetBkDraw())->GetSkinBg();
}

void CWSkinObj::SetSkinBg(CImObj background) {
    // The background that goes may be a host's, whose end may do anything.
    const WLHeld<CImObT<IWSkinDrawBackImageAlpha>> face(GetBkDraw());
    face->SetSkinBg(std::move(background));
}

CImObj CWSkinObj::GetPaintBg(WLRect& rect, HWND target) {
    for (IWSkin* skin = this; skin; skin = skin->GetParentSkin()) {
        CImObj background = skin->GetSkinBg();
        if (background.IsNull())
            continue;
        if (target && target != skin->GetWnd().m_hWnd) {
            rect = skin->GetWnd().GetWindowRect();
            WLWndBase(target).ScreenToClient(&rect);
        } else {
            rect = GetClientRect();
        }
        return background;
    }
    rect = {0, 0, 1, 1};
    return {};
}
