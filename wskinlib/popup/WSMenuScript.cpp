#include "control/Script.h"
#include "pellow/imcursor.h"
#include "pellow/pellow.h"
#include "popup/WSMenuDesc.h"
#include "popup/WSMenuLib.h"

namespace {

constexpr char kModule[] = "qo.skin.menu";

constexpr ScriptCommand<IWSMenuDesc> kDescCommands[] = {
    {1, Call<&IWSMenuDesc::GetItem>},
    {2, Call<&IWSMenuDesc::FindItem>},
    {3, Call<&IWSMenuDesc::NewItem>},
    {4, Call<&IWSMenuDesc::GetItemList>},
    {5, Call<&IWSMenuDesc::IsAllHidden>},
    {6, Call<&IWSMenuDesc::GetIconColumn>},
    {7, Call<&IWSMenuDesc::SetIconColumn, FlagAt(0)>},
};

/// `SetCursor` with the cursor that the object holds.
void SetCursorObj(IWSMenuItem& item, const CImObT<IImCursor>& cursor) {
    item.SetCursor(cursor->GetCursor(), 0);
}

/// Does nothing.
void DoNothing(IWSMenuItem&) {}

constexpr ScriptCommand<IWSMenuItem> kItemCommands[] = {
    {1, Call<&IWSMenuItem::GetText>},
    {2, Call<&IWSMenuItem::GetId>},
    {3, Call<&IWSMenuItem::GetSubMenu>},
    {4, Call<&IWSMenuItem::GetType>},
    {5, Call<&IWSMenuItem::IsDisabled>},
    {6, Call<&IWSMenuItem::SetDisabled, FlagAt(0)>},
    {7, Call<&IWSMenuItem::IsHidden>},
    {8, Call<&IWSMenuItem::SetHidden, FlagAt(0)>},
    {9, Call<&IWSMenuItem::SetSelectable, FlagAt(0)>},
    {10, Call<&IWSMenuItem::IsSelectable>},
    {11, Call<&IWSMenuItem::SetIconKeyColor>},
    {12, Call<&IWSMenuItem::GetIconKeyColor>},
    {13, Call<&IWSMenuItem::SetIcon>},
    {14, Call<&IWSMenuItem::GetIcon>},
    {15, Call<&IWSMenuItem::SetExtraText1>},
    {16, Call<&IWSMenuItem::GetExtraText1>},
    {17, Call<&IWSMenuItem::SetExtraText2>},
    {18, Call<&IWSMenuItem::GetExtraText2>},
    {19, Call<&IWSMenuItem::SetText>},
    {20, Call<&IWSMenuItem::SetTextColor>},
    {21, Call<&IWSMenuItem::GetTextColor>},
    {22, Call<&IWSMenuItem::SetBold, FlagAt(0)>},
    {23, Call<&IWSMenuItem::IsBold>},
    {24, Call<&IWSMenuItem::SetToolTip, FlagAt(2)>},
    {25, Call<&IWSMenuItem::GetToolTipText>},
    {26, Call<&IWSMenuItem::GetToolTipMaxWidth>},
    {27, Call<&IWSMenuItem::GetToolTipNextLine>},
    {28, Call<&IWSMenuItem::SetInfoTip>},
    {29, Call<&IWSMenuItem::GetInfoTipText>},
    {30, Call<&IWSMenuItem::GetInfoTipValue1>},
    {31, Call<&IWSMenuItem::GetInfoTipValue2>},
    {32, Call<&IWSMenuItem::GetInfoTipText2>},
    {33, Call<&IWSMenuItem::GetInfoTipId>},
    {34, Call<SetCursorObj>},
    {35, Call<DoNothing>},
    {36, Call<&IWSMenuItem::SetHandCursor>},
    {37, Call<&IWSMenuItem::ClearCursor>},
    {38, Call<&IWSMenuItem::SetInfoBtnCtrl>},
    {39, Call<&IWSMenuItem::GetInfoBtnCtrl>},
    {40, Call<&IWSMenuItem::SetLink>},
    {41, Call<&IWSMenuItem::GetLinkText>},
    {42, Call<&IWSMenuItem::GetLinkId>},
    {43, Call<&IWSMenuItem::InitCommand, kNoResult>},
    {44, Call<&IWSMenuItem::InitSeparator, kNoResult>},
    {45, Call<&IWSMenuItem::InitSubMenu, kNoResult | FlagAt(3)>},
    {46, Call<&IWSMenuItem::SetNewFlag, FlagAt(0)>},
    {47, Call<&IWSMenuItem::GetNewFlag>},
};

/// `TrackPopupMenuEx` against the screen rectangle whose left, top, right and bottom are elements 0 to 3 of `edges`, a
/// set, not a list: any other value, or a set of fewer, answers -1 and shows nothing. Answers the chosen item's id.
int TrackAgainstRect(IWSMenuLib& lib, const CImObT<CPellow>& owner, const CImObT<IWSMenuDesc>& desc, unsigned flags,
                     const CImObT<IImSet>& edges, unsigned placement) {
    if (edges->GetCount() < 4)
        return -1;
    const auto edge = [&](int index) { return edges->GetAt(index).GetInt(); };
    const RECT anchor = {edge(0), edge(1), edge(2), edge(3)};
    return lib.TrackPopupMenuEx(owner->GetHwnd(), desc, flags, &anchor, placement);
}

/// `TrackPopupMenu` at a screen point; answers the chosen item's id.
int TrackAtPoint(IWSMenuLib& lib, const CImObT<CPellow>& owner, const CImObT<IWSMenuDesc>& desc, unsigned flags, int x,
                 int y) {
    return lib.TrackPopupMenu(owner->GetHwnd(), desc, flags, x, y);
}

/// `IsMenuOwner`.
int IsOwner(IWSMenuLib& lib, const CImObT<CPellow>& wnd) {
    return lib.IsMenuOwner(wnd->GetHwnd());
}

constexpr ScriptCommand<IWSMenuLib> kServiceEvents[] = {
    {1, Call<&IWSMenuLib::NewMenuDesc>}, {2, Call<TrackAgainstRect>},       {3, Call<TrackAtPoint>}, {4, Call<IsOwner>},
    {6, Call<&IWSMenuLib::IsMenuOpen>},  {7, Call<&IWSMenuLib::CloseMenu>},
};

}  // namespace

CImObj CWSMenuDescObj::_Call(unsigned id, const CImObj& args, int& handled) {
    return ScriptClass<IWSMenuDesc>{kModule, "CImMenuDesc", kDescCommands}.CallObject(*this, id, args, handled);
}

CImObj CWSMenuItemObj::_Call(unsigned id, const CImObj& args, int& handled) {
    return ScriptClass<IWSMenuItem>{kModule, "CImMenuItem", kItemCommands}.CallObject(*this, id, args, handled);
}

CImObj CWSMenuLib::OnScriptEvent(int eventId, CImObj given) {
    // The argument lives in the caller's frame, which a fault while a menu is open may cut short.
    const wnd_lib::WLHeld<CImObj> args(std::exchange(given, {}));
    for (const ScriptCommand<IWSMenuLib>& event : kServiceEvents) {
        if (event.id == eventId)
            return event.run(*this, args);
    }
    return {};
}
