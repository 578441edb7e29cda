#pragma once

#include <array>
#include <vector>

#include "wskinlib/IWSMenu.h"

/// The control ids by which a level tells its senders apart. Each such control has its item as user object.
enum MenuCtrlId : int { kMenuCommandRow = 1, kMenuSubMenuRow = 2, kMenuIconButton = 3 };

/// How the rows of a level look. Sub-levels inherit it, except for the gap.
struct MenuRowStyle {
    static constexpr int kDefaultRightGap = 20;

    int height = 23;
    int gap = 0;
    int textLeft = 0;
    int textRight = 0;
    int rightGap = kDefaultRightGap;
    /// As in `IWSMenuItem::SetColors`. When any is set, they stand for every item's own.
    std::array<COLORREF, 4> colors = {kNoColor, kNoColor, kNoColor, kNoColor};
};

struct MenuRows {
    /// What the rows need of the item area.
    wnd_lib::WLSize size;
    /// The buttons that the level is to listen to.
    std::vector<CWSCtrl> senders;
    /// The items of the menu, in order, as the rows were made from them.
    ImStlVector items;
};

/// Makes a row in `area` for every visible item, from the top down.
MenuRows BuildMenuRows(const CWSCtrl& area, const CImObT<IWSMenuDesc>& desc, const MenuRowStyle& style);
