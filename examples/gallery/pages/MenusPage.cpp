#include "Page.h"

namespace {

constexpr int kRowHeight = 23;
constexpr int kSecondColumn = 360;
constexpr int kButtonWidth = 150;
/// A little longer than a sub-menu takes to open.
constexpr unsigned kHoverMs = 650;

enum Command { kMessage = 1, kFile, kFolder, kFavourite, kProfile, kSearch, kRemove, kSettings, kHelp, kFirstGroup };

CImObT<IWSMenuDesc> ContactMenu() {
    const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
    menu->SetIconColumn(1);
    menu->NewItem()->InitCommand(kMessage, L"Send a &message", L"image\\gallery\\mail.png")->SetBold(1);

    const CImObT<IWSMenuDesc> share = menu->NewItem()->InitSubMenu(L"&Share", L"image\\gallery\\folder.png");
    share->SetIconColumn(1);
    share->NewItem()->InitCommand(kFile, L"A &file...", L"image\\gallery\\file.png");
    share->NewItem()->InitCommand(kFolder, L"A f&older...", L"image\\gallery\\folder.png");
    const CImObT<IWSMenuDesc> groups = share->NewItem()->InitSubMenu(L"This &card with", L"image\\gallery\\user.png");
    for (int id = kFirstGroup; const wchar_t* group : {L"Friends", L"Colleagues", L"Family"})
        groups->NewItem()->InitCommand(id++, group);

    menu->NewItem()->InitCommand(kFavourite, L"Add to f&avourites", L"image\\gallery\\star.png");
    menu->NewItem()->InitSeparator();
    menu->NewItem()->InitCommand(kSearch, L"Search the &history", L"image\\gallery\\search.png");
    menu->NewItem()->InitCommand(kProfile, L"View &profile", L"image\\gallery\\user.png");
    menu->NewItem()->InitSeparator();
    menu->NewItem()->InitCommand(kRemove, L"&Remove")->SetDisabled(1);
    return menu;
}

CImObT<IWSMenuDesc> DecoratedMenu() {
    const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
    const CImObT<IWSMenuItem> fresh = menu->NewItem()->InitCommand(kFolder, L"Shared folders");
    fresh->SetNewFlag(1);
    fresh->SetNewFlagOffset(98);
    menu->NewItem()->InitCommand(kMessage, L"Automatic replies")->SetLink(L"Edit", kSettings);
    menu->NewItem()
        ->InitCommand(kSearch, L"Keep the history")
        ->SetInfoTip(L"Messages stay on this computer for thirty days.", 220, 40, L"More", kHelp);
    menu->NewItem()->InitCommand(kFavourite, L"Favourites first")->SetRightImage(L"image\\gallery\\star.png");
    menu->NewItem()->InitCommand(kProfile, L"Hover for a tooltip")->SetToolTip(L"Any item can have one.", 220, 0);
    menu->NewItem()->InitSeparator();
    menu->NewItem()->InitCommand(kRemove, L"Sign out")->SetTextColor(RGB(196, 43, 28));
    return menu;
}

CImObT<IImIMap> RoomySettings() {
    const CImObT<IImIMap> params = g_tavlon->NewIMap();
    params->SetAt(WSMENU_PARAM_ITEM_HEIGHT, 32);
    params->SetAt(WSMENU_PARAM_COLOR2, RGB(255, 228, 170));
    params->SetAt(WSMENU_PARAM_COLOR3, RGB(255, 240, 208));
    return params;
}

class MenusPage : public Page {
    void Build() override {
        Heading(L"At the cursor", 0, 0, kSecondColumn - 30);
        m_card = Place(g_skinRes->CreateImageButton(Owner(), Panel(), "btn_headback", 0), 0, kHeadingHeight, 240, 56);
        m_card->QueryText()->SetTextW(L"Right-click Mira Holt");
        m_card->QueryText()->SetFormat(DT_SINGLELINE | DT_VCENTER);
        m_card->QueryText()->SetLeftOffset(60);
        const CImgLoadModeLock untinted(kImgLoadUntinted);
        CreatePicture(m_card, L"image\\gallery\\avatar1.png")->SetFromLTWH(8, 8, 40, 40, 1);

        Heading(L"Under a button", kSecondColumn, 0);
        m_decorated = Button(L"Badges and links", kSecondColumn, kHeadingHeight, kButtonWidth,
                             [this] { DropFrom(m_decorated, DecoratedMenu(), {}); });
        m_roomy = Button(L"Own size and colours", kSecondColumn + kButtonWidth + 12, kHeadingHeight, kButtonWidth,
                         [this] { DropFrom(m_roomy, ContactMenu(), RoomySettings()); });

        Heading(L"The answer", 0, 340);
        m_answer = Label(L"Nothing yet. Underlined letters choose from the keyboard, and Esc closes one level.", 0,
                         340 + kHeadingHeight, kWidth);
    }

    void OnBtnRClickUp(CWSCtrl btn) override {
        Page::OnBtnRClickUp(btn);
        POINT cursor = {};
        GetCursorPos(&cursor);
        if (btn == m_card)
            Track(ContactMenu(), {cursor.x, cursor.y, cursor.x, cursor.y}, 0, {});
    }

    void DropFrom(const CWSCtrl& btn, const CImObT<IWSMenuDesc>& menu, const CImObj& params) {
        RECT anchor = btn->GetRect().Deflate(0, -2, 0, -2);
        Owner()->GetWnd().ClientToScreen(&anchor);
        Track(menu, anchor, WSMENU_ALIGN_HORIZONTAL, params);
    }

    void Track(const CImObT<IWSMenuDesc>& menu, const RECT& anchor, unsigned placement, const CImObj& params) {
        const CWSCtrl answer = m_answer;
        const int id = g_menuLib->TrackPopupMenuEx(Owner()->GetWnd(), menu, 0, &anchor, placement, {}, {}, params);
        if (answer.IsNull())
            return;  // the window was closed meanwhile
        m_chosen = id;
        const std::wstring text = id == -1 ? L"-1: cancelled" : L"The id " + std::to_wstring(id);
        answer->QueryText()->SetTextW(text.c_str());
        answer->Invalidate();
    }

    void Visit(Tour& tour) override {
        tour.Click(m_decorated);
        tour.Hover(Spot::FromCursor(0, 30 + kRowHeight));
        tour.Shot("decorated");
        tour.Key(VK_ESCAPE);
        tour.Click(m_roomy);
        tour.Hover(Spot::FromCursor(0, 100));
        tour.Shot("colours");
        tour.Key(VK_ESCAPE);

        tour.RightClick({m_card, 200, 40});
        for (const POINT step : {POINT{110, 16 + kRowHeight}, POINT{130, 5 + 2 * kRowHeight}}) {
            tour.Hover(Spot::FromCursor(step.x, step.y));
            tour.Wait(kHoverMs);
        }
        tour.Hover(Spot::FromCursor(130, 5 + kRowHeight));
        tour.Shot();
        tour.Press();
        tour.Release();
        tour.Expect("the third level's second item was chosen", [this] { return m_chosen == kFirstGroup + 1; });
    }

    CWSCtrl m_card;
    CWSCtrl m_decorated;
    CWSCtrl m_roomy;
    CWSCtrl m_answer;
    int m_chosen = -1;
};

const PageEntry kEntry = AddPage<MenusPage>({
    .order = 90,
    .name = "menus",
    .title = L"Menus",
    .summary = L"Describe a menu, show it, and get the id of the chosen item back.",
    .icon = L"image\\gallery\\page_menus.png",
});

}  // namespace
