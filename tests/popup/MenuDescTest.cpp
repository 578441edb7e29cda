/*
 * Checks the menu description, a tree of items and sub-menus, without showing a menu. The tests
 * build trees through the C++ interface and, in the last one, through numbered script calls, then
 * read them back. They cover searching, the ban on cycles, what an initialiser resets, and the
 * ownership of cursors. Rejected operations are recognised by a null result and a line in the
 * captured log.
 */
#include <gmock/gmock.h>

#include "pellow/wndlib.h"
#include "support/LogCapture.h"
#include "wskinlib/IWSMenu.h"

namespace {

class MenuDescTest : public testing::Test {
protected:
    const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
};

// A monochrome plane holds one bit per pixel, so 32 * 32 / 8 = 128 bytes. The same plane serves as
// both masks, since only the handle matters.
HCURSOR NewCursorHandle() {
    const std::vector<BYTE> plane(32 * 32 / 8);
    return CreateCursor(nullptr, 0, 0, 32, 32, plane.data(), plane.data());
}

// Copying fails for a handle that has been destroyed, which makes it a probe. The copy is
// destroyed at once so that the probe leaks nothing.
bool IsAlive(HCURSOR cursor) {
    HICON copy = CopyIcon(cursor);
    DestroyIcon(copy);
    return copy != nullptr;
}

TEST_F(MenuDescTest, CountsAsHiddenUntilAnItemShows) {
    LogCapture log;
    EXPECT_TRUE(menu->IsAllHidden());
    EXPECT_TRUE(menu->GetItem(0).IsNull());
    EXPECT_TRUE(log.Contains("pos == NULL"));

    // Flags take any non-zero value: 2 hides the item here, and a disabled flag set as 2 reads
    // back as 1. A disabled item still counts as shown.
    menu->NewItem()->SetHidden(2);
    EXPECT_TRUE(menu->IsAllHidden());
    menu->NewItem()->SetDisabled(2);
    EXPECT_FALSE(menu->IsAllHidden());
    EXPECT_EQ(menu->GetItem(1)->IsDisabled(), 1);
}

TEST_F(MenuDescTest, FindsTheFirstItemDepthFirst) {
    const CImObT<IWSMenuDesc> second = menu->NewItem()->InitSubMenu(L"outer", nullptr, 1);
    second->NewItem()->InitCommand(1, L"inner");
    second->NewItem()->InitSubMenu(L"third")->NewItem()->InitCommand(2, L"deep");
    menu->NewItem()->InitCommand(2, L"later");

    // Id 1 belongs to the outer item and to one inside its sub-menu, and the outer one is met
    // first. Id 2 is found at the third level before the root's later item.
    EXPECT_STREQ(menu->FindItem(1)->GetText()->GetStr(), L"outer");
    EXPECT_STREQ(menu->FindItem(2)->GetText()->GetStr(), L"deep");
    EXPECT_TRUE(menu->FindItem(3).IsNull());
}

TEST_F(MenuDescTest, NoMenuGoesIntoItsOwnSubMenus) {
    LogCapture log;
    const CImObT<IWSMenuItem> outer = menu->NewItem();
    const CImObT<IWSMenuDesc> second = outer->InitSubMenu(L"second");
    const CImObT<IWSMenuItem> inner = second->NewItem();
    const CImObT<IWSMenuDesc> third = inner->InitSubMenu(L"third");
    third->NewItem()->InitCommand(1, L"deep");

    // Covers a direct cycle and one across two levels, each of which would make a menu contain
    // itself.
    const std::pair<CImObT<IWSMenuDesc>, CImObT<IWSMenuItem>> cases[] = {
        {second, outer}, {third, outer}, {third, inner}};
    for (const auto& [into, item] : cases) {
        const CImObT<IImList> items = into->GetItemList();
        const int count = items->GetCount();
        log.Clear();
        ASSERT_EQ(items->AddTail(item), nullptr);
        ASSERT_EQ(items->AddHead(item), nullptr);
        EXPECT_EQ(items->GetCount(), count);
        EXPECT_TRUE(log.Contains("holds this menu"));
    }
    // Nothing has id 2, so the search has to visit the whole tree. It would not end if one of the
    // insertions had made a cycle.
    EXPECT_TRUE(menu->FindItem(2).IsNull());

    EXPECT_NE(menu->GetItemList()->AddTail(third->GetItem(0)), nullptr) << "an item may stand in two menus";
    EXPECT_EQ(menu->FindItem(1), third->GetItem(0));
}

TEST_F(MenuDescTest, AnInitialiserResetsStateButKeepsDecoration) {
    const CImObT<IWSMenuItem> item = menu->NewItem();
    EXPECT_EQ(item->GetColor3(), kNoColor);
    item->InitSubMenu(L"old", L"old.png", 9);
    item->SetDisabled(1);
    item->SetBold(1);
    item->SetTextColor(RGB(1, 2, 3));
    item->SetHandCursor();
    item->SetColors(1, 2, 3, 4);
    item->SetLink(L"more", 7);
    item->SetToolTip(L"tip", 50, 1);

    // The text passed in is the item's own, so the initialiser must read it before it clears the
    // old state.
    item->InitCommand(5, item->GetText()->GetStr(), L"");

    EXPECT_EQ(item->GetType(), WSMENU_ITEM_COMMAND);
    EXPECT_STREQ(item->GetText()->GetStr(), L"old");
    EXPECT_TRUE(item->IsSelectable() && item->GetSubMenu().IsNull());
    EXPECT_FALSE(item->IsDisabled() || item->IsBold() || item->GetCursor());
    EXPECT_EQ(item->GetTextColor(), kNoColor);
    EXPECT_STREQ(item->GetIcon()->GetStr(), L"old.png");
    EXPECT_STREQ(item->GetLinkText(), L"more");
    EXPECT_EQ(item->GetColor3(), 3U);
    EXPECT_EQ(item->GetToolTipMaxWidth(), 50);
}

TEST_F(MenuDescTest, DestroysAnOwnedCursorOnlyWhenLettingItGo) {
    HCURSOR first = NewCursorHandle();
    HCURSOR second = NewCursorHandle();
    menu->NewItem()->SetCursor(first, 1);
    // Setting the same handle again must not destroy it, although replacing an owned cursor
    // normally does.
    menu->GetItem(0)->SetCursor(first, 1);
    EXPECT_TRUE(IsAlive(first));

    menu->GetItem(0)->SetCursor(second, 1);
    EXPECT_FALSE(IsAlive(first));
    // The test keeps no reference to the item, so emptying the list ends the item and its cursor
    // with it.
    menu->GetItemList()->RemoveAll();
    EXPECT_FALSE(IsAlive(second));
}

TEST_F(MenuDescTest, AScriptBuildsAMenu) {
    const CImObj desc = g_menuLib->OnScriptEvent(1, {});
    const CImObj parent = desc.Call(3);
    EXPECT_STREQ(desc.Call(-100).GetAStr(), "qo.skin.menu.CImMenuDesc");
    EXPECT_STREQ(parent.Call(-100).GetAStr(), "qo.skin.menu.CImMenuItem");

    EXPECT_TRUE(parent.Call(45, CImObj::ListOf({"narrow", L"", 4, 9})).IsNull());
    EXPECT_STREQ(parent.Call(1).GetWStr(), L"narrow");
    EXPECT_EQ(parent.Call(10).GetInt(), 1);

    // The first call takes the item to its sub-menu and the second adds an item there. The search
    // by id 7 from the root must then reach it.
    const CImObj child = parent.Call(3).Call(3);
    child.Call(43, CImObj::ListOf({7, L"text", L"icon", L"one", L"two", 0xFF00FFU}));
    child.Call(24, CImObj::ListOf({L"tip", 90, 5}));
    child.Call(28, CImObj::ListOf({L"info", 200, 30, L"link", 8}));
    child.Call(40, CImObj::ListOf({L"more", 6}));
    child.Call(34, g_wndLib->NewCursor(LoadCursorW(nullptr, IDC_CROSS)));
    EXPECT_EQ(desc.Call(2, 7), child);
    EXPECT_EQ(CImObT<IWSMenuItem>(child)->GetCursor(), LoadCursorW(nullptr, IDC_CROSS));

    const std::pair<unsigned, CImObj> answers[] = {
        {12, 0xFF00FFU}, {14, L"icon"}, {16, L"one"}, {18, L"two"},  {25, L"tip"}, {26, 90},      {27, 1},
        {29, L"info"},   {30, 200},     {31, 30},     {32, L"link"}, {33, 8},      {41, L"more"}, {42, 6},
    };
    for (const auto& [id, answer] : answers)
        EXPECT_TRUE(child.Call(id).IsDataEqual(answer)) << id;

    // Tells a known call that returns nothing from an unknown id.
    int handled = 0;
    child.Call(35, {}, handled);
    EXPECT_EQ(handled, 1);
    child.Call(48, {}, handled);
    EXPECT_EQ(handled, 0);
}

}  // namespace
