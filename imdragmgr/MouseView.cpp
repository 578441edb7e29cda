#include <algorithm>
#include <map>

#include "corvane/surface.h"
#include "imdragmgr/MouseView.h"
#include "pellow/pellow.h"
#include "pellow/wndlib.h"
#include "wskinlib/WSkin.h"

using namespace wnd_lib;

namespace {

constexpr char kViewKey[] = "CImMouseView";
constexpr COLORREF kGround = RGB(255, 255, 255);

}  // namespace

class CImMouseView : public CPellowX, public IImMouseView, public CWSkinEvent {
    IM_CLASS(CImMouseView, CPellowX, "QUILLET")
    IM_PART(IImMouseView)

    CImMouseView() { SetShowShadow(0); }

    int HasWnd() override { return IsValid(); }
    void SetLayer(int key, const RECT& rect, CImg image) override;
    void RemoveLayer(int key) override;
    void SetOffset(int dx, int dy) override;
    int GetOffsetX() override { return m_offset.x; }
    int GetOffsetY() override { return m_offset.y; }
    void SetViewEvent(IImMouseViewEvent* listener) override { _SetObj(m_viewEvent, listener); }
    IImMouseViewEvent* GetViewEvent() override { return m_viewEvent ? m_viewEvent : IImMouseViewEvent::GetNull(); }
    void SetAlpha(BYTE alpha) override;
    void MoveTo(int x, int y) override;
    void Redraw() override;
    void GetWndRect(RECT* rect) override;
    CImObj GetUserData() override { return m_userData; }
    void SetUserData(CImObj data) override { _SetObj(m_userData, std::move(data)); }
    CImg GetLayerImage(int key) override { return m_layers.contains(key) ? m_layers[key].image : CImg(); }
    RECT GetLayerRect(int key) override { return m_layers.contains(key) ? m_layers[key].rect : kNoRect; }

    void OnCreate() override;
    void OnUninit() override;
    void OnSkinPaintBegin(IWSkin* skin, WLDC& dc) override { PaintLayers(dc); }

private:
    struct Layer {
        CImg image;
        RECT rect;
    };

    void UpdateShape();
    void UpdatePosition();
    void UpdateAlpha();
    void PaintLayers(const WLDC& dc);

    CWSkinObj m_skin;
    std::map<int, Layer> m_layers;
    WLPoint m_offset;
    WLPoint m_anchor;
    BYTE m_alpha = 255;
    IImMouseViewEvent* m_viewEvent = nullptr;
    CImObj m_userData;
};

void CImMouseView::SetLayer(int key, const RECT& rect, CImg image) {
    if (_IsNull())
        return;
    m_layers[key] = {std::move(image), rect};
    UpdateShape();
}

void CImMouseView::RemoveLayer(int key) {
    m_layers.erase(key);
    UpdateShape();
}

void CImMouseView::SetOffset(int dx, int dy) {
    _SetObj(m_offset, WLPoint(dx, dy));
    UpdatePosition();
}

void CImMouseView::SetAlpha(BYTE alpha) {
    _SetObj(m_alpha, alpha);
    UpdateAlpha();
}

void CImMouseView::MoveTo(int x, int y) {
    _SetObj(m_anchor, WLPoint(x, y));
    UpdatePosition();
}

void CImMouseView::Redraw() {
    if (HasWnd())
        PaintLayers(WLClientDC(m_hWnd));
}

void CImMouseView::GetWndRect(RECT* rect) {
    if (rect)
        *rect = _IsNull() ? WLRect(kNoRect) : GetWindowRect();
}

void CImMouseView::OnCreate() {
    ModifyStyle(0, WS_CLIPCHILDREN);
    ModifyExStyle(0, WS_EX_TOOLWINDOW);
    m_skin.Create(m_hWnd, 0);
    m_skin.SetSkinEvent(this);
    ModifyExStyle(0, WS_EX_LAYERED | WS_EX_TRANSPARENT);
    UpdateShape();
    UpdateAlpha();
    UpdatePosition();
}

void CImMouseView::OnUninit() {
    m_layers.clear();
    m_skin.Destroy();
}

void CImMouseView::UpdateShape() {
    if (!HasWnd())
        return;

    WLRgn shape;
    WLSize size;
    for (const auto& [key, layer] : m_layers) {
        WLRgn part(::CreateRectRgnIndirect(&layer.rect));
        if (shape)
            shape.CombineRgn(shape, part, RGN_OR);
        else
            shape = std::move(part);
        size = {std::max(size.cx, layer.rect.right), std::max(size.cy, layer.rect.bottom)};
    }
    if (::SetWindowRgn(m_hWnd, shape, TRUE))
        shape.Detach();
    SetWindowPos(HWND_TOPMOST, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOACTIVATE);
    Invalidate();
}

void CImMouseView::UpdatePosition() {
    SetWindowPos(HWND_TOPMOST, m_anchor.x - m_offset.x, m_anchor.y - m_offset.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// Not through the skin: it stops layering an opaque window, and only a layered one lets the mouse through.
void CImMouseView::UpdateAlpha() {
    if (HasWnd())
        ::SetLayeredWindowAttributes(m_hWnd, 0, m_alpha, LWA_ALPHA);
}

void CImMouseView::PaintLayers(const WLDC& dc) {
    dc.FillSolidRect(GetClientRect(), kGround);
    for (const auto& [key, layer] : m_layers)
        layer.image.Draw(dc, layer.rect);
}

CImObj CImMouseViewMgr::CreateView() {
    return New<CImMouseView>();
}

int CImMouseViewMgr::ShowView(CImObT<IImMouseView> view) {
    const CImObT<CImMouseView> window = view;
    if (!window->CreateWnd(::GetDesktopWindow(), kViewKey, WS_POPUP))
        return 0;
    window->Show(TRUE);
    return 1;
}

void CImMouseViewMgr::HideView(CImObT<IImMouseView> view) {
    if (view.IsNotNull() && g_wndLib->GetWndMgr()->GetWnd(kViewKey) == view)
        CImObT<CImMouseView>(view)->CloseWnd();
}

CImMouseViewMgr* CImMouseViewMgr::GetInstance() {
    static CImMouseViewMgr instance;
    return &instance;
}
