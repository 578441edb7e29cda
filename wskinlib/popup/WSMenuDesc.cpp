#include "popup/WSMenuDesc.h"

#include <algorithm>
#include <unordered_set>

#include "tavlon/imlog.h"

namespace {

/// Whether `items` is the list of the sub-menu of `item`, or of a sub-menu deeper down.
bool SubMenusHold(const CImObT<IWSMenuItem>& item, const IImList& items) {
    std::unordered_set<const IWSMenuDesc*> seen;
    std::vector<CImObT<IWSMenuDesc>> waiting = {item->GetSubMenu()};
    while (!waiting.empty()) {
        const CImObT<IWSMenuDesc> desc = std::move(waiting.back());
        waiting.pop_back();
        if (!desc.Get() || !seen.insert(desc.Get()).second)
            continue;
        const CImObT<IImList> list = desc->GetItemList();
        if (list.Get() == &items)
            return true;
        for (const CImObT<IWSMenuItem> below : list->Snapshot())
            waiting.push_back(below->GetSubMenu());
    }
    return false;
}

/// The rule of every list of items: no menu goes into its own sub-menus.
bool MayTake(const IImList& items, const CImObj& value) {
    if (!SubMenusHold(value, items))
        return true;
    IM_LOG_FAILED("the item's sub-menu holds this menu");
    return false;
}

}  // namespace

void CWSMenuItemObj::SetColors(COLORREF unused, COLORREF pressed, COLORREF hover, COLORREF normal) {
    _SetObj(m_colors, std::array{unused, pressed, hover, normal});
    _SetObj(m_hasColors, true);
}

void CWSMenuItemObj::SetHandCursor() {
    if (_IsNotNull())
        SetCursor(::LoadCursorW(nullptr, IDC_HAND), 0);
}

CImObT<IWSMenuItem> CWSMenuItemObj::InitCommand(int id, const wchar_t* text, const wchar_t* icon,
                                                const wchar_t* extraText1, const wchar_t* extraText2,
                                                COLORREF iconKeyColor) {
    SetUnlessEmpty(m_extraText1, extraText1);
    SetUnlessEmpty(m_extraText2, extraText2);
    return Init(
        {.type = WSMENU_ITEM_COMMAND, .id = id, .text = CImObj(text), .selectable = 1, .iconKeyColor = iconKeyColor},
        icon);
}

CImObT<IWSMenuItem> CWSMenuItemObj::InitSeparator(int id) {
    return Init({.type = WSMENU_ITEM_SEPARATOR, .id = id}, nullptr);
}

CImObT<IWSMenuDesc> CWSMenuItemObj::InitSubMenu(const wchar_t* text, const wchar_t* icon, int id, int selectable) {
    Core core = {.type = WSMENU_ITEM_SUBMENU, .id = id, .text = CImObj(text), .selectable = selectable};
    core.subMenu = g_menuLib->NewMenuDesc();
    return Init(std::move(core), icon)->GetSubMenu();
}

CImObT<IWSMenuItem> CWSMenuItemObj::InitIconItem(int id, const wchar_t* icon, const wchar_t* preset) {
    Core core = {.type = WSMENU_ITEM_ICON, .id = id};
    SetUnlessEmpty(core.text, preset);
    return Init(std::move(core), icon);
}

CImObT<IWSMenuItem> CWSMenuItemObj::Init(Core core, const wchar_t* icon) {
    SetUnlessEmpty(m_icon, icon);
    ClearCursor();
    m_core = _IsNull() ? Core() : std::move(core);
    return _IsNull() ? CImObj() : _ThisObj();
}

void CWSMenuItemObj::SetUnlessEmpty(CImObj& member, const wchar_t* text) {
    if (!g_strHelp->IsEmpty(text))
        _SetStrW(member, text);
}

void CWSMenuDescObj::_Uninit() {
    m_items->RemoveAll();
    IWSMenuDesc::_Uninit();
}

CImObT<IWSMenuItem> CWSMenuDescObj::GetItem(int index) {
    POSITION pos = m_items->IndexToPos(index);
    if (!pos)
        IM_LOG_FAILED("pos == NULL");
    return m_items->GetAt(pos);
}

CImObT<IWSMenuItem> CWSMenuDescObj::FindItem(int id) {
    for (const CImObT<IWSMenuItem> item : m_items->Snapshot()) {
        if (item->GetId() == id)
            return item;
        if (CImObT<IWSMenuItem> deeper = item->GetSubMenu()->FindItem(id); deeper.IsNotNull())
            return deeper;
    }
    return {};
}

CImObT<IWSMenuItem> CWSMenuDescObj::NewItem() {
    if (m_items.IsNull())
        m_items = g_tavlon->NewList(&MayTake);
    const CImObj item = New<CWSMenuItemObj>();
    m_items->AddTail(item);
    return item;
}

int CWSMenuDescObj::IsAllHidden() {
    return std::ranges::all_of(m_items->Snapshot(), [](const CImObT<IWSMenuItem>& item) { return item->IsHidden(); });
}
