/*
 * Puts up the window that the tests play in, with a skin and a frame chosen by chance, and shows
 * menus, drop-down lists and notices over it. `Open` closes what was there, then creates window,
 * skin and frame in that order. Call-outs can close the stage halfway, so the later steps go
 * through `Skin` and `Handle` instead of keeping pointers.
 */
#include "Stage.h"

#include "Host.h"
#include "Rows.h"

using namespace wnd_lib;

namespace {

constexpr POINT kPlace = {100, 100};
constexpr int kBandHeight = 24;

// Calls itself for the submenu until `levelsBelow` is 0, so a start value of 2 gives three nested
// levels.
void FillMenu(Dice& dice, const CImObT<IWSMenuDesc>& menu, int levelsBelow) {
    menu->SetIconColumn(dice.Flag());
    menu->NewItem()->InitCommand(1, L"&Open", kPicture)->SetToolTip(PickText(dice), 100, dice.Flag());
    menu->NewItem()->InitCommand(2, PickText(dice))->SetDisabled(dice.Flag());
    menu->NewItem()->InitSeparator();
    menu->NewItem()->InitCommand(3, L"&Info")->SetInfoTip(PickText(dice), 120, 30, L"More", 4);
    menu->NewItem()->InitCommand(5, L"&Link")->SetLink(L"Go", 6);
    menu->NewItem()->InitIconItem(7, kPicture, L"btn_config1")->SetNewFlag(dice.Flag());
    if (levelsBelow > 0)
        FillMenu(dice, menu->NewItem()->InitSubMenu(L"&Sub", nullptr, 8, dice.Flag()), levelsBelow - 1);
}

}  // namespace

void Stage::Open(Dice& dice, SIZE size) {
    Close();
    const WLRect rect = WLRect::FromSize(kPlace.x, kPlace.y, size.cx, size.cy);
    // The local copy keeps the window object alive through this method even if a call-out empties
    // `m_window`.
    const CImObT<CPellowX> window = m_window = New<CPellowX>();
    window->SetShowShadow(dice.OneIn(16));
    window->CreateWnd(nullptr, "QuilletStage", WS_POPUP | WS_CLIPCHILDREN, 0, &rect);
    AddSkin(dice);
    AddFrame(dice);
    window->ShowWindow(SW_SHOW);
    SetForegroundWindow(Handle());
    SetFocus(Handle());
}

void Stage::AddSkin(Dice& dice) {
    if (dice.OneIn(3)) {
        AddScriptSkin();
    } else {
        m_plainSkin = std::make_unique<CWSkinObj>();
        Skin().Create(Handle(), 1);
    }
    Skin().SetSkinEvent(&Host::Current());
    Skin().SetBGAcceptFocus(dice.Flag());
    Skin().SetOwnerBgDC(dice.OneIn(4));
    Skin().SetLayeredWindow(dice.OneIn(10));
}

void Stage::AddFrame(Dice& dice) {
    // Adding the skin may already have led to the stage being closed.
    if (!IsOpen())
        return;
    CWSkinFrameParam frame;
    frame.m_topMostBtns = dice.Flag();
    if (dice.OneIn(4))
        g_skinRes->CreateFrame(&frame, &Skin(), 1, 1, 1, L"Stress", kPicture, 1, 1, 200, 150);
    else
        g_skinRes->PrepareFrameWnd(&frame, &Skin(), 1, 1, 1, L"Stress", kPicture, kBandHeight, 4, 1, 1, 200, 150);
}

void Stage::Close() {
    // The window goes first, so that the skin still exists while the window is being destroyed.
    DestroyWindow();
    DeleteSkin();
}

void Stage::DestroyWindow() {
    // The member is emptied before the call, so a nested `Close` does not find this window again;
    // the temporary keeps it alive until the call returns.
    std::exchange(m_window, {})->DestroyWnd();
}

void Stage::DeleteSkin() {
    m_plainSkin.reset();
    m_scriptSkin.Clear();
}

IWSkin& Stage::Skin() const {
    struct NoSkin final : IWSkin {};
    static NoSkin none;
    if (m_scriptSkin.IsNotNull())
        return m_scriptSkin->GetSkin();
    return m_plainSkin ? static_cast<IWSkin&>(*m_plainSkin) : none;
}

CImObT<IWSMenuDesc> NewMenu(Dice& dice) {
    const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
    FillMenu(dice, menu, 2);
    return menu;
}

void ShowMenu(Dice& dice, HWND owner, POINT point) {
    const unsigned flags = dice.Pick<unsigned>({0, WSMENU_OPEN_LEFT, WSMENU_OPEN_UP});
    g_menuLib->TrackPopupMenu(owner, NewMenu(dice), flags, point.x, point.y);
}

void ShowDropDownList(Dice& dice, HWND owner, POINT point) {
    CImObT<IImIMap> rows;
    rows.NewIMap();
    // Counts down to 0 inclusive, which makes 1 to 10 rows.
    for (int row = dice.Below(10); row >= 0; --row)
        rows->SetAt(row, PickText(dice));
    CImObT<IImIMap> param;
    param.NewIMap();
    param->SetAt(WSCOMBOLIST_MAX_HEIGHT, 100);
    param->SetAt(WSCOMBOLIST_ROW_HEIGHT, 20);
    param->SetAt(WSCOMBOLIST_ROWS, rows);
    param->SetAt(WSCOMBOLIST_MIN_WIDTH, 80);
    // With rows 0 to 9 at most, -1 and 10 never name a row, and other values may not either.
    param->SetAt(WSCOMBOLIST_SELECTION, dice.Between(-1, 10));
    g_ComboBoxListLib->PopComboBoxList(owner, point.x, point.y, param, nullptr, 0);
}

void ShowNotice(Dice& dice, HWND owner, POINT point) {
    const BYTE flags = static_cast<BYTE>(dice.Below(256));
    // Points at the parameter, so the address holds only during this call; half the time no point
    // is given.
    g_tipLib->ShowTip(owner, PickText(dice), flags, dice.Flag() ? &point : nullptr);
}
