#include "wskinlib/WSkinClipWndCtrl.h"

#include "tavlon/imlog.h"

using namespace wnd_lib;

LRESULT CWSkinClipWnd::DefWndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_skin.IsUnicodeWnd() ? ::DefWindowProcW(m_hWnd, message, wParam, lParam)
                                 : WLWnd::DefWndProc(message, wParam, lParam);
}

LRESULT CWSkinClipWnd::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCHITTEST ? HTTRANSPARENT : WLWnd::ProcessMessage(message, wParam, lParam);
}

CWSkinClipWndCtrl::~CWSkinClipWndCtrl() {
    // Handles turn null first, so that no listener of the clip window can release this control a second time.
    CWSkinCtrl::Destroy();
    m_wnd.DestroyWindow();
}

int CWSkinClipWndCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    if (!owner || !CWSkinCtrl::Create(owner, std::move(parent))) {
        IM_LOG_FAILED("!CWSkinClipWndCtrlBase::Create(pWnd , pParent)");
        Destroy();
        return 0;
    }
    if (!CreateClipWnd(GetOwnerWnd(), owner->IsUnicodeWnd())) {
        Destroy();
        return 0;
    }

    m_wnd.GetSkin().SetBkColor(RGB(255, 255, 255));
    m_wnd.GetSkin().SetCloseOnEsc(0);
    SetProcessMouseMsg(0);
    SetAcceptMouseMsg(0);
    return 1;
}

bool CWSkinClipWndCtrl::CreateClipWnd(HWND parent, int unicode) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
    if (unicode == 1) {
        if (!m_wnd.CreateW(0, L"SKIN_CLIP_WND", L"", kStyle, nullptr, parent)) {
            IM_LOG_FAILED(R"(!m_wnd.CreateW( 0 , L"SKIN_CLIP_WND" , L"" , WS_CHILD|WS_VISIBLE , NULL , )"
                          "pWnd->GetWnd().m_hWnd , NULL , (HINSTANCE)GetCurrentProcess() , 0 )");
            return false;
        }
    } else if (!m_wnd.Create(0, "SKIN_CLIP_WND", "", kStyle, nullptr, parent)) {
        IM_LOG_FAILED(R"(!m_wnd.Create( 0 , "SKIN_CLIP_WND" , "" , WS_CHILD|WS_VISIBLE , NULL , )"
                      "pWnd->GetWnd().m_hWnd , NULL , (HINSTANCE)GetCurrentProcess() , 0 )");
        return false;
    }

    m_wnd.ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    return m_wnd.GetSkin().Create(m_wnd, unicode);
}

void CWSkinClipWndCtrl::Destroy() {
    const CWSCtrlGuard self(this);
    m_wnd.DestroyWindow();
    if (self.IsNotNull())
        CWSkinCtrl::Destroy();
}

void CWSkinClipWndCtrl::_OnCtrlRectChange() {
    const WLWndBase wnd(m_wnd.m_hWnd);
    wnd.MoveWindow(GetRect(), FALSE);
    wnd.Invalidate();
}
