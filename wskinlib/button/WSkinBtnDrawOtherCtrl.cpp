#include "corvane/surface.h"
#include "tavlon/wlfaultundo.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/WSkinBtnDraw.h"
#include "wskinlib/WSkinClip.h"

using namespace wnd_lib;

void CWSkinBtnDrawOtherCtrl::Draw(CWSCtrl btn, WLDC& dc) {
    const WLFaultUndo dropBtn = WLFaultUndo::Emptying(btn);
    const CWSCtrlGuard painted(m_paintedCtrl);
    if (btn.IsNull() || painted.IsNull())
        return;

    const WLRect rect = btn->GetRect();
    CImObT<IImBmpDC> surface = QO_GetGlobal()->GetMemBmpDC(rect.Width(), rect.Height());
    const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
    if (surface.IsNull())
        return;

    WLDC picture(surface->GetDC());
    picture.SetStretchBltMode(HALFTONE);
    const COLORREF ground = m_colorCtrl->GetCtrlRealDrawBk();
    picture.FillSolidRect(0, 0, rect.Width(), rect.Height(), ground != kNoColor ? ground : RGB(255, 255, 255));
    {
        const WLRect source = painted->GetRect();
        const WLScopedViewport viewport(picture, -source.left, -source.top);
        const CWSDCClipLock clip(picture, source, painted->GetOwner(), CWSDCClipLock::kReplace);
        painted->OnPaint(picture);
    }
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), picture, 0, 0);
}
