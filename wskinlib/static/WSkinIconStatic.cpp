#include "wskinlib/WSkinIconStatic.h"

#include <algorithm>

#include "corvane/imgmgr.h"
#include "tavlon/imlog.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kLoadPollMs = 100;

WLSize ShrinkToFit(WLSize picture, WLSize room) {
    if (picture.cx <= 0 || picture.cy <= 0 || room.cx <= 0 || room.cy <= 0)
        return {};
    WLSize size = picture;
    if (size.cx > room.cx)
        size = {room.cx, ::MulDiv(picture.cy, room.cx, picture.cx)};
    if (size.cy > room.cy)
        size = {::MulDiv(picture.cx, room.cy, picture.cy), room.cy};
    return size;
}

}  // namespace

void CWSkinIconStatic::_OnPaint(WLDC& dc) {
    const WLRect rect = GetRect();
    const WLSize size = m_stretch ? rect.Size() : ShrinkToFit(m_icon.GetSize(), rect.Size());
    m_icon.Draw(dc, rect.left, rect.top, size.cx, size.cy);
    if (m_overlayAlpha > 0)
        m_overlay.AlphaBlend(dc, rect, m_overlayAlpha);
}

void CWSkinIconStatic::Destroy() {
    Clear();
    CWSkinCtrl::Destroy();
}

void CWSkinIconStatic::OnTimer(WLTimer* timer) {
    if (!m_loadTimer.IsTimer(timer) || m_icon.IsLoading())
        return;
    m_loadTimer.Stop();
    FallBackIfUnusable();
    Invalidate();
}

int CWSkinIconStatic::SetBitmap(HBITMAP bitmap, int callerKeeps) {
    Clear();
    m_icon.Set(bitmap, callerKeeps);
    return 1;
}

int CWSkinIconStatic::LoadIcon(const wchar_t* path, int size) {
    Clear();
    g_imgMgr->SetIconLoadFlag(kImgIconLoadFlag);
    const int loaded = m_icon.SetW(path, size, size);
    g_imgMgr->SetIconLoadFlag(0);

    if (!loaded) {
        IM_LOG_FAILED("ret == FALSE");
        FallBackIfUnusable();
        return 0;
    }
    if (m_icon.IsLoading())
        m_loadTimer.Start(kLoadPollMs, this);
    return 1;
}

void CWSkinIconStatic::SetImages(const CImg* icon, const CImg* overlay, int alpha, int stretch) {
    m_icon = icon ? *icon : CImg();
    m_overlay = overlay ? *overlay : CImg();
    m_stretch = stretch != 0;
    SetAlpha(alpha);
}

void CWSkinIconStatic::SetAlpha(int alpha) {
    m_overlayAlpha = static_cast<BYTE>(std::clamp(alpha, 0, 255));
}

void CWSkinIconStatic::Clear() {
    m_icon.Clear();
    m_overlay.Clear();
    m_loadTimer.Stop();
}

void CWSkinIconStatic::FallBackIfUnusable() {
    if (!m_defaultPath.empty() && !m_icon.IsUsable())
        m_icon.SetW(m_defaultPath.c_str());
}
