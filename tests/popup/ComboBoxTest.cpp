/*
 * Drives a combo box and its drop-down list with simulated mouse and keyboard input and checks the
 * list's place, the text, the selection and the notifications. Opening the list runs a loop inside
 * the click that opens it, so a test first queues a story with WhileOpen, and the story runs while
 * that click is still on the stack. The outcome is checked after the click has returned. The
 * fixture's window, listener, mouse and combo box are shared by the helpers, while some tests add
 * a second box that they may destroy. The last test uses a host window of its own.
 */
#include "ModalTest.h"
#include "pellow/pellow.h"
#include "support/CrashReport.h"
#include "wskinlib/IWSComboBoxEx.h"
#include "wskinlib/IWSCtrlList.h"
#include "wskinlib/IWSkinRText.h"
#include "wskinlib/WSComboBoxItem.h"

using wnd_lib::WLRect;
using wnd_lib::WLSize;

namespace {

class WideRow : public CWSComboBoxItemBase {
    IM_CLASS(WideRow, CWSComboBoxItemBase, "TEST")

    int GetWidth() override { return 200; }
};

/// Supplies every row but the first.
struct RowSupplier : Listener {
    // An empty object means that no row is supplied for that index. Row 0 is thus missing from the
    // list, and line n of the list stands for item n + 1.
    CImObj OnComboBoxCreateItem(CWSCtrl, int index, CImObj parent) override {
        return index == 0 ? CImObj() : New<WideRow>(parent);
    }
};

class ComboBoxTest : public ModalTest {
protected:
    // Shared by the fixture's own box and by tests that need a second one. Tests put that one at x
    // 160 to 280, clear of the first, which ends at 140.
    CWSCtrl AddCombo(const WLRect& rect, std::initializer_list<const wchar_t*> items) {
        const CWSCtrl ctrl = Place(g_skinRes->CreateComboBox(Skin(), {}), rect);
        for (const wchar_t* item : items)
            ctrl->QueryComboBoxEx()->AddString(item);
        return ctrl;
    }

    IWSComboBoxEx* Box() const { return combo->QueryComboBoxEx(); }
    std::wstring Text() const { return Box()->GetTextString()->GetStr(); }

    // The story has to be queued before the click, because the click does not return until the
    // list has closed. A story need not close the list itself: DroppedRect only measures and still
    // gets control back.
    void Drop(const CWSCtrl& ctrl, Story story) {
        WhileOpen(std::move(story));
        mouse.Click(At(ctrl));
    }
    void Drop(Story story) { Drop(combo, std::move(story)); }

    // The story writes to a local by reference, which works because it has run by the time Drop
    // returns.
    WLRect DroppedRect() {
        WLRect rect;
        Drop([&] { rect = RectOf(ListWnd()); });
        return rect;
    }

    // Answers null unless exactly one list exists. A test that replaces one list by another
    // therefore also proves, by using this, that the first list object is gone.
    static HWND ListWnd() {
        const std::vector<CImObj> lists = g_wndLib->GetWndMgr()->GetWndsByPrefix("CWSComboBoxListObj_");
        return lists.size() == 1 ? CImObT<CPellow>(lists[0])->GetHwnd() : nullptr;
    }
    static IWSCtrlList* List() { return RootOf(ListWnd())->GetChild(1)->QueryCtrlList(); }
    // Counts lines of the open list, which differ from the item indices when the listener leaves a
    // row out.
    static CWSCtrl Row(int line) { return List()->FindItemByIndex(line); }

    // Samples the corner pixel of a fresh painting, so tests can tell the open look from the
    // closed one without knowing either colour.
    COLORREF Border() const { return Paint()->Pixel(combo->GetRect().TopLeft()); }

    // Initialised while the fixture is constructed, so the base class must have its window and
    // skin ready before SetUp would run. The reference reads as null once the control is
    // destroyed, which later tests use as proof of removal.
    const CWSCtrl combo = AddCombo({20, 20, 140, 44}, {L"Tea", L"R&D", L"Milk"});
};

TEST_F(ComboBoxTest, APressOnARowPicksIt) {
    const COLORREF closed = Border();
    Drop([&] {
        // The box spans (20, 20) to (140, 44) in a window at (100, 100). The list starts at its
        // bottom left corner, (120, 144), and is as wide as the box. Three rows of 20 and 2 for
        // the border make 62.
        EXPECT_EQ(RectOf(ListWnd()), WLRect::FromSize(120, 144, 120, 62));
        // The list must not take the activation from the window that owns the box.
        EXPECT_EQ(GetActiveWindow(), window.Handle());
        EXPECT_TRUE(Box()->IsPopComboBoxList() && g_ComboBoxListLib->IsComboBoxListOwnerWnd(window.Handle()));
        EXPECT_NE(Border(), closed);
        EXPECT_STREQ(Row(1)->GetChild(0)->QueryRText()->GetTextW()->GetStr(), L"R&D");

        mouse.MoveTo(At(Row(1)));
        EXPECT_EQ(Box()->GetCurMoveSel(), 1);
        EXPECT_NE(FillOf(Row(1)), FillOf(Row(0)));
        mouse.Press(At(Row(1)));
        // Checked between press and release: the press alone chooses the row and ends the list.
        EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
        mouse.Release();
    });

    EXPECT_THAT(listener.All("OnComboBoxRet").at(0).numbers, ElementsAre(1));
    // The order matters to listeners: the hover is reported first, then the answer.
    EXPECT_THAT(Heard("OnComboBox"), ElementsAre("OnComboBoxSelChange", "OnComboBoxRet"));
    EXPECT_EQ(Box()->GetCurSel(), 1);
    // The hovered row has a meaning only while the list is open, so it goes back to -1 afterwards.
    EXPECT_EQ(Box()->GetCurMoveSel(), -1);
    EXPECT_EQ(Text(), L"R&D");
    EXPECT_EQ(Border(), closed);
    EXPECT_EQ(GetActiveWindow(), window.Handle());
}

TEST_F(ComboBoxTest, CancellingBringsTheTextBack) {
    Box()->SetCurSel(2);
    // The second point, (450, 350), lies outside both the box and its list, but the list still
    // sees the press and ends.
    const std::pair<const char*, Story> cases[] = {
        {"a second click", [&] { mouse.Click(At(combo)); }},
        {"a press elsewhere", [&] { mouse.Click({450, 350}); }},
        {"a move of the window", [&] { MoveWindow(window.Handle(), 90, 90, 400, 300, TRUE); }},
    };
    for (const auto& [name, cancel] : cases) {
        SCOPED_TRACE(name);
        Drop([&] {
            // Stands for a host that shows a preview while the user browses. Cancelling has to
            // restore the selected item's text, here item 2, without sending an answer.
            Box()->SetTextString(L"preview");
            cancel();
            EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
        });
        EXPECT_EQ(Text(), L"Milk");
    }
    EXPECT_EQ(listener.Count("OnComboBoxRet"), 0);
}

TEST_F(ComboBoxTest, AnotherListReplacesTheOpenOne) {
    const CImObT<IImIMap> param = g_tavlon->NewIMap();
    param->SetAt(WSCOMBOLIST_MAX_HEIGHT, 80);
    Drop([&] {
        Box()->SetTextString(L"preview");
        // Opens a second list from inside the first one's loop, so two loops are on the stack. The
        // inner story runs when the box's own list has already been cancelled.
        WhileOpen([&] {
            EXPECT_EQ(RectOf(ListWnd()).Size(), WLSize(20, 2));
            EXPECT_FALSE(Box()->IsPopComboBoxList());
            EXPECT_EQ(Text(), L"") << "answered before its own loop returns";
            // A marker for the outer loop's return. If the box handled its cancellation a second
            // time there, the text would go back to the empty one of no selection.
            Box()->SetTextString(L"later");
        });
        EXPECT_EQ(g_ComboBoxListLib->PopComboBoxList(window.Handle(), 0, 0, param, nullptr, 0), -1);
    });
    EXPECT_EQ(Text(), L"later") << "and only once";
    // No story is queued here, so the call must return by itself instead of entering a loop.
    EXPECT_EQ(g_ComboBoxListLib->PopComboBoxList(window.Handle(), 0, 0, 5, nullptr, 0), -1) << "not a map";
}

TEST_F(ComboBoxTest, TheSelectionIsInViewAndFollowsTheMouse) {
    // Makes ten items. They would need 202 pixels, so the list of 80 has to scroll to show item 8.
    for (int i = 0; i < 7; ++i)
        Box()->AddString(L"More");
    Box()->SetCurSel(8);
    Box()->SetListItemDownColor(kRed);
    Box()->SetListItemHoverColor(kGreen);
    Drop([&] {
        EXPECT_EQ(RectOf(ListWnd()).Height(), 80);
        // The selected row is scrolled just into view: its bottom, 79, leaves one pixel for the
        // border of the 80 high list.
        EXPECT_EQ(Row(8)->GetRect().bottom, 79);
        EXPECT_EQ(FillOf(Row(8)), kRed);

        mouse.MoveTo(At(Row(7)));
        EXPECT_EQ(FillOf(Row(7)), kGreen);
        EXPECT_EQ(FillOf(Row(8)), kWhite);
        // Leaving the list keeps the last hovered row highlighted, even after a wait. That is only
        // a highlight, as the box's selection is still 8 at the end.
        mouse.MoveTo({450, 350});
        Wait(500);
        EXPECT_EQ(List()->GetSel(), 7);

        const int offset = List()->GetFV();
        mouse.Wheel(At(Row(7)), 1);
        EXPECT_LT(List()->GetFV(), offset) << "the wheel works although the list has no focus";
    });
    EXPECT_EQ(Box()->GetCurSel(), 8);
}

TEST_F(ComboBoxTest, TheListTurnsUpAndLeftAtTheEdgesOfTheWorkArea) {
    Box()->AddString(L"An item that is wider than the combo box");
    const WLRect work = WorkArea();
    // Puts the window into the bottom right corner of the work area. The box's top, 20 below the
    // window's, is then at work.bottom - 30, and a list that opens upwards must end exactly there.
    MoveWindow(window.Handle(), work.right - 150, work.bottom - 50, 150, 50, TRUE);

    const WLRect rect = DroppedRect();
    EXPECT_GT(rect.Width(), 150);
    EXPECT_EQ(rect.right, work.right);
    EXPECT_EQ(rect.bottom, work.bottom - 30);
}

TEST_F(ComboBoxTest, OwnerDrawnRowsComeFromTheListener) {
    RowSupplier supplier;
    combo->SetSkinEvent(&supplier);
    Box()->SetOwnerDrawItemCount(4);
    // The count of owner-drawn items has no effect until owner drawing is switched on, so the
    // three strings still count.
    EXPECT_EQ(Box()->GetItemCount(), 3);
    Box()->SetItemOwnerDraw(1);
    EXPECT_EQ(Box()->GetItemCount(), 4);
    EXPECT_TRUE(supplier.All("OnComboBoxItemOwnerDraw").at(0).ctrls.at(1)->GetVisible());

    Box()->SetCurSel(2);
    Drop([&] {
        // The rows are 200 wide and the list adds 20. Only three of the four items have a row,
        // hence 3 * 20 + 2 = 62.
        EXPECT_EQ(RectOf(ListWnd()).Size(), WLSize(220, 62));
        EXPECT_EQ(List()->GetSel(), 1);
        mouse.Click(At(Row(2)));
    });
    EXPECT_EQ(Box()->GetCurSel(), 3);
    // The box outlives this function and holds a plain pointer to the local supplier, so it has to
    // be detached before the supplier is destroyed.
    combo->SetSkinEvent(nullptr);
}

TEST_F(ComboBoxTest, DeletingAnItemMovesTheLaterOnesDown) {
    for (int index = 0; index < 3; ++index)
        Box()->SetItemData(index, 10 + index);
    Box()->SetCurSel(2);

    // With three items the last index is 2, so 3 is refused with -1. A deletion that happens
    // answers 1.
    EXPECT_EQ(Box()->DeleteString(3), -1);
    EXPECT_EQ(Box()->DeleteString(0), 1);
    EXPECT_EQ(Box()->GetCurSel(), 1);
    EXPECT_EQ(Text(), L"Milk");
    // A negative start is accepted and finds the item. The next search fails because of the
    // lower-case m: the comparison respects case.
    EXPECT_EQ(Box()->FindString(-5, L"Milk"), 1);
    EXPECT_EQ(Box()->FindString(0, L"milk"), -1);
    EXPECT_EQ(Box()->GetItemData(1).GetInt(), 12);
    EXPECT_EQ(Box()->AddString(L"New"), 2);
    // Index 2 once carried 12, which moved to index 1 with its item. A new item must not inherit
    // what its index held before.
    EXPECT_TRUE(Box()->GetItemData(2).IsNull());

    Box()->DeleteString(1);
    EXPECT_EQ(Box()->GetCurSel(), -1);
    EXPECT_EQ(Text(), L"");

    Box()->SetCurSel(1);
    // Only R&D and New are left, so 2 is out of range and leaves the text alone. Clearing the
    // items keeps it too, unlike deleting the selected item.
    Box()->SetCurSel(2);
    Box()->ClearAllString();
    EXPECT_EQ(Text(), L"New");
    EXPECT_STREQ(Box()->GetLBTextW(0), L"");
}

TEST_F(ComboBoxTest, ChangingTheItemsCancelsTheOpenList) {
    using Change = std::function<void(IWSComboBoxEx*)>;
    // The last four fields are what is expected after the change and a click on the fourth row. A
    // chosen of -1 means that no OnComboBoxRet was heard.
    struct Case {
        const char* name;
        Change change;
        int chosen;
        int selection;
        const wchar_t* text;
        int count;
    };
    const auto clearAndAdd = [](IWSComboBoxEx* box) {
        box->ClearAllString();
        box->AddString(L"Water");
    };
    const Case cases[] = {
        {"clearing and adding", clearAndAdd, -1, -1, L"Tea", 1},
        {"clearing, adding and selecting",
         [&](IWSComboBoxEx* box) {
             clearAndAdd(box);
             box->SetCurSel(0);
         },
         -1, 0, L"Water", 1},
        {"deleting the selected item", [](IWSComboBoxEx* box) { box->DeleteString(0); }, -1, -1, L"", 4},
        {"deleting another item", [](IWSComboBoxEx* box) { box->DeleteString(4); }, -1, 0, L"Tea", 4},
        {"adding", [](IWSComboBoxEx* box) { box->AddString(L"Water"); }, -1, 0, L"Tea", 6},
        {"making owner-drawn items",
         [](IWSComboBoxEx* box) {
             box->SetOwnerDrawItemCount(2);
             box->SetItemOwnerDraw(1);
         },
         -1, -1, L"Tea", 2},
        {"the listener, as the mouse moves",
         [&](IWSComboBoxEx* box) {
             // This change only installs a handler. The items change later, when the mouse moves
             // over the fourth row and the box reports the hover from inside its list.
             listener.On("OnComboBoxSelChange", [box, clearAndAdd](const Notification&) { clearAndAdd(box); });
         },
         -1, -1, L"Tea", 1},
        {"setting item data", [](IWSComboBoxEx* box) { box->SetItemData(3, 7); }, 3, 3, L"Juice", 5},
        {"deleting no item", [](IWSComboBoxEx* box) { box->DeleteString(5); }, 3, 3, L"Juice", 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const CWSCtrl other = AddCombo({160, 20, 280, 44}, {L"Tea", L"R&D", L"Milk", L"Juice", L"Soda"});
        IWSComboBoxEx* box = other->QueryComboBoxEx();
        box->SetCurSel(0);
        // Drops the handler of the listener case as well. It holds the box of its own round, which
        // has been removed by the time the next case starts.
        listener.Reset();
        Drop(other, [&] {
            // Taken before the change, since the row may be gone afterwards. The same point is
            // then clicked whether or not a list is still there.
            const POINT fourth = At(Row(3));
            each.change(box);
            mouse.MoveTo(fourth);
            mouse.Click(fourth);
            EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
        });
        const std::vector<Notification> chosen = listener.All("OnComboBoxRet");
        EXPECT_EQ(chosen.empty() ? -1 : chosen.at(0).numbers.at(0), each.chosen);
        EXPECT_EQ(box->GetCurSel(), each.selection);
        EXPECT_EQ(std::wstring(box->GetTextString()->GetStr()), each.text);
        EXPECT_EQ(box->GetItemCount(), each.count);
        Remove(other);
    }
}

TEST_F(ComboBoxTest, ADeletionLooksAtTheItemsThatTheCancelledListLeaves) {
    Box()->SetItemOwnerDraw(1);
    const CWSCtrl face = listener.All("OnComboBoxItemOwnerDraw").at(0).ctrls.at(1);
    // The handler below is installed after this call, so hiding the control here cannot set it
    // off.
    Add({0, 0, 10, 10}, face)->SetVisible(0);
    listener.On("OnSkinCtrlVisibleChange", [&](const Notification&) {
        Box()->ClearAllString();
        Box()->AddString(L"Water");
    });
    // Starts at a value that DeleteString is not expected to give, so -1 also shows that the story
    // ran.
    int answer = 0;
    // Deleting first cancels the open list, and that cancellation sets off the handler, which
    // leaves one item. The index must be checked after this: 2 was valid among three items but is
    // not in a list of one.
    Drop([&] { answer = Box()->DeleteString(2); });
    EXPECT_EQ(answer, -1) << "no item was deleted";
    EXPECT_EQ(Box()->GetItemCount(), 1);
}

TEST_F(ComboBoxTest, TheComboBoxMayGoWhileItsListIsOpen) {
    const std::pair<const char*, std::function<void(const CWSCtrl&)>> cases[] = {
        {"the host", [](const CWSCtrl& doomed) { Remove(doomed); }},
        {"a script of its parent", [](const CWSCtrl& doomed) { doomed->GetParent().Call(11, doomed); }},
        {"a listener, as a change of the items ends the list",
         [&](const CWSCtrl& doomed) {
             // The first OnComboBoxItemOwnerDraw heard belongs to this box only because no earlier
             // case makes owner-drawn items. The handler installed here also stays, so a case
             // added after this one needs a listener.Reset().
             doomed->QueryComboBoxEx()->SetItemOwnerDraw(1);
             const CWSCtrl face = listener.All("OnComboBoxItemOwnerDraw").at(0).ctrls.at(1);
             Add({0, 0, 10, 10}, face)->SetVisible(0);
             listener.On("OnSkinCtrlVisibleChange", [doomed](const Notification&) { Remove(doomed); });
             // The box is removed from inside its own ClearAllString, so that method must not
             // touch the box after ending the list.
             doomed->QueryComboBoxEx()->ClearAllString();
         }},
    };
    for (const auto& [name, remove] : cases) {
        SCOPED_TRACE(name);
        const CWSCtrl doomed = AddCombo({160, 20, 280, 44}, {L"One", L"Two"});
        Drop(doomed, [&] {
            const POINT second = At(Row(1));
            remove(doomed);
            EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
            mouse.MoveTo(second);
            mouse.Click(second);
        });
        EXPECT_TRUE(doomed.IsNull());
    }
    EXPECT_EQ(listener.Count("OnComboBoxSelChange") + listener.Count("OnComboBoxRet"), 0);
}

TEST_F(ComboBoxTest, AnEditableOneTakesTypingAndADisabledOneNothing) {
    Box()->SetDropList(0);
    mouse.Click(At(combo));
    keys.Type(L"Juice");
    EXPECT_EQ(Text(), L"Juice");

    Box()->SetDropList(1);
    Box()->SetStyle(IWSComboBoxEx::STYLE_DARK);
    combo->SetEnable(0);
    // No story is queued: a disabled box must not open its list, or this click would stay in the
    // list's loop.
    mouse.Click(At(combo));
    EXPECT_EQ(Paint()->Pixel(110, 32), RGB(234, 237, 240));
}

TEST_F(ComboBoxTest, EscClosesTheOpenListAndLeavesTheWindowWithWhatWasTyped) {
    Box()->SetDropList(0);
    mouse.Click(At(combo));
    keys.Type(L"Juice");
    const WLRect rect = combo->GetRect();
    // In an editable box a click in the middle goes to the text, so Drop cannot be used. The arrow
    // is reached 8 pixels from the right edge.
    POINT arrow = {rect.right - 8, CentreOf(combo).y};
    Skin()->GetWnd().ClientToScreen(&arrow);

    WhileOpen([&] {
        keys.Tap(VK_ESCAPE);
        EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
    });
    mouse.Click(arrow);
    // Delivers what is still queued, so an Esc that had leaked through to the window would take
    // effect before the checks.
    Pump();
    ASSERT_TRUE(IsWindow(window.Handle()));
    EXPECT_EQ(Text(), L"Juice");
    EXPECT_EQ(listener.Count("OnComboBoxRet"), 0);
}

TEST_F(ComboBoxTest, AddingOrDeletingItemsKeepsWhatTheUserTyped) {
    const CWSCtrl editable = AddCombo({160, 20, 280, 44}, {L"zero", L"one", L"two", L"three"});
    IWSComboBoxEx* box = editable->QueryComboBoxEx();
    box->SetDropList(0);
    box->SetCurSel(1);
    mouse.Click(At(editable));
    keys.Chord({VK_CONTROL, 'A'});
    keys.Type(L"ab");
    const auto shown = [box] { return std::wstring(box->GetTextString()->GetStr()); };
    ASSERT_EQ(shown(), L"ab");

    // The changes build on each other: after the first, the items are one, two and three, so index
    // 2 in the second is "three". The selection moves from 1 to 0 with "one".
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleting an item before the selection", [box] { box->DeleteString(0); }},
        {"deleting one after it", [box] { box->DeleteString(2); }},
        {"adding one", [box] { box->AddString(L"four"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(shown(), L"ab") << name;
    }
    EXPECT_EQ(box->GetCurSel(), 0) << "the selection follows its item";
    EXPECT_STREQ(box->GetLBTextW(box->GetCurSel()), L"one");
    Remove(editable);
}

TEST_F(ComboBoxTest, QuitEndsTheListAndReachesTheHost) {
    WhileOpen([] {
        PostQuitMessage(7);
        // Keeps the helper from closing the list, so that only the quit message can end it. The
        // loop must then pass the code 7 on to the host.
        LeaveOpen();
    });
    EXPECT_EQ(g_ComboBoxListLib->PopComboBoxList(window.Handle(), 0, 0, g_tavlon->NewIMap(), nullptr, 0), -1);
    EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
    EXPECT_EQ(TakeQuit(), 7);
}

TEST_F(ComboBoxTest, AnyNotificationMayRemoveTheComboBox) {
    for (const std::string name : {"OnComboBoxSelChange", "OnComboBoxRet", "OnComboBoxCreateItem"}) {
        SCOPED_TRACE(name);
        const CWSCtrl doomed = AddCombo({160, 20, 280, 44}, {L"One", L"Two"});
        listener.Reset();
        listener.On(name, [](const Notification& heard) { Remove(heard.Sender()); });
        // Only owner-drawn items ask for a row. The box goes while its rows are being made, so a
        // plain click is used, without a story that would wait for a list.
        if (name == "OnComboBoxCreateItem") {
            doomed->QueryComboBoxEx()->SetItemOwnerDraw(1);
            mouse.Click(At(doomed));
        } else {
            Drop(doomed, [&] {
                mouse.Click(At(Row(1)));
                EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
            });
        }
        EXPECT_TRUE(doomed.IsNull());
    }
}

TEST_F(ComboBoxTest, TheWindowMayGoWhileTheListIsOpen) {
    listener.On("OnComboBoxSelChange", [&](const Notification&) { window.Close(); });
    Drop([&] {
        mouse.MoveTo(At(Row(0)));
        EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
    });
    EXPECT_TRUE(combo.IsNull());
}

// The host opens the list from its procedure; the listener of a hover, which the list's loop dispatches, faults, and
// the guard of the host's procedure catches it.
TEST_F(ComboBoxTest, AFaultInsideTheOpenListClosesIt) {
    const DeliberateFaults deliberate;
    struct Watcher : CWSkinEvent {
        void OnComboBoxSelChange(CWSCtrl, int) override {
            // Faults only in the list that the host opens, so that the second list of each round
            // can report its hover and answer.
            if (armed)
                Fault();
        }
        void OnComboBoxRet(CWSCtrl, int result) override { answers.push_back(result); }
        bool armed = false;
        std::vector<int> answers;
    } watcher;
    HostWindow host;
    const CWSCtrl box = g_skinRes->CreateComboBox(&host.skin, {});
    box->SetFromLTWH(20, 20, 120, 24, 1);
    box->SetSkinEvent(&watcher);
    for (const wchar_t* item : {L"Tea", L"R&D", L"Milk"})
        box->QueryComboBoxEx()->AddString(item);
    // Runs the click inside the host's window procedure when WM_USER arrives, which puts the guard
    // of that procedure below the list's loop on the stack.
    host.react = [&] { mouse.Click(At(box)); };
    const COLORREF closed = PaintWindowOf(box)->Pixel(box->GetRect().TopLeft());

    Census before;
    for (int round = 0; round <= 25; ++round) {
        // Round 0 is a warm-up for things that are created once and kept. Counting starts at round
        // 1, so the totals cover 25 faults.
        if (round == 1)
            before = Census::Take();
        WhileOpen([&] {
            watcher.armed = true;
            const POINT row = At(Row(1));
            ::SetCursorPos(row.x, row.y);  // the list's loop delivers the move
            // The fault has to end the list, so the helper must not do it.
            LeaveOpen();
        });
        EXPECT_EQ(host.SendMessageW(WM_USER), 0) << "the guard caught the fault";
        watcher.armed = false;
        EXPECT_FALSE(g_ComboBoxListLib->IsComboBoxListOpen());
        EXPECT_FALSE(box->QueryComboBoxEx()->IsPopComboBoxList());
        EXPECT_EQ(PaintWindowOf(box)->Pixel(box->GetRect().TopLeft()), closed) << "the box looks closed";
        mouse.MoveTo({450, 350});

        Drop(box, [&] { mouse.Click(At(Row(2))); });
        // Exactly one answer also proves that the list that faulted sent none.
        EXPECT_THAT(watcher.answers, ElementsAre(2)) << "the next list answers its row";
        watcher.answers.clear();
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    }
    const Census after = Census::Take();
    EXPECT_EQ(after.objects, before.objects) << "over 25 faults";
    EXPECT_EQ(after.windows, before.windows) << "over 25 faults";
    EXPECT_EQ(after.gdiHandles, before.gdiHandles) << "over 25 faults";
    host.skin.GetRootCtrl()->RemoveChild(box);
}

}  // namespace
