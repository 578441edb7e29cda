#pragma once

#include "wskinlib/IWSMenu.h"

/// The object behind `g_menuLib`.
class CWSMenuLib final : public IWSMenuLib {
public:
    static CWSMenuLib* GetInstance();

    CImObj OnScriptEvent(int eventId, CImObj args) override;

    CImObj NewMenuDesc() override;
    int TrackPopupMenu(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, int x, int y, CImObj drawer,
                       CImObj background) override;
    int TrackPopupMenuEx(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, const RECT* anchor, unsigned placement,
                         CImObj drawer, CImObj background, CImObj params) override;
    int IsMenuOwner(HWND wnd) override { return wnd && wnd == m_owner; }
    int IsMenuWnd(HWND wnd) override;
    int IsMenuOpen() override { return GetMenuWnd() != nullptr; }
    HWND GetMenuWnd() override;
    void CloseMenu(int unused) override;

private:
    int RunMenu(HWND owner, const CImObj& holder);

    HWND m_owner = nullptr;
    CImObj m_current;  ///< the `CWSMenuObj` of the root level; empty outside a show
};
