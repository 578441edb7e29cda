#pragma once

#include "tavlon/imcontainers.h"
#include "wskinlib/IGovaEvent.h"
#include "wskinlib/WSCtrl.h"

class IWSMenuDesc;

enum WSMENU_ITEMTYPE : int {
    WSMENU_ITEM_NONE,  ///< not yet initialised; it gets no row
    WSMENU_ITEM_COMMAND,
    WSMENU_ITEM_SEPARATOR,
    WSMENU_ITEM_SUBMENU,
    WSMENU_ITEM_ICON,  ///< a row that holds one icon button
};

/// Which way a menu opens from its anchor; without them, rightwards and downwards.
enum WSMENU_FLAG : unsigned {
    WSMENU_OPEN_LEFT = 0x08,
    WSMENU_OPEN_UP = 0x20,
};

/// On an axis with its bit the menu shares an edge with the anchor; without, it lies outside the anchor.
enum WSMENU_PLACE : unsigned {
    WSMENU_ALIGN_HORIZONTAL = 1,
    WSMENU_ALIGN_VERTICAL = 2,
};

/// The keys of the settings that `TrackPopupMenuEx` takes. Lengths are in pixels.
enum WSMENU_PARAM : unsigned {
    WSMENU_PARAM_RIGHT_INSET,  ///< also the gap after each item's text
    WSMENU_PARAM_ITEM_HEIGHT,
    WSMENU_PARAM_BOTTOM_INSET,
    WSMENU_PARAM_TOP_INSET,
    WSMENU_PARAM_LEFT_INSET,
    WSMENU_PARAM_DRAW_CALLBACK,  ///< an `IWSkinDrawCallBack` for the background of every level
    /// Whether the menu changes sides to stay in the work area; on by default. A level that fits on neither side
    /// starts at the work area's top or left edge, and its rows beyond the far edge are left to their mnemonics.
    WSMENU_PARAM_FLIP,
    WSMENU_PARAM_RGN_KEY,  ///< the colour that is cut out of the frame's corners
    WSMENU_PARAM_SHADOW,
    WSMENU_PARAM_TEXT_LEFT,
    WSMENU_PARAM_TEXT_RIGHT,
    WSMENU_PARAM_COLOR1,  ///< the four colours of `IWSMenuItem::SetColors`, for every item
    WSMENU_PARAM_COLOR2,
    WSMENU_PARAM_COLOR3,
    WSMENU_PARAM_COLOR4,
    WSMENU_PARAM_ITEM_GAP,
};

/// One entry of a menu. It is blank until one of the `Init...` operations gives it a type.
class QUILLET_API IWSMenuItem : public CImOQuery {
    IM_CLASS(IWSMenuItem, CImOQuery, "WSMENU")

    /// "&" marks the letter that chooses the item from the keyboard.
    virtual CImObT<IImWStr> GetText() { return {}; }
    /// What the show answers when the item is chosen.
    virtual int GetId() { return -1; }
    virtual CImObT<IWSMenuDesc> GetSubMenu();
    /// A `WSMENU_ITEMTYPE`.
    virtual int GetType() { return WSMENU_ITEM_NONE; }
    virtual int IsDisabled() { return 0; }
    virtual void SetDisabled(int disabled) {}
    virtual int IsHidden() { return 0; }
    virtual void SetHidden(int hidden) {}
    /// Whether a click on the item's row ends the menu.
    virtual void SetSelectable(int selectable) {}
    virtual int IsSelectable() { return 0; }

    virtual void SetIconKeyColor(COLORREF color) {}
    virtual COLORREF GetIconKeyColor() { return kNoColor; }
    virtual void SetIcon(const wchar_t* path) {}
    virtual CImObT<IImWStr> GetIcon() { return {}; }
    /// Two texts kept for the host.
    virtual void SetExtraText1(const wchar_t* text) {}
    virtual CImObT<IImWStr> GetExtraText1() { return {}; }
    virtual void SetExtraText2(const wchar_t* text) {}
    virtual CImObT<IImWStr> GetExtraText2() { return {}; }
    virtual void SetText(const wchar_t* text) {}
    virtual void SetTextColor(COLORREF color) {}
    virtual COLORREF GetTextColor() { return kNoColor; }
    /// A picture at the right end of the row.
    virtual void SetRightImage(const wchar_t* path) {}
    virtual CImObT<IImWStr> GetRightImage() { return {}; }

    /// Has the row filled with colours in place of the stock highlight. The first is only stored.
    virtual void SetColors(COLORREF unused, COLORREF pressed, COLORREF hover, COLORREF normal) {}
    virtual int HasColors() { return 0; }
    virtual COLORREF GetColor1() { return kNoColor; }
    virtual COLORREF GetColor2() { return kNoColor; }
    virtual COLORREF GetColor3() { return kNoColor; }
    virtual COLORREF GetColor4() { return kNoColor; }
    /// Only 1 is bold.
    virtual void SetBold(int bold) {}
    virtual int IsBold() { return 0; }

    virtual void SetToolTip(const wchar_t* text, int maxWidth, int nextLine) {}
    virtual CImObT<IImWStr> GetToolTipText() { return {}; }
    virtual int GetToolTipMaxWidth() { return 100; }
    virtual int GetToolTipNextLine() { return 0; }

    /// Gives the row an info button. A click on the link in its balloon ends the menu with `infoId`.
    virtual void SetInfoTip(const wchar_t* text, int tipWidth, int arrowOffset, const wchar_t* linkText, int infoId) {}
    virtual CImObT<IImWStr> GetInfoTipText() { return {}; }
    virtual int GetInfoTipValue1() { return 100; }
    virtual int GetInfoTipValue2() { return 50; }
    virtual CImObT<IImWStr> GetInfoTipText2() { return {}; }
    virtual int GetInfoTipId() { return -1; }

    /// With `owned` 1 the item destroys the cursor when it lets it go.
    virtual void SetCursor(HCURSOR cursor, int owned) {}
    virtual HCURSOR GetCursor() { return nullptr; }
    virtual void SetHandCursor() {}
    virtual void ClearCursor() {}
    /// The open menu keeps the row's info button here.
    virtual void SetInfoBtnCtrl(CWSCtrl btn) {}
    virtual CWSCtrl GetInfoBtnCtrl() { return {}; }

    /// A link at the right end of the row, which ends the menu with `linkId`.
    virtual void SetLink(const wchar_t* text, int linkId) {}
    /// Valid until the link is set again.
    virtual const wchar_t* GetLinkText() { return L""; }
    virtual int GetLinkId() { return 0; }

    /// Each starts the item afresh, but keeps its icon, extra texts, tips, colours, link, right image and badge. An
    /// empty icon or extra text leaves the present one.
    virtual CImObT<IWSMenuItem> InitCommand(int id, const wchar_t* text, const wchar_t* icon = nullptr,
                                            const wchar_t* extraText1 = nullptr, const wchar_t* extraText2 = nullptr,
                                            COLORREF iconKeyColor = kNoColor) {
        return {};
    }
    virtual CImObT<IWSMenuItem> InitSeparator(int id = -1) { return {}; }
    /// Answers the new, empty sub-menu.
    virtual CImObT<IWSMenuDesc> InitSubMenu(const wchar_t* text, const wchar_t* icon = nullptr, int id = -1,
                                            int selectable = 0);
    /// The item's text names the preset of its button.
    virtual CImObT<IWSMenuItem> InitIconItem(int id, const wchar_t* icon, const wchar_t* preset) { return {}; }

    /// The "new" badge, `offset` + 8 pixels from the left of the row.
    virtual void SetNewFlag(int on) {}
    virtual int GetNewFlag() { return 0; }
    virtual void SetNewFlagOffset(int offset) {}
    virtual int GetNewFlagOffset() { return 0; }
};

/// What a menu shows: its items in order. Get one from `IWSMenuLib::NewMenuDesc`.
class QUILLET_API IWSMenuDesc : public CImOQuery {
    IM_CLASS(IWSMenuDesc, CImOQuery, "WSMENU")

    virtual CImObT<IWSMenuItem> GetItem(int index) { return {}; }
    /// The first item with the id, looking into each sub-menu right after its item.
    virtual CImObT<IWSMenuItem> FindItem(int id) { return {}; }
    /// Appends a blank item.
    virtual CImObT<IWSMenuItem> NewItem() { return {}; }
    /// The list itself; empty before the first item. It refuses, with a null position, an item whose sub-menus hold
    /// this menu.
    virtual CImObT<IImList> GetItemList() { return {}; }
    /// Also 1 without any item. Such a menu is not shown.
    virtual int IsAllHidden() { return 0; }
    /// 1 gives the icons a column of their own.
    virtual int GetIconColumn() { return 0; }
    virtual void SetIconColumn(int on) {}
};

inline CImObT<IWSMenuDesc> IWSMenuItem::GetSubMenu() {
    return {};
}

inline CImObT<IWSMenuDesc> IWSMenuItem::InitSubMenu(const wchar_t* text, const wchar_t* icon, int id, int selectable) {
    return {};
}

/// Shows popup menus, one at a time.
///
/// A show first ends the menu that is open, then runs a message loop until its own menu ends, and answers the chosen
/// id or -1. Anything may happen meanwhile, including the end of the caller's window. A `WM_QUIT` ends the menu and is
/// left for the host's loop.
///
/// Each level shows its items as they were when it opened; one that had no row then, such as a hidden one, cannot be
/// chosen. Adding, removing or moving items of an open level ends the menu as cancelled. Other changes to an item,
/// and changes to a sub-menu that is not open, leave it open.
class IWSMenuLib : public IGovaEvent {
    IM_NULL(IWSMenuLib)

    CImObj OnScriptEvent(int eventId, CImObj args) override { return {}; }

    /// An empty `IWSMenuDesc`.
    virtual CImObj NewMenuDesc() { return {}; }
    /// Opens at a screen point; `flags` are `WSMENU_FLAG`s. A `CWSkinDraw` in `drawer` paints the first level's
    /// background. Otherwise a level has the standard frame, in the body colour of the `IWSkinDrawBackImageAlpha` in
    /// `background` if that is not empty; any other value there asks for the plain menu picture.
    virtual int TrackPopupMenu(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, int x, int y, CImObj drawer = {},
                               CImObj background = {}) {
        return -1;
    }
    /// Opens against a screen rectangle; `placement` holds `WSMENU_PLACE` bits, and `params` is an `IImIMap` keyed by
    /// `WSMENU_PARAM`.
    virtual int TrackPopupMenuEx(HWND owner, CImObT<IWSMenuDesc> desc, unsigned flags, const RECT* anchor,
                                 unsigned placement, CImObj drawer = {}, CImObj background = {}, CImObj params = {}) {
        return -1;
    }

    virtual int IsMenuOwner(HWND wnd) { return 0; }
    /// Whether the window is a level of the open menu.
    virtual int IsMenuWnd(HWND wnd) { return 0; }
    virtual int IsMenuOpen() { return 0; }
    /// The first level of the open menu, or null.
    virtual HWND GetMenuWnd() { return nullptr; }
    /// Ends the open menu at once, with -1.
    virtual void CloseMenu(int unused = 0) {}

protected:
    ~IWSMenuLib() = default;
};

extern QUILLET_API IWSMenuLib* g_menuLib;
