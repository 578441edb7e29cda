#include "popup/WSMenuLib.h"

#include "popup/ModalLoop.h"
#include "popup/WSMenu.h"
#include "popup/WSMenuDesc.h"
#include "wskinlib/IWSkinRes.h"

CWSMenuLib* CWSMenuLib::GetInstance() {
    static CWSMenuLib instance;
    return &instance;
}

CImObj CWSMenuLib::NewMenuDesc() {
    return New<CWSMenuDescObj>();
}

int CWSMenuLib::TrackPopupMenu(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, int x, int y, CImObj drawer,
                               CImObj background) {
    const RECT anchor = {x, y, x, y};
    return TrackPopupMenuEx(owner, std::move(desc), flags, &anchor, 0, std::move(drawer), std::move(background), {});
}

int CWSMenuLib::TrackPopupMenuEx(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, const RECT* anchor,
                                 unsigned placement, CImObj drawer, CImObj background, CImObj params) {
    CloseMenu(0);
    if (desc.IsNull() || desc->IsAllHidden())
        return CWSMenu::kNoChoice;

    // The arguments live in the caller's frame, which a fault in the show may cut short: the menu takes what it keeps.
    const wnd_lib::WLHeld<CImObj> holder(New<CWSMenuObj>());
    CWSMenu& menu = *CWSMenuObj::MenuOf(holder);
    menu.SetMenuDesc(std::move(desc));
    menu.SetMenuDraw(std::move(drawer));
    if (background.IsNull())
        menu.SetAlphaSrc(g_skinRes->NewDrawBackImageAlpha());
    else
        menu.SetAlphaSrc(std::move(background));
    menu.SetPlace(anchor ? *anchor : RECT{}, flags, placement);
    menu.SetMenuParam(std::exchange(params, {}));
    return RunMenu(owner, holder);
}

int CWSMenuLib::RunMenu(HWND owner, const CImObj& holder) {
    CWSMenu& menu = *CWSMenuObj::MenuOf(holder);
    const wnd_lib::WLScopedSet showingFor(m_owner, owner);
    const wnd_lib::WLScopedSet showing(m_current, holder);

    menu.Open("CWSMENU", owner);
    menu.SetFocus();
    menu.SetActiveWindow();
    if (menu.m_hWnd) {
        ::BringWindowToTop(menu);
        ::SetForegroundWindow(menu);
    }
    // Whatever the loop dispatches may change the items under the rows; the menu then ends as cancelled.
    RunModalLoop(menu, [&] { menu.Close(); }, [&] { return menu.ItemsChanged(); });
    return menu.GetResult();
}

int CWSMenuLib::IsMenuWnd(HWND wnd) {
    CWSMenu* root = CWSMenuObj::MenuOf(m_current);
    return wnd && root && root->m_hWnd && (root->m_hWnd == wnd || root->FindChildByWnd(wnd));
}

HWND CWSMenuLib::GetMenuWnd() {
    const CWSMenu* root = CWSMenuObj::MenuOf(m_current);
    return root ? root->m_hWnd : nullptr;
}

void CWSMenuLib::CloseMenu(int) {
    const CImObj holder = m_current;
    if (CWSMenu* root = CWSMenuObj::MenuOf(holder)) {
        root->SendMessageW(CWSMenu::kEndMessage, static_cast<WPARAM>(CWSMenu::kNoChoice));
        root->Close();
    }
}
