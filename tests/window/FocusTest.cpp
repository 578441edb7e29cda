/*
 * Drives the keyboard focus of a skin in a host window by clicks, direct calls and tab moves, then
 * checks where it lands. `Take` hands over the events a spy control has noted and starts its list
 * afresh, so each expectation covers what came since the last one. The tab tests fill the skin's
 * tab list first, since `DoTab` walks the stops in the order they were added.
 */
#include "Spy.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkinRes.h"

namespace {

class SkinFocusTest : public HostedSkinTest {
protected:
    Spy* first = AddSpy(&skin, {10, 10, 50, 50});
    Spy* second = AddSpy(&skin, {60, 10, 100, 50});
};

TEST_F(SkinFocusTest, APressMovesTheFocusAndBothSidesHearOfIt) {
    first->SetAutoAcceptFocus(1);
    second->SetFocusAccept(first);
    // `second` holds the focus beforehand, so the click has to take it away. `Forget` then drops
    // the notifications of this step, but the spy keeps its own "focus".
    skin.SetCtrlFocus(second);
    listener.Forget();
    mouse.Click({70, 20});
    EXPECT_EQ(skin.GetCtrlFocus(), first);
    EXPECT_THAT(first->Take(), ElementsAre("focus"));
    // The first "focus" comes from the setup. "blur" stands before "down": the focus has moved by
    // the time the control hears the press.
    EXPECT_THAT(second->Take(), ElementsAre("focus", "blur", "down", "up"));
    EXPECT_THAT(Heard("OnSkinCtrl"), testing::IsSupersetOf({"OnSkinCtrlKillFocus", "OnSkinCtrlFocusChange"}));
}

TEST_F(SkinFocusTest, APressOnTheBackgroundTakesOnlySomeKindsOfFocus) {
    // Without background acceptance only a weak focus is lost; with it only a strong one is kept.
    const struct {
        int accept, strong, weak;
        bool keeps;
    } cases[] = {{0, 0, 0, true}, {0, 0, 1, false}, {1, 0, 0, false}, {1, 1, 0, true}};
    for (const auto& [accept, strong, weak, keeps] : cases) {
        skin.SetBGAcceptFocus(accept);
        first->SetStrongFocus(strong);
        first->SetWeakFocus(weak);
        skin.SetCtrlFocus(first);
        // This point lies outside both spies, so the press reaches the background.
        mouse.Click({150, 100});
        EXPECT_EQ(skin.GetCtrlFocus() == first, keeps) << accept << strong << weak;
    }
}

TEST_F(SkinFocusTest, TheControlKeepsItsPlaceUnlessAChildWindowTakesTheFocus) {
    skin.SetCtrlFocus(first);
    SetFocus(window.Handle());
    host.SetFocus();
    EXPECT_THAT(first->Take(), ElementsAre("focus", "blur", "focus"));

    const HostWnd child(WS_CHILD | WS_VISIBLE, host, {0, 100, 20, 120});
    child.SetFocus();
    // Unlike the trip to another window above, a child window's focus makes the skin let go of the
    // control, so nothing remains to restore.
    EXPECT_THAT(first->Take(), ElementsAre("blur", "blur"));
    EXPECT_TRUE(skin.GetCtrlFocus().IsNull());
    EXPECT_FALSE(skin.HasFocus());
}

TEST_F(SkinFocusTest, AClaimedFocusIsLostWhenTheClaimEnds) {
    skin.SetCtrlFocus(first);
    listener.Answer("OnSkinHasFocus", 1);
    SetFocus(window.Handle());
    Wait(300);
    EXPECT_THAT(first->Take(), ElementsAre("focus"));
    listener.Answer("OnSkinHasFocus", 0);
    // No focus call follows the changed answer, so the blur has to arrive during this wait.
    Wait(300);
    EXPECT_THAT(first->Take(), ElementsAre("blur"));
}

TEST_F(SkinFocusTest, AListenerMayRemoveTheControlThatLosesTheFocus) {
    skin.SetCtrlFocus(first);
    listener.On("OnSkinCtrlKillFocus", [](const Notification& heard) { Remove(heard.Sender()); });
    skin.SetCtrlFocus(second);
    EXPECT_EQ(listener.Count("OnSkinCtrlKillFocus"), 1);
    EXPECT_EQ(skin.GetCtrlFocus(), second);
}

TEST_F(SkinFocusTest, TabWrapsOnlyForwardAndSkipsNothing) {
    EXPECT_FALSE(skin.DoTab(1, 1));
    const HostWnd child(WS_CHILD | WS_VISIBLE, host, {0, 100, 20, 120});
    skin.GetTabList().AddSkinCtrl(first);
    skin.GetTabList().AddWndCtrl(child);
    skin.GetTabList().AddSkinCtrl(second);
    // A hidden control remains a stop: the '2's in the path depend on it.
    second->SetVisible(0);

    std::string path;
    // Backward from the first stop stays there even with wrap (the second '1'). Forward from the
    // last stays without wrap ("22") and returns to the first with it (the final '1'). `DoTab`
    // answers true even where the focus stays put.
    for (const auto& [forward, wrap] : {std::pair(0, 0), {0, 1}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 1}}) {
        EXPECT_TRUE(skin.DoTab(forward, wrap));
        path += GetFocus() == child ? 'w' : first->HasCtrlFocus() ? '1' : second->HasCtrlFocus() ? '2' : '?';
    }
    EXPECT_EQ(path, "11w22w21");

    skin.GetTabList().RemoveSkinCtrl(first);
    skin.ResetTabFocus();
    EXPECT_EQ(GetFocus(), child.m_hWnd);
    skin.Destroy();
    skin.GetTabList().AddWndCtrl(child);
    EXPECT_EQ(skin.GetTabList().GetSize(), 0);
}

TEST_F(SkinFocusTest, TabPassesOverAStopWhoseControlHasGone) {
    // Which of three stops has gone, which one holds the focus (-1 for none), the move, and where the focus lands.
    const struct {
        int gone, focused, forward, wrap, lands;
    } cases[] = {{1, -1, 1, 1, 0}, {2, -1, 1, 0, 0}, {2, -1, 0, 0, 0}, {1, 0, 1, 0, 2},
                 {1, 2, 0, 0, 0},  {2, 1, 1, 1, 0},  {2, 1, 1, 0, 1},  {0, 1, 0, 1, 1}};
    for (const auto& [gone, focused, forward, wrap, lands] : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << gone << " gone, " << focused << " focused, DoTab(" << forward
                                        << ", " << wrap << ")");
        skin.GetTabList().RemoveAll();
        std::vector<CWSCtrl> stops;
        for (const int left : {10, 60, 110}) {
            stops.emplace_back(AddSpy(&skin, {left, 60, left + 40, 90}));
            skin.GetTabList().AddSkinCtrl(stops.back());
        }
        // Only the control goes; the test leaves its stop on the list. With stop 1 gone and 0
        // focused, a forward move therefore lands on 2.
        Remove(stops[gone]);
        skin.SetCtrlFocus(focused == -1 ? CWSCtrl() : stops[focused]);

        EXPECT_TRUE(skin.DoTab(forward, wrap));
        EXPECT_EQ(skin.GetCtrlFocus(), stops[lands]);
        for (const CWSCtrl& stop : stops)
            Remove(stop);
    }
}

TEST_F(SkinFocusTest, TabPassesOverAWindowStopThatIsNoneOrHasGone) {
    HWND gone = nullptr;
    {
        const HostWnd child(WS_CHILD | WS_VISIBLE, host, {0, 100, 20, 120});
        gone = child;
    }
    for (const HWND stale : {HWND(nullptr), gone}) {
        SCOPED_TRACE(stale ? "gone" : "none");
        skin.GetTabList().RemoveAll();
        skin.GetTabList().AddSkinCtrl(first);
        skin.GetTabList().AddWndCtrl(stale);
        skin.GetTabList().AddSkinCtrl(second);
        EXPECT_TRUE(skin.ResetTabFocus());
        EXPECT_TRUE(first->HasCtrlFocus()) << "with nothing focused, a stop without a window holds no focus";
        skin.DoTab(1, 0);
        EXPECT_TRUE(second->HasCtrlFocus());
    }
}

TEST_F(SkinFocusTest, TypingGoesOnAtTheEndOfAnEditThatIsTabbedInto) {
    const CWSCtrl edit = Place(g_skinRes->CreateEdit(&skin, {}, 0), {10, 60, 150, 84});
    edit->QuerySEdit()->SetTextW(L"Hello");
    // Typing over this selection would give "!llo", so "Hello!" shows that tabbing in moved the
    // caret to the end.
    edit->QuerySEdit()->SetSel(0, 2);
    skin.GetTabList().AddSkinCtrl(edit);
    SetFocus(window.Handle());

    skin.DoTab(1, 1);
    keys.Type(L"!");
    EXPECT_EQ(edit->QuerySEdit()->GetTextW(0, -1)->View(), L"Hello!");
}

TEST_F(SkinFocusTest, ARadioSetIsOneStop) {
    auto set = std::make_unique<CWSkinRadioSet>();
    set->SetSize(2);
    for (const int index : {0, 1})
        set->SetAt(index, g_skinRes->CreateRadio(&skin, {}, 0, nullptr));
    skin.GetTabList().AddRadioSet(set.get());
    skin.GetTabList().AddSkinCtrl(first);

    skin.DoTab(1, 1);
    EXPECT_TRUE(set->GetAt(0)->HasCtrlFocus());
    // Checking the other radio leaves the focus alone, and the next tab leaves the set. Only on
    // coming back does the focus land on the checked radio.
    set->SetSel(1);
    skin.DoTab(1, 1);
    EXPECT_TRUE(first->HasCtrlFocus());
    skin.DoTab(1, 1);
    EXPECT_TRUE(set->GetAt(1)->HasCtrlFocus());

    Remove(set->GetAt(0));
    set->SetSel(-1);
    skin.DoTab(1, 1);
    skin.DoTab(1, 1);
    EXPECT_TRUE(set->GetAt(1)->HasCtrlFocus()) << "with nothing checked, on the first radio that is left";

    Remove(set->GetAt(1));
    // The set is destroyed without being taken off the tab list, so the next move meets a stop
    // whose set no longer exists.
    set.reset();
    EXPECT_TRUE(skin.DoTab(1, 1));
    EXPECT_TRUE(first->HasCtrlFocus()) << "past the set that has gone";
}

}  // namespace
