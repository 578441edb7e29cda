#include "corvane/surface.h"
#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinClip.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr int kFocusInset = 2;
constexpr COLORREF kRedrawGround = RGB(255, 255, 255);

/// The part of the control that its ancestors show; empty when one of them is hidden.
WLRect VisibleRect(IWSkinCtrl& ctrl) {
    WLRect rect = ctrl.GetRect();
    int visible = ctrl.GetVisible();
    for (CWSCtrl above = ctrl.GetParent(); above.IsNotNull() && visible == 1; above = above->GetParent()) {
        rect = rect.Intersect(above->GetRect());
        visible = above->GetVisible();
    }
    return visible ? rect : WLRect();
}

}  // namespace

void CWSkinCtrl::OnPaint(WLDC& dc) {
    const CWSCtrlGuard self(this);
    m_focusRect = GetRect().Deflate(kFocusInset, kFocusInset, kFocusInset, kFocusInset);
    GetEventCtrl()->_OnPaint(dc);
    if (self.IsNotNull() && m_children->GetCount() > 0)
        m_children->OnPaint(dc);
    if (self->GetDrawFocus())
        DrawFocus(dc, m_focusRect);
}

void CWSkinCtrl::DrawFocus(WLDC& dc, const WLRect& rect) {
    if (rect.IsRectEmpty() || !HasCtrlFocus() || ::GetFocus() != GetOwnerWnd())
        return;
    dc.ClipInit(GetOwner()->GetDCClipRect());  // the last child left its own clipping behind
    ::DrawFocusRect(dc, &rect);
}

void CWSkinCtrl::Invalidate(WSKIN_REDRAWTYPE type) {
    IWSkin* owner = GetOwner();
    if (!owner || m_invalidateSuspensions > 0 || !IsVisiblable())
        return;

    const bool whole = GetInvalidateAll();
    const WLRect rect = VisibleRect(*this);
    if ((!whole && rect.IsRectEmpty()) || !owner->GetWnd().IsWindowVisible())
        return;

    if (whole)
        owner->Invalidate();
    else if (GetRedrawInCtrl() == 1 || type == WSKIN_REDRAW_IMMEDIATE)
        RedrawNow(rect);
    else
        owner->InvalidateRect(&rect);
}

void CWSkinCtrl::RedrawNow(const WLRect& rect) {
    const CWSCtrlGuard self(this);
    {
        WLClientDC window(GetOwnerWnd());
        const WLFaultUndo releaseWindow{WLFaultUndo::Destroy<WLClientDC>, &window};
        if (window.GetClipBox().IsRectEmpty())
            return;

        CImObT<IImBmpDC> surface = QO_GetGlobal()->GetMemBmpDC(rect.Width(), rect.Height());
        const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
        WLDC dc(surface->GetDC());
        dc.SetViewportOrg(-rect.left, -rect.top);
        dc.SetStretchBltMode(HALFTONE);
        dc.ClipInit(rect);
        GetOwner()->SetDCClipRect(rect);
        dc.FillSolidRect(rect, kRedrawGround);
        OnPaint(dc);
        dc.SetViewportOrg(0, 0);
        window.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), dc, 0, 0);
    }
    for (CWSCtrlGuard above(self->GetParent()); above->GetVisible() && self.IsNotNull(); above = above->GetParent())
        above->OnChildInvalidateInCtrl(CWSCtrlLent(self));
}

CImg CWSkinCtrl::GetBitmap(COLORREF fill) {
    if (!GetOwner())
        return {};
    const WLSize size = GetSize();
    if (size.cx <= 0 || size.cy <= 0) {
        IM_LOG_FAILED("cx <= 0 || cy <= 0");
        return {};
    }
    CImObT<IImDC> surface = g_dcLib->CreateBmpDC(size.cx, size.cy);
    const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
    if (surface.IsNull())
        return {};

    const WLRect rect = GetRect();
    WLDC dc(surface->GetDC());
    dc.SetStretchBltMode(HALFTONE);
    dc.SetViewportOrg(-rect.left, -rect.top);
    if (fill != kNoColor)
        dc.FillSolidRect(rect, fill);
    {
        const CWSDCClipLock clip(dc, rect, GetOwner(), CWSDCClipLock::kReplace);
        OnPaint(dc);
    }
    CImg image;
    g_dcLib->BmpDCToImg(surface, image);
    return image;
}

CImObj CWSkinCtrl::GetPaintBg(WLRect& rect, HWND target) {
    rect = {0, 0, 1, 1};
    IWSkin* owner = GetOwner();
    if (_IsNull() || !owner || !GetTransparentBg())
        return {};

    for (CWSCtrl ctrl(this); ctrl.IsNotNull() && ctrl != owner->GetRootCtrl(); ctrl = ctrl->GetParent()) {
        if (CImObj background = ctrl->GetSkinBg(); background.IsNotNull()) {
            rect = ctrl->GetRect();
            if (target && target != GetOwnerWnd()) {
                owner->GetWnd().ClientToScreen(&rect);
                WLWndBase(target).ScreenToClient(&rect);
            }
            return background;
        }
        if (!ctrl->GetTransparentBg())
            break;
    }
    return owner->GetPaintBg(rect, target);
}

void CWSkinCtrl::SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_MODE mode) {
    if (_IsNull())
        return;
    m_alphaMode = mode;
    GetEventCtrl()->_ModifyAllCtrlAlpha();
}

void CWSkinCtrl::ModifyAllCtrlAlpha() {
    const CWSCtrlGuard self(this);
    GetEventCtrl()->_ModifyAllCtrlAlpha();
    if (self.IsNotNull())
        m_children->ModifyAllCtrlAlpha();
}
