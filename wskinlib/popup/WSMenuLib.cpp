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
    // The arguments live in the caller's frame, which a fault in the show, or in closing the last one, may cut short:
    // this frame takes them first.
    using wnd_lib::WLHeld;
    const WLHeld<CImObT<IWSMenuDesc>> items(std::exchange(desc, {}));
    const WLHeld<CImObj> face(std::exchange(drawer, {}));
    const WLHeld<CImObj> picture(std::exchange(background, {}));
    const WLHeld<CImObj> settings(std::exchange(params, {}));
    CloseMenu(0);
    if (items.IsNull() || items->IsAllHidden())
        return CWSMenu::kNoChoice;

    const WLHeld<CImObj> holder(New<CWSMenuObj>());
    CWSMenu& menu = *CWSMenuObj::MenuOf(holder);
    menu.SetMenuDesc(items);
    menu.SetMenuDraw(face);
    menu.SetAlphaSrc(picture.IsNull() ? g_skinRes->NewDrawBackImageAlpha() : CImObj(picture));
    menu.SetPlace(anchor ? *anchor : RECT{}, flags, placement);
    menu.SetMenuParam(settings);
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
    const wnd_lib::WLHeld<CImObj> holder(m_current);
    if (CWSMenu* root = CWSMenuObj::MenuOf(holder)) {
        root->SendMessageW(CWSMenu::kEndMessage, static_cast<WPARAM>(CWSMenu::kNoChoice));
        root->Close();
    }
}
