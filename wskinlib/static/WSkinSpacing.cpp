#include "wskinlib/WSkinSpacing.h"

#include "corvane/imgdraw.h"

void CWSkinSpacing::_OnPaint(wnd_lib::WLDC& dc) {
    constexpr int kFixedEnd = 115;
    CImgDrawH3 threeParts(m_image);
    threeParts.SetParam(0, kFixedEnd);
    threeParts.Draw(dc, GetRect());
}

void CWSkinSpacing::Destroy() {
    SetImage("");
    CWSkinCtrl::Destroy();
}

int CWSkinSpacing::SetImage(const char* path) {
    return m_image.Set(path) || g_strHelp->IsEmpty(path);
}
