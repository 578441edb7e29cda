/*
 * Shows popup menus of up to three levels and checks how they open, where they are placed, what
 * ends them and what a show answers. Show queues a story with WhileOpen and then calls the menu
 * service, which runs its own loop until an item is chosen or the menu is cancelled, so the story
 * acts while that call is on the stack. The answer is the chosen id, or -1. The description,
 * anchor, flags and parameters are fixture fields that each show reads anew, and changes to them
 * carry over to the next show in the same test.
 */
#include "ModalTest.h"
#include "pellow/pellow.h"
#include "support/CrashReport.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkinBtn.h"

using wnd_lib::WLPoint;
using wnd_lib::WLRect;
using wnd_lib::WLSize;

namespace {

// In milliseconds. Tests wait one less to prove that nothing has happened yet, then one more.
constexpr DWORD kSubMenuDelay = 500;
// An empty rectangle, so menus open from the single point (200, 200).
constexpr WLRect kAnchor = {200, 200, 200, 200};

/// Set when a menu that should have ended by itself had to be closed.
bool s_leftOpen = false;

// A one-shot watchdog for a test that expects the menu to end by itself. It notes whether the menu
// is still open and then closes it, so a failure is reported instead of blocking the run.
void CALLBACK CloseTheMenuLeftOpen(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    s_leftOpen = g_menuLib->IsMenuOpen();
    g_menuLib->CloseMenu();
}

/// Runs an action whenever a sub-level is about to open.
class SubLevelWatcher : public IWSkinDrawCallBack {
    IM_CLASS(SubLevelWatcher, IWSkinDrawCallBack, "TEST")

    void OnNotify(CImObj) override { action(); }

    // Must be set before the first show, as calling an empty std::function throws.
    std::function<void()> action;
};

class MenuTest : public ModalTest {
protected:
    // The story is queued first because the call below returns only when the menu has ended.
    int Show(Story story) {
        WhileOpen(std::move(story));
        return g_menuLib->TrackPopupMenuEx(window.Handle(), menu, flags, &anchor, placement, drawer, {}, params);
    }

    WLRect ShownRect() {
        WLRect rect;
        Show([&] { rect = RectOf(Level(0)); });
        return rect;
    }

    /// Each level is owned by the one before it.
    static HWND Level(int depth) {
        if (depth == 0)
            return g_menuLib->GetMenuWnd();
        HWND owner = Level(depth - 1);
        HWND wnd = nullptr;
        // Walks the top-level menu windows until one belongs to the level above. The walk ends
        // with null when there is none, which is how tests see that a level is closed.
        do
            wnd = FindWindowExW(nullptr, wnd, L"WSMENU", nullptr);
        while (wnd && GetWindow(wnd, GW_OWNER) != owner);
        return wnd;
    }

    static CWSCtrl Row(int depth, int index) { return RootOf(Level(depth))->GetChild(0)->GetChild(index); }
    /// The last child: of a row, its link, info button or icon button.
    static CWSCtrl EndOf(const CWSCtrl& row) { return row->GetChild(row->GetChildren()->GetCount() - 1); }

    // Moves onto a row and waits out the delay, which opens the row's sub-level or closes one that
    // no longer belongs to the pointer.
    void Linger(int depth, int index) {
        mouse.MoveTo(At(Row(depth, index)));
        Wait(kSubMenuDelay);
    }

    /// Rows: a command (1), "Send" with a command (2) and "To" with a command (3), a command (4).
    void FillThreeLevels() {
        menu->NewItem()->InitCommand(1, L"&Open");
        const CImObT<IWSMenuDesc> second = menu->NewItem()->InitSubMenu(L"&Send");
        second->NewItem()->InitCommand(2, L"&File");
        second->NewItem()->InitSubMenu(L"&To")->NewItem()->InitCommand(3, L"&Mira");
        menu->NewItem()->InitCommand(4, L"&Quit");
    }

    // Measures with a temporary control, so expected widths follow the font in use instead of
    // fixed numbers.
    int TextWidth(const wchar_t* text) {
        SIZE size = {};
        g_skinRes->CreateStatic(Skin(), {}, 0)->QueryText()->CalcTextSizeW(text, &size);
        return size.cx;
    }

    CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
    CImObT<IImIMap> params = g_tavlon->NewIMap();
    CImObj drawer;
    WLRect anchor = kAnchor;
    unsigned flags = 0;
    unsigned placement = 0;
};

TEST_F(MenuTest, ThreeLevelsOpenOnHoverInsideTheWorkArea) {
    FillThreeLevels();
    const WLRect work = WorkArea();
    // Two pixels from the bottom right corner, so each level has to turn back to stay on the
    // screen.
    anchor = {work.right - 2, work.bottom - 2, work.right - 2, work.bottom - 2};

    const int chosen = Show([&] {
        mouse.MoveTo(At(Row(0, 1)));
        Wait(kSubMenuDelay - 1);
        EXPECT_FALSE(Level(1));
        // One millisecond completes the delay, which shows that the sub-level opens at 500 and not
        // before.
        Wait(1);
        Linger(1, 1);
        for (int depth = 0; depth < 3; ++depth) {
            EXPECT_TRUE(g_menuLib->IsMenuWnd(Level(depth))) << depth;
            // The part inside the work area equals the whole rectangle only if the level lies
            // entirely within it.
            EXPECT_EQ(RectOf(Level(depth)).Intersect(work), RectOf(Level(depth))) << depth;
        }
        EXPECT_TRUE(g_menuLib->IsMenuOwner(window.Handle()) && Skin()->HasFocus());
        EXPECT_FALSE(g_menuLib->IsMenuWnd(window.Handle()));
        mouse.Click(At(Row(2, 0)));
    });

    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(g_menuLib->IsMenuOpen() || g_menuLib->IsMenuOwner(window.Handle()));
    EXPECT_EQ(GetActiveWindow(), window.Handle());
}

TEST_F(MenuTest, ASubLevelStaysWhenReachedInTimeAndClosesOtherwise) {
    FillThreeLevels();
    Show([&] {
        const COLORREF plain = FillOf(Row(0, 1));
        Linger(0, 1);
        const POINT row = At(Row(0, 1));
        // The sub-level overlaps its parent by 3 pixels and starts 11 above the middle of its row.
        EXPECT_EQ(RectOf(Level(1)).TopLeft(), WLPoint(RectOf(Level(0)).right - 3, row.y - 11));

        mouse.MoveTo(At(Row(0, 2)));
        // Crossing another row on the way to the sub-level starts the delay that would close it.
        // Getting there after 499 ms has to call that off.
        Wait(kSubMenuDelay - 1);
        Linger(1, 1);
        ASSERT_TRUE(Level(2));
        EXPECT_NE(FillOf(Row(0, 1)), plain) << "the way to the open level stays highlighted";

        Linger(0, 1);
        // Going back to the row closes what is below its own sub-level, but not the sub-level
        // itself.
        EXPECT_TRUE(Level(1) && !Level(2));
        Linger(0, 0);
        EXPECT_TRUE(Level(0) && !Level(1));
        EXPECT_EQ(FillOf(Row(0, 1)), plain);
    });
}

TEST_F(MenuTest, EscClosesOneLevelAtATime) {
    FillThreeLevels();
    // Parks the pointer away from the menu, so that only the keys open levels.
    mouse.MoveTo({5, 5});
    const int chosen = Show([&] {
        for (const int key : {'S', 'T'}) {
            keys.Tap(key);
            Wait(kSubMenuDelay);
        }
        for (int depth = 2; depth >= 0; --depth) {
            ASSERT_TRUE(Level(depth)) << depth;
            // Each Esc closes the deepest level only. The third one closes the root, which ends
            // the show with -1.
            keys.Tap(VK_ESCAPE);
            EXPECT_FALSE(Level(depth)) << depth;
        }
    });
    EXPECT_EQ(chosen, -1);
}

TEST_F(MenuTest, AMnemonicChoosesTheFirstAvailableCommand) {
    menu->NewItem()->InitCommand(1, L"&A disabled")->SetDisabled(1);
    menu->NewItem()->InitCommand(2, L"&A hidden")->SetHidden(1);
    // Still reachable by its letter, although a click on an unselectable row does nothing. The
    // mnemonic may also stand in the middle of a word.
    menu->NewItem()->InitCommand(3, L"Unselect&able")->SetSelectable(0);
    menu->NewItem()->InitCommand(4, L"&A later");
    EXPECT_EQ(Show([&] {
                  // A letter that no item has must leave the menu open for the next key.
                  keys.Tap('Z');
                  keys.Tap('A');
              }),
              3);
}

TEST_F(MenuTest, ChangingTheItemsOfAnOpenLevelCancelsTheMenu) {
    // The actions look up their rows after the change, so the level must still be on the screen
    // then. A change ends the menu when its loop next runs, not within the changing call.
    const Story openSecond = [&] { Linger(0, 1); };
    const Story clickFirst = [&] { mouse.Click(At(Row(0, 0))); };
    const Story clickInSecond = [&] { mouse.Click(At(Row(1, 0))); };
    const struct {
        const char* name;
        Story change;
        Story act;  ///< none: the menu is to end by itself
        int answer;
    } cases[] = {
        {"removing the clicked item", [&] { menu->GetItemList()->RemoveHead(); }, clickFirst, -1},
        {"moving the clicked item", [&] { menu->GetItemList()->AddTail(menu->GetItemList()->RemoveHead()); },
         clickFirst, -1},
        {"adding an item with a mnemonic", [&] { menu->NewItem()->InitCommand(6, L"&New"); }, [&] { keys.Tap('N'); },
         -1},
        {"showing a hidden item with a mnemonic", [&] { menu->FindItem(5)->SetHidden(0); }, [&] { keys.Tap('H'); }, -1},
        {"removing an item of the open sub-level",
         [&] {
             openSecond();
             // Changes the list of the open sub-level, not the root's. Watching the root alone
             // would miss it.
             menu->GetItem(1)->GetSubMenu()->GetItemList()->RemoveTail();
         },
         clickInSecond, -1},
        {"removing the item of the open sub-level",
         [&] {
             openSecond();
             menu->GetItemList()->RemoveAt(menu->GetItemList()->IndexToPos(1));
         },
         clickInSecond, -1},
        {"removing an item, and nothing more", [&] { menu->GetItemList()->RemoveTail(); }, {}, -1},
        {"changing the text of the clicked item", [&] { menu->FindItem(1)->SetText(L"Opened"); }, clickFirst, 1},
        {"changing a sub-menu that is not open", [&] { menu->GetItem(1)->GetSubMenu()->GetItemList()->RemoveTail(); },
         clickFirst, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case alters its menu, so the next one needs a new description. Item 5 is the hidden
        // tail: removing even an item that is not on the screen cancels the menu.
        menu = g_menuLib->NewMenuDesc();
        FillThreeLevels();
        menu->NewItem()->InitCommand(5, L"&Hidden")->SetHidden(1);
        UINT_PTR watch = 0;
        s_leftOpen = false;
        const int chosen = Show([&] {
            each.change();
            if (each.act)
                return each.act();
            // Used when the case has no action. The menu's own loop delivers the timer, so it
            // should find the menu already gone.
            watch = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseTheMenuLeftOpen);
            LeaveOpen();
        });
        // The menu usually ends before the timer is due, and a timer left running could close the
        // menu of a later case. Killing one that has fired or was not set does no harm.
        KillTimer(nullptr, watch);
        EXPECT_EQ(chosen, each.answer);
        EXPECT_FALSE(s_leftOpen);
    }
}

TEST_F(MenuTest, WhatAClickAnswers) {
    const PictureFile icon(16, 16, kRed);
    using Setup = std::function<void(IWSMenuItem&)>;
    const Setup command = [](IWSMenuItem& item) { item.InitCommand(1, L"Text"); };
    const Setup unselectable = [](IWSMenuItem& item) { item.InitCommand(1, L"Text")->SetSelectable(0); };
    const Setup subMenu = [](IWSMenuItem& item) { item.InitSubMenu(L"Text", nullptr, 1); };
    const Setup selectableSubMenu = [](IWSMenuItem& item) { item.InitSubMenu(L"Text", nullptr, 1, 1); };
    const Setup iconItem = [&](IWSMenuItem& item) { item.InitIconItem(1, icon, nullptr); };
    const Setup link = [](IWSMenuItem& item) { item.InitCommand(1, L"Text")->SetLink(L"More", 2); };
    const Setup badge = [](IWSMenuItem& item) { item.InitCommand(1, L"Long text")->SetNewFlag(1); };
    const struct {
        const char* name;
        Setup setup;
        bool disabled;
        int answer;
    } cases[] = {
        {"command", command, false, 1},
        {"disabled command", command, true, -1},
        {"unselectable", unselectable, false, -1},
        {"sub-menu", subMenu, false, -1},
        {"icon", iconItem, false, 1},
        {"disabled icon", iconItem, true, -1},
        {"link", link, false, 2},
        {"disabled link", link, true, -1},
        {"badge", badge, false, 1},
        {"selectable sub-menu", selectableSubMenu, false, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        menu = g_menuLib->NewMenuDesc();
        each.setup(*menu->NewItem());
        // Set after the setup, because an initialiser resets the disabled state.
        menu->GetItem(0)->SetDisabled(each.disabled);
        const int chosen = Show([&] {
            // The last child is the link or the icon button where there is one. A link therefore
            // answers its own id, 2, and not the item's 1.
            mouse.Click(At(EndOf(Row(0, 0))));
            // A click that chooses nothing leaves the menu open. The -1 of those cases comes from
            // the menu being closed after the story.
            EXPECT_EQ(g_menuLib->IsMenuOpen(), each.answer == -1);
        });
        EXPECT_EQ(chosen, each.answer);
    }
}

TEST_F(MenuTest, AParentsItemsStillWorkWhileASubLevelIsActive) {
    FillThreeLevels();
    menu->FindItem(1)->SetLink(L"More", 9);
    menu->FindItem(4)->SetColors(0, kRed, kGreen, kBlue);
    // Takes a function because the rows exist only while the menu is shown, so the point must be
    // worked out inside the story.
    const auto clickInRoot = [&](const std::function<POINT()>& point) {
        return Show([&] {
            Linger(0, 1);
            // Sets up the case that matters: the click goes to the root while another level is the
            // active window, and must still count as a click in the menu.
            ASSERT_EQ(GetActiveWindow(), Level(1));
            mouse.Click(point());
            EXPECT_FALSE(g_menuLib->IsMenuOpen());
        });
    };

    EXPECT_EQ(clickInRoot([] { return At(Row(0, 0)->GetChild(0)); }), 1);
    EXPECT_EQ(clickInRoot([] { return At(Row(0, 2)); }), 4) << "a row drawn in colours";
    EXPECT_EQ(clickInRoot([] { return At(EndOf(Row(0, 0))); }), 9) << "a link";
    // Two pixels below the top edge lies above the first row. A click there chooses nothing, yet
    // it ends the menu while a sub-level is active.
    EXPECT_EQ(clickInRoot([] { return POINT{kAnchor.left + 20, kAnchor.top + 2}; }), -1) << "the margin";
}

TEST_F(MenuTest, TheLinkInAnInfoTipAnswersEvenOnADisabledItem) {
    const CImObT<IWSMenuItem> item = menu->NewItem()->InitCommand(1, L"Text");
    item->SetInfoTip(L"Why not", 200, 50, L"More", 8);
    item->SetDisabled(1);
    const int chosen = Show([&] {
        mouse.MoveTo(At(item->GetInfoBtnCtrl()));
        HWND tip = item->GetInfoBtnCtrl()->QueryInfoBtn()->GetTipWnd();
        ASSERT_TRUE(tip);
        // Activating the tip takes the activation away from the menu, which must not count as
        // leaving it. The tip's link then answers although the item is disabled.
        SetActiveWindow(tip);
        mouse.Click(At(EndOf(RootOf(tip))));
    });
    EXPECT_EQ(chosen, 8);
}

TEST_F(MenuTest, AnItemShowsItsCursorAndToolTipWithoutEndingTheMenu) {
    const CImObT<IWSMenuItem> item = menu->NewItem()->InitCommand(1, L"Text");
    item->SetToolTip(L"What it does", 200, 0);
    item->SetHandCursor();
    const int chosen = Show([&] {
        mouse.MoveTo(At(Row(0, 0)));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
        // Long enough for the tool tip to appear. Its window must not cancel the menu, as the
        // click afterwards still chooses the item.
        Wait(1000);
        EXPECT_TRUE(IsWindowVisible(CImObT<CPellow>(g_wndLib->GetWndMgr()->GetWnd("CWSToolTip"))->GetHwnd()));
        mouse.Click(At(Row(0, 0)));
    });
    EXPECT_EQ(chosen, 1);
}

TEST_F(MenuTest, EverythingThatCancels) {
    FillThreeLevels();
    SkinWindow other(WLRect::FromSize(600, 100, 100, 100));
    const std::pair<const char*, Story> cases[] = {
        {"the service", [] { g_menuLib->CloseMenu(); }},
        {"a press on the owner", [&] { mouse.Click({110, 110}); }},
        {"a press on another window", [&] { mouse.Click({650, 150}); }},
        {"a show without items", [&] { g_menuLib->TrackPopupMenu(nullptr, g_menuLib->NewMenuDesc(), 0, 0, 0); }},
        {"a move of the owner", [&] { MoveWindow(window.Handle(), 90, 90, 400, 300, TRUE); }},
        {"the end of the owner", [&] { window.Close(); }},
    };
    // The case that closes the owner has to stay last, as there is no window left to show another
    // menu from.
    for (const auto& [name, cancel] : cases) {
        SCOPED_TRACE(name);
        const int chosen = Show([&] {
            Linger(0, 1);
            // Kept as handles, since Level could no longer find the windows after the
            // cancellation.
            const HWND levels[] = {Level(0), Level(1)};
            cancel();
            EXPECT_FALSE(IsWindow(levels[0]) || IsWindow(levels[1]));
            EXPECT_FALSE(g_menuLib->IsMenuOpen() || g_menuLib->GetMenuWnd());
        });
        EXPECT_EQ(chosen, -1);
    }
}

TEST_F(MenuTest, ANestedShowEndsTheOuterOne) {
    FillThreeLevels();
    int inner = 0;
    // The inner show runs inside the outer one's loop. It answers its own command, while the outer
    // one must report -1 and not the inner choice.
    const int outer = Show([&] { inner = Show([&] { keys.Tap('Q'); }); });
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(outer, -1);
}

TEST_F(MenuTest, QuitEndsTheMenuAndReachesTheHost) {
    FillThreeLevels();
    const int chosen = Show([] {
        PostQuitMessage(7);
        // Leaves the quit message as the only thing that can end the menu.
        LeaveOpen();
    });
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(TakeQuit(), 7);
}

TEST_F(MenuTest, TheHostMayEndTheMenuFromInsideIt) {
    FillThreeLevels();
    const CImObT<SubLevelWatcher> watcher = New<SubLevelWatcher>();
    params->SetAt(WSMENU_PARAM_DRAW_CALLBACK, watcher);
    watcher->action = [&] {
        // Drops the test's reference during the show, so the show has to keep the description
        // alive by itself. The first call comes before level 1 exists and does only this. The
        // second comes as level 2 is about to open, and closes the owner as well.
        menu.Clear();
        if (Level(1))
            window.Close();
    };
    EXPECT_EQ(Show([&] {
                  Linger(0, 1);
                  Linger(1, 1);
                  EXPECT_FALSE(g_menuLib->IsMenuOpen());
              }),
              -1);
}

TEST_F(MenuTest, AChoiceStandsWhenTheOwnerClosesTheMenuOnActivation) {
    FillThreeLevels();
    const int chosen = Show([&] {
        // Installed only when the menu is already open, so the messages of its opening do not set
        // it off. The owner is activated as the choice ends the menu, and the late CloseMenu must
        // not turn the answer 4 into -1.
        listener.On("OnSkinPreProcessMessage", [](const Notification& message) {
            if (message.numbers[0] == WM_ACTIVATE)
                g_menuLib->CloseMenu();
        });
        keys.Tap('Q');
    });
    EXPECT_EQ(chosen, 4);
}

TEST_F(MenuTest, SizeFollowsItemsAndSettings) {
    const PictureFile picture(12, 12, kRed);
    const CImObT<IWSMenuItem> item = menu->NewItem()->InitCommand(1, L"Widest item");
    menu->NewItem()->InitCommand(2, L"Short");
    menu->NewItem()->InitCommand(3, L"Hidden, and much wider than the rest")->SetHidden(1);
    // Two visible rows and the margins make up the 56. The hidden item is the widest and must add
    // neither width nor height.
    WLSize size(TextWidth(L"Widest item") + 40, 56);
    EXPECT_EQ(ShownRect().Size(), size);

    const struct {
        const char* name;
        std::function<void()> change;
        WLSize growth;
    } steps[] = {
        {"separator", [&] { menu->NewItem()->InitSeparator(); }, {0, 6}},
        {"icon column", [&] { menu->SetIconColumn(1); }, {30, 0}},
        {"arrow", [&] { item->InitSubMenu(L"Widest item"); }, {10, 0}},
        {"info button for the arrow", [&] { item->SetInfoTip(L"Why", 200, 50, L"", 0); }, {25, 0}},
        {"link for the info button", [&] { item->SetLink(L"More", 0); }, {TextWidth(L"More") - 15, 0}},
        {"right image", [&] { item->SetRightImage(picture); }, {12, 0}},
        {"gap", [&] { params->SetAt(WSMENU_PARAM_ITEM_GAP, 3); }, {0, 3}},
        {"height", [&] { params->SetAt(WSMENU_PARAM_ITEM_HEIGHT, 30); }, {0, 14}},
        {"text inset", [&] { params->SetAt(WSMENU_PARAM_TEXT_LEFT, 4); }, {4, 0}},
        {"drawer's margins",
         [&] {
             drawer = g_skinRes->NewDrawBackImageEx();
             CImObT<IWSkinDrawBackImageEx>(drawer)->SetMargins(50, 6, 7, 9);
         },
         {1, 6}},
        {"right inset, twice", [&] { params->SetAt(WSMENU_PARAM_RIGHT_INSET, 30); }, {10 + 24, 0}},
    };
    // The steps add up, each building on the menu the previous ones left. The info button takes 35
    // where the arrow took 10, so it adds 25. The link needs its text plus 20 in place of those
    // 35, hence minus 15. A height of 30 adds 7 to each of the two command rows, which were 23
    // before.
    for (const auto& step : steps) {
        step.change();
        size = {size.cx + step.growth.cx, size.cy + step.growth.cy};
        EXPECT_EQ(ShownRect().Size(), size) << step.name;
    }
}

TEST_F(MenuTest, PlacementAgainstTheAnchor) {
    menu->NewItem()->InitCommand(1, L"Item");
    // Measured once at the default anchor, as the size does not depend on the placement.
    const auto [width, height] = SIZE(ShownRect().Size());
    const WLRect work = WorkArea();
    const WLRect middle = {300, 300, 320, 310};
    const WLRect first = WLRect::FromSize(work.left, work.top, 20, 10);
    const WLRect last = WLRect::FromSize(work.right - 20, work.bottom - 10, 20, 10);
    constexpr unsigned kBack = WSMENU_OPEN_LEFT | WSMENU_OPEN_UP;
    constexpr unsigned kAlign = WSMENU_ALIGN_HORIZONTAL | WSMENU_ALIGN_VERTICAL;
    // Without flags a menu starts at the anchor's bottom right corner, here (320, 310). Horizontal
    // alignment moves it to the anchor's left edge, 300. Opening left and up with both alignments
    // puts its bottom right corner on the anchor's. At a corner of the work area flip turns it to
    // the other side, and without flip it stays and runs over the edge.
    const struct {
        WLRect anchor;
        unsigned flags;
        unsigned placement;
        bool flip;
        WLPoint corner;
    } cases[] = {
        {middle, 0, 0, true, {320, 310}},
        {middle, 0, WSMENU_ALIGN_HORIZONTAL, true, {300, 310}},
        {middle, WSMENU_OPEN_UP, 0, true, {320, 300 - height}},
        {middle, kBack, kAlign, true, {320 - width, 310 - height}},
        {last, 0, 0, true, {last.left - width, last.top - height}},
        {last, 0, kAlign, true, {last.right - width, last.bottom - height}},
        {last, 0, kAlign, false, last.TopLeft()},
        {first, kBack, 0, true, {first.right, first.bottom}},
        {first, kBack, kAlign, true, first.TopLeft()},
    };
    for (const auto& each : cases) {
        anchor = each.anchor;
        flags = each.flags;
        placement = each.placement;
        params->SetAt(WSMENU_PARAM_FLIP, each.flip);
        // The pointer difference gives the index of the case as the failure message.
        EXPECT_EQ(ShownRect().TopLeft(), each.corner) << &each - cases;
    }
}

TEST_F(MenuTest, ALevelThatFitsOnNeitherSideStartsAtTheWorkAreasEdge) {
    // Enough rows to make both levels taller than the work area, so neither opening up nor opening
    // down can fit.
    constexpr int kRows = 81;
    const WLRect work = WorkArea();
    const CImObT<IWSMenuDesc> more = menu->NewItem()->InitSubMenu(L"More");
    for (int id = 0; id < kRows; ++id) {
        menu->NewItem()->InitCommand(id, L"Row");
        more->NewItem()->InitCommand(kRows + id, L"Row");
    }
    POINT start = {40, 40};
    ClientToScreen(window.Handle(), &start);

    WhileOpen([&] {
        const WLRect root = RectOf(Level(0));
        EXPECT_GT(root.Height(), work.Height());
        // Only the vertical position gives way: the top moves to the work area's edge, while the
        // left edge stays where the caller asked.
        EXPECT_EQ(root.TopLeft(), WLPoint(start.x, work.top));
        EXPECT_LE(root.right, work.right);

        Linger(0, 0);
        const WLRect sub = RectOf(Level(1));
        EXPECT_EQ(sub.top, work.top);
        EXPECT_EQ(sub.left, root.left + Row(0, 0)->GetRect().right + 2) << "beside its item";
        EXPECT_LE(sub.right, work.right);
    });
    EXPECT_EQ(g_menuLib->TrackPopupMenu(window.Handle(), menu, 0, start.x, start.y), -1);

    // Too wide for either side of the anchor, and fitting below it.
    menu = g_menuLib->NewMenuDesc();
    menu->NewItem()->InitCommand(1, L"Item");
    // The inset counts twice in the width, so a third of the work area makes the menu wider than
    // half of it. From an anchor in the middle, neither side then has room, and the menu starts at
    // the left edge. The top stays at 300, since the height fits.
    params->SetAt(WSMENU_PARAM_RIGHT_INSET, work.Width() / 3);
    const int middle = (work.left + work.right) / 2;
    anchor = {middle, 300, middle, 300};
    const WLRect wide = ShownRect();
    EXPECT_GT(wide.Width(), work.Width() / 2);
    EXPECT_EQ(wide.TopLeft(), WLPoint(work.left, 300));
    EXPECT_LE(wide.right, work.right);
}

TEST_F(MenuTest, MenuWideColoursOverrideAnItemsAndReachSubLevels) {
    FillThreeLevels();
    menu->FindItem(1)->SetColors(0, kRed, kGreen, kBlue);
    Show([&] {
        // The fourth colour fills a row at rest and the third a hovered one.
        EXPECT_EQ(FillOf(Row(0, 0)), kBlue);
        mouse.MoveTo(At(Row(0, 0)));
        EXPECT_EQ(FillOf(Row(0, 0)), kGreen);
    });

    params->SetAt(WSMENU_PARAM_COLOR2, kRed);
    params->SetAt(WSMENU_PARAM_COLOR4, kYellow);
    Show([&] {
        Linger(0, 1);
        EXPECT_EQ(FillOf(Row(0, 0)), kYellow);
        // The row whose sub-level is open takes the second colour. The first row has a colour of
        // its own, blue, which the menu-wide yellow replaces.
        EXPECT_EQ(FillOf(Row(0, 1)), kRed);
        EXPECT_EQ(FillOf(Row(1, 0)), kYellow);
    });
}

TEST_F(MenuTest, AnEditKeepsItsSelectionUnderItsContextMenu) {
    const CWSCtrl edit = Place(g_skinRes->CreateEdit(Skin(), {}, 0), {10, 10, 200, 34});
    mouse.Click(At(edit));
    keys.Type(L"text");
    // Selects the last letter, which Delete in the context menu is to remove.
    keys.Chord({VK_SHIFT, VK_LEFT});
    WhileOpen([&] {
        Wait(1000);
        mouse.Click(At(EndOf(Row(0, 0)->GetParent())));  // Delete
    });
    mouse.Click(At(edit), Mouse::kRight);
    EXPECT_STREQ(edit->QuerySEdit()->GetTextW(0, -1)->GetStr(), L"tex");
    // Typed without another click, so it also proves that the edit has the keyboard back with its
    // caret at the end.
    keys.Type(L"!");
    EXPECT_STREQ(edit->QuerySEdit()->GetTextW(0, -1)->GetStr(), L"tex!");
}

TEST_F(MenuTest, AnEditMayGoWhileItsContextMenuIsOpen) {
    const CWSCtrl edit = Place(g_skinRes->CreateEdit(Skin(), {}, 0), {10, 10, 200, 34});
    edit->QuerySEdit()->InsertTextByCursor(L"text");
    WhileOpen([&] {
        Remove(edit);
        // Discards what was heard up to the removal. The check at the end then covers only what
        // the click on Undo might send for an edit that is gone.
        listener.Forget();
        mouse.Click(At(Row(0, 0)));  // Undo
    });
    mouse.Click(At(edit), Mouse::kRight);
    EXPECT_TRUE(edit.IsNull());
    EXPECT_THAT(Heard("OnEdit"), IsEmpty());
}

TEST_F(MenuTest, AScriptShowsAMenu) {
    FillThreeLevels();
    const CImObT<CPellow> owner = New<CPellow>();
    owner->CreateWnd(nullptr, "script", WS_POPUP);
    const CImObT<IImSet> edges = g_tavlon->NewSet();
    const CImObj arguments = CImObj::ListOf({owner, menu, 0, edges, 0});
    // The set must hold four edges. The rounds pass it with none, one, two and three numbers, and
    // each must be refused with -1 without opening a menu, as no story is queued.
    for (const int edge : {10, 20, 110, 40}) {
        EXPECT_EQ(g_menuLib->OnScriptEvent(2, arguments).GetInt(), -1);
        edges->SetAt(edges->GetCount(), edge);
    }

    WhileOpen([&] {
        // The edges are now 10, 20, 110 and 40, and the menu starts at their bottom right corner.
        EXPECT_EQ(RectOf(Level(0)).TopLeft(), WLPoint(110, 40));
        EXPECT_EQ(g_menuLib->OnScriptEvent(4, owner).GetInt(), 1);
        keys.Tap('O');
    });
    EXPECT_EQ(g_menuLib->OnScriptEvent(2, arguments).GetInt(), 1);

    WhileOpen([&] {
        EXPECT_EQ(RectOf(Level(0)).TopLeft(), WLPoint(30, 50));
        g_menuLib->OnScriptEvent(7, {});
        EXPECT_EQ(g_menuLib->OnScriptEvent(6, {}).GetInt(), 0);
    });
    EXPECT_EQ(g_menuLib->OnScriptEvent(3, CImObj::ListOf({owner, menu, 0, 30, 50})).GetInt(), -1);
}

// The host shows the menu from its procedure; an event of the host's that the menu's loop fires faults, and the guard
// of the host's procedure catches it.
TEST_F(MenuTest, AFaultInsideTheShowEndsItAsCancelled) {
    const DeliberateFaults deliberate;
    FillThreeLevels();
    wnd_lib::WLWndPoster poster;
    HostWindow host;
    params->SetAt(WSMENU_PARAM_FLIP, 1);
    // Runs the show inside the host's procedure, so that the guard there is below the menu's loop
    // on the stack.
    host.react = [&] { g_menuLib->TrackPopupMenuEx(host, menu, flags, &anchor, placement, drawer, {}, params); };

    Census before;
    for (int round = 0; round <= 25; ++round) {
        if (round == 1)
            before = Census::Take();
        WhileOpen([&] {
            // The event is only posted here. The menu's loop runs it later, so the fault has to
            // pass through the show and not through the story.
            poster.PostEvent(New<FaultingEvent>());
            LeaveOpen();
        });
        EXPECT_EQ(host.SendMessageW(WM_USER), 0) << "the guard caught the fault";
        EXPECT_FALSE(g_menuLib->IsMenuOpen());
        EXPECT_FALSE(g_menuLib->IsMenuOwner(host));
        // Searches for the window class directly, because a level that the menu service has lost
        // track of would still be on the screen.
        EXPECT_EQ(::FindWindowW(L"WSMENU", nullptr), nullptr) << "no level is left on the screen";
        Pump();

        // Shown from the fixture's window and not the host's: the fault must leave the service
        // usable for any owner.
        EXPECT_EQ(Show([&] { mouse.Click(At(EndOf(Row(0, 0)))); }), 1) << "the next show answers its command";
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    }
    const Census after = Census::Take();
    EXPECT_EQ(after.objects, before.objects) << "over 25 faults";
    EXPECT_EQ(after.windows, before.windows) << "over 25 faults";
    EXPECT_EQ(after.gdiHandles, before.gdiHandles) << "over 25 faults";
}

}  // namespace
