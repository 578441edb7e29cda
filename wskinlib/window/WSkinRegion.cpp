// The window's shape and transparency.

#include "tavlon/wlfaultundo.h"
#include "window/WSkinInternal.h"

using namespace wnd_lib;

namespace {

constexpr BYTE kOpaque = 255;

/// Cuts the pixels of the key colour out of four square corners.
class CWSkinRgnForParam1 : public CWSkinRgn {
    IM_CLASS(CWSkinRgnForParam1, CWSkinRgn, "RINDAL")

    void SetParam(int cornerSize, COLORREF keyColor) {
        _SetObj(m_corner, cornerSize);
        _SetObj(m_key, keyColor);
    }

    int CreateWndRgn(int width, int height, WLDC* dc, WLRgn* region) override {
        return g_skinLib->MakeCornerRgn(m_corner, m_corner, m_corner, m_corner, m_corner, m_corner, m_key, width,
                                        height, dc, region);
    }
    COLORREF GetTransColor() override { return m_key; }
    int IsRgnValid() override { return m_corner > 0 && m_key != kNoColor; }

private:
    int m_corner = 0;
    COLORREF m_key = kNoColor;
};

}  // namespace

void CWSkinObj::SetRgnParam(int cornerSize, COLORREF keyColor) {
    if (!IsCreate())
        return;
    const WLHeld<CImObT<CWSkinRgnForParam1>> builder(New<CWSkinRgnForParam1>());
    builder->SetParam(cornerSize, keyColor);
    SetRgnParam(builder);
}

void CWSkinObj::SetRgnParam(CImObT<CWSkinRgn> builder) {
    if (!IsCreate())
        return;
    const WLHeld<CImObj> previous(std::exchange(m_rgnBuilder, std::move(builder)));
    ChangeWindowRgn(0, 0, 0);
}

void CWSkinObj::ChangeWindowRgn(int width, int height, int useSize) {
    CImObT<CWSkinDraw> draw = m_bkDraw;
    const WLFaultUndo dropDraw = WLFaultUndo::Emptying(draw);
    if (!IsCreate() || draw.IsNull())
        return;
    CImObT<CWSkinRgn> builder = draw->GetRgn();
    const WLFaultUndo dropBuilder = WLFaultUndo::Emptying(builder);
    if (builder.IsNull())
        builder = m_rgnBuilder;
    if (!builder->IsRgnValid())
        return;
    if (!useSize && (::IsZoomed(m_hWnd) || ::IsIconic(m_hWnd))) {
        ::SetWindowRgn(m_hWnd, nullptr, TRUE);
        return;
    }

    const CWSkinGuard self(this);
    const WLSize size = useSize ? WLSize(width, height) : GetWindowRect().Size();
    WLRgn region;
    const WLFaultUndo dropRegion = WLFaultUndo::Emptying(region);
    {
        CImObT<IImBmpDC> surface = QO_GetGlobal()->GetMemBmpDC(size.cx, size.cy);
        const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
        WLDC dc(surface->GetDC());
        WLRect rect(0, 0, size.cx, size.cy);
        if (!OnSkinCreateWndRgn(&dc, &rect, &region)) {
            dc.FillSolidRect(rect, builder->GetTransColor());
            draw->Draw(dc, rect, 1);
            dc.SelectClipRgn(nullptr);  // the builder cannot read pixels outside whatever the drawer clipped to
            builder->CreateWndRgn(size.cx, size.cy, &dc, &region);
        }
    }
    if (IsLive(self) && ::SetWindowRgn(m_hWnd, region, TRUE))
        region.Detach();
}

void CWSkinObj::SetWndAlpha(BYTE alpha) {
    if (!IsCreate())
        return;
    const WLWndBase wnd(m_hWnd);
    wnd.ModifyExStyle(WS_EX_LAYERED, alpha == kOpaque ? 0 : WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(wnd, 0, alpha, LWA_ALPHA);
}

void CWSkinObj::SetWndAlphaByColor(COLORREF color) {
    if (!IsCreate())
        return;
    const WLWndBase wnd(m_hWnd);
    wnd.ModifyExStyle(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(wnd, color, 0, LWA_COLORKEY);
}

void CWSkinObj::ModifyAllCtrlAlpha() {
    const CWSCtrlGuard root(m_root);
    GetSkinEvent()->OnModifyAllCtrlAlpha();
    root->ModifyAllCtrlAlpha();
}
