/*
 * Checks how controls live in their tree: how handles and counted values see them, how children
 * are added, moved, copied, found and removed, and what null controls hand out. A handle follows
 * its control without keeping it alive, while a CImObj value does keep a counted one. Many tests
 * remove controls, or close whole windows, from inside a hook or notification, because the code
 * that raised the callback still has work to do when it returns. The order strings come from
 * Order, which joins the names of a parent's children and shows a dead entry as a dash.
 */
#include <cstring>

#include "control/Probe.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WLScrollBar.h"
#include "wskinlib/WSListCtrl.h"
#include "wskinlib/WSProgressCtrl.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSkinBtnOther.h"
#include "wskinlib/WSkinPos.h"

using namespace wnd_lib;

namespace {

using CtrlTreeTest = ControlTest;

/// The place of a virtual operation in its table, as the compiler lays a pointer to it out.
template <class Result, class Interface>
std::ptrdiff_t SlotOf(Result (Interface::*operation)()) {
    // The queries may be declared in different bases, so the pointer is first converted to
    // IWSkinCtrl. The slot is then counted in that class's table.
    Result (IWSkinCtrl::* const inCtrl)() = operation;
    struct {
        std::ptrdiff_t offsetPlusOne;
        std::ptrdiff_t adjustment;
    } raw{};
    // Stops the build where a member pointer does not have the size of the two words assumed
    // above.
    static_assert(sizeof raw == sizeof inCtrl);
    std::memcpy(&raw, &inCtrl, sizeof raw);
    // The first word is the byte offset in the table plus one. With 8-byte pointers a stored 25
    // means offset 24, and 24 / 8 is slot 3.
    return (raw.offsetPlusOne - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// Dereferencing an empty typed value yields the null object of X and not a null pointer. The
// temporary ends with the statement, yet callers go on using the address, so the object must not
// belong to the temporary.
template <class X>
IWSkinCtrl* FreshNull() {
    return &*CImObT<X>();
}

TEST_F(CtrlTreeTest, HandlesTurnNullTogetherAndYieldTheNullControl) {
    const CWSCtrl ctrl = AddProbe("a", {0, 0, 50, 50});
    // A second handle, made by way of the control's value, must turn null together with the first
    // when the control is removed.
    const CWSCtrl viaValue = ctrl.GetCtrlObj();
    EXPECT_TRUE(viaValue == ctrl);
    EXPECT_TRUE(CWSCtrl(CImObj(L"text")).IsNull());

    Remove(ctrl);
    EXPECT_TRUE(viaValue.IsNull());
    EXPECT_TRUE(ctrl == CWSCtrl());
    // The conversion to a raw pointer gives nullptr, whereas the arrow operator on the same handle
    // reaches a null control with a 1 by 1 rectangle. Callers may therefore use the arrow without
    // a check, but must test a raw pointer.
    EXPECT_EQ(static_cast<IWSkinCtrl*>(ctrl), nullptr);
    EXPECT_EQ(ctrl->GetRect(), WLRect(0, 0, 1, 1));
    EXPECT_EQ(ctrl->QueryBtn(), IWSkinBtn::GetNull()) << "one null object for the whole process";
    EXPECT_NE(ctrl->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
}

TEST_F(CtrlTreeTest, AHandleEqualsTheValueOfItsOwnCountedControl) {
    // No parent is given, yet the control gets a place in the window's tree. The value returned
    // also holds a count on it.
    const CImObj value = InternalNewObj<Counted>(Skin(), {});
    const CWSCtrl ctrl = value;
    const CWSCtrl probe = AddProbe("a", {0, 0, 50, 50});

    EXPECT_TRUE(ctrl == value);
    EXPECT_FALSE(ctrl != value);
    // The comparisons are tried with the handle on either side, since each order may pick a
    // different operator or conversion.
    EXPECT_TRUE(value == ctrl);
    EXPECT_TRUE(probe == probe.GetCtrlObj());
    EXPECT_TRUE(probe != value);
    EXPECT_TRUE(CWSCtrl() == CImObj(L"text")) << "what makes no handle makes a null one";
    EXPECT_EQ(static_cast<int>(ctrl), 1);
    EXPECT_EQ(static_cast<int>(CWSCtrl()), 0);
    // A literal 0 could convert to a number or to a pointer; the comparison has to compile and
    // mean "is null".
    EXPECT_TRUE(CWSCtrl() == 0);
    EXPECT_TRUE(ctrl != 0);
}

// A host is compiled against this order.
TEST_F(CtrlTreeTest, TheKindQueriesComeFirstInTheirOrder) {
    // The position in this list is the expected slot, so QueryBtn must be entry 3. GetRefObj
    // closes the list to catch a query that was added or dropped just before it.
    const std::ptrdiff_t slots[] = {
        SlotOf(&IWSkinCtrl::QueryText),         SlotOf(&IWSkinCtrl::QueryRText),
        SlotOf(&IWSkinCtrl::QueryCursor),       SlotOf(&IWSkinCtrl::QueryBtn),
        SlotOf(&IWSkinCtrl::QueryBtnColor),     SlotOf(&IWSkinCtrl::QueryBtn4State),
        SlotOf(&IWSkinCtrl::QueryScrollBar),    SlotOf(&IWSkinCtrl::QueryStringBtn),
        SlotOf(&IWSkinCtrl::QuerySwitchBtn),    SlotOf(&IWSkinCtrl::QueryInfoBtn),
        SlotOf(&IWSkinCtrl::QueryIconBtn),      SlotOf(&IWSkinCtrl::QueryListLabelBtn),
        SlotOf(&IWSkinCtrl::QueryGif),          SlotOf(&IWSkinCtrl::QueryListCtrl),
        SlotOf(&IWSkinCtrl::QueryCtrlList),     SlotOf(&IWSkinCtrl::QueryScale),
        SlotOf(&IWSkinCtrl::QueryStatic),       SlotOf(&IWSkinCtrl::QuerySpacing),
        SlotOf(&IWSkinCtrl::QueryIconStatic),   SlotOf(&IWSkinCtrl::QueryStaticColor),
        SlotOf(&IWSkinCtrl::QueryTableCtrl),    SlotOf(&IWSkinCtrl::QuerySEdit),
        SlotOf(&IWSkinCtrl::QueryRadio),        SlotOf(&IWSkinCtrl::QuerySpin),
        SlotOf(&IWSkinCtrl::QueryProgressCtrl), SlotOf(&IWSkinCtrl::QuerySlider),
        SlotOf(&IWSkinCtrl::QuerySplitCtrl),    SlotOf(&IWSkinCtrl::QueryWndCtrl),
        SlotOf(&IWSkinCtrl::QueryTreeCtrl),     SlotOf(&IWSkinCtrl::QueryCtrlGroup),
        SlotOf(&IWSkinCtrl::QueryContextCtrl),  SlotOf(&IWSkinCtrl::QueryListCtrlEx),
        SlotOf(&IWSkinCtrl::QueryReserved),     SlotOf(&IWSkinCtrl::QueryComboBoxEx),
        SlotOf(&IWSkinCtrl::QueryHostObj),      SlotOf(&IWSkinCtrl::QueryCtrlFrame),
        SlotOf(&IWSkinCtrl::GetRefObj),
    };
    for (std::ptrdiff_t i = 0; i < std::ssize(slots); ++i)
        EXPECT_EQ(slots[i], i) << "entry " << i;

    // The host object is set once on the library and read back through a control. It is cleared at
    // the end because the fixture object does not outlive the test.
    g_skinLib->SetHostObj(this);
    EXPECT_EQ(Root()->QueryHostObj(), this);
    EXPECT_EQ(Root()->QueryReserved(), nullptr);
    g_skinLib->SetHostObj(nullptr);
}

TEST_F(CtrlTreeTest, NullControlsStoreNothingAndHandOutNullHandles) {
    const struct {
        const char* name;
        IWSkinCtrl* (*null)();
    } kinds[] = {
        {"plain", [] { return static_cast<IWSkinCtrl*>(CWSkinCtrl::GetNull()); }},
        {"counted", FreshNull<CWSkinCtrlEx>},
        {"button", FreshNull<CWSkinBtnExX>},
        {"switch", FreshNull<CWSwitchBtn>},
        {"static", FreshNull<CWSkinStaticXEx>},
        {"progress", FreshNull<CWSProgressCtrl>},
        {"table", FreshNull<CWSTableCtrl>},
        {"list", FreshNull<CWSListCtrlEx>},
    };
    Listener listener;
    for (const auto& kind : kinds) {
        // The setters get values that differ from the defaults checked below, for instance visible
        // 0 against 1 and id 7 against 0, so a value that stuck would show.
        IWSkinCtrl* null = kind.null();
        null->SetVisible(0);
        null->SetId(7);
        null->SetName("named");
        null->SetUserObj(CImObj(5));
        null->SetUserObjByKey(1, CImObj(6));
        null->SetSkinEvent(&listener);
        null->SetPos(3, 4, 1);
        null->SetTransparentBg(1);
        null->SetLayoutWeight(2);
        null->SetOwner(Skin());

        // Asks for the null control again, as the next unrelated caller would. What was stored
        // through the first pointer must not turn up here.
        IWSkinCtrl* fresh = kind.null();
        EXPECT_EQ(fresh->GetVisible(), 1) << kind.name;
        EXPECT_EQ(fresh->GetId(), 0) << kind.name;
        EXPECT_STREQ(fresh->GetName(), "") << kind.name;
        EXPECT_TRUE(fresh->GetUserObj().IsNull()) << kind.name;
        EXPECT_TRUE(fresh->GetUserObjByKey(1).IsNull()) << kind.name;
        EXPECT_NE(fresh->GetSkinEvent(), &listener) << kind.name;
        EXPECT_EQ(fresh->GetPos(), WLPoint()) << kind.name;
        EXPECT_EQ(fresh->GetTransparentBg(), 0) << kind.name;
        EXPECT_EQ(fresh->GetLayoutWeight(), 0) << kind.name;
        EXPECT_EQ(fresh->GetOwner(), nullptr) << kind.name;
        EXPECT_TRUE(fresh->GetRefObj().IsNull()) << kind.name;
        EXPECT_TRUE(CWSCtrl(fresh).IsNull()) << kind.name;
    }
}

TEST_F(CtrlTreeTest, TheNullListKeepsItsLookAndLeavesTheCallersBarAlone) {
    // Read back from the same hand-out: the next one would put back what a setter stored.
    CWSListCtrlEx& null = *CImObT<CWSListCtrlEx>();
    // Each setter is given the opposite of the value expected afterwards, so an ignored call can
    // be told from one that took effect.
    null.SetDownEffect(1);
    null.SetClearSelOnKillFocus(1);
    null.SetDrawBk(0);
    null.EnableMulSel(1);
    EXPECT_EQ(null.GetDownEffect(), 0);
    EXPECT_EQ(null.IsClearSelOnKillFocus(), 0);
    EXPECT_EQ(null.GetDrawBk(), 1);
    EXPECT_EQ(null.IsEnableMulSel(), 0);

    // A real bar is offered to the null list. The list must refuse it with 0 and must not hide it
    // or keep it, so the test still has to remove the bar itself.
    const CWSCtrl bar = g_skinRes->CreateScrollBarV(Skin(), {}, "scrollbarv_config");
    EXPECT_EQ(null.SetScrollBar(bar), 0);
    EXPECT_TRUE(null.GetScrollBar().IsNull());
    EXPECT_EQ(bar->GetVisible(), 1);
    Remove(bar);
}

TEST_F(CtrlTreeTest, TheNullScrollBarsAndPositionKeepTheirDefaults) {
    const struct {
        const char* name;
        void (WLScrollBar::*set)(int);
        int (WLScrollBar::*get)();
    } settings[] = {
        {"page", &WLScrollBar::SetPage, &WLScrollBar::GetPage},
        {"pos", &WLScrollBar::SetPos, &WLScrollBar::GetPos},
        {"min", &WLScrollBar::SetMin, &WLScrollBar::GetMin},
        {"max", &WLScrollBar::SetMax, &WLScrollBar::GetMax},
        {"repeat", &WLScrollBar::SetRepeatInterval, &WLScrollBar::GetRepeatInterval},
        {"reserve", &WLScrollBar::SetEndReserve, &WLScrollBar::GetEndReserve},
        {"end buttons", &WLScrollBar::SetShowMostButtons, &WLScrollBar::GetShowMostButtons},
        {"grab", &WLScrollBar::SetGrabOffset, &WLScrollBar::GetGrabOffset},
        {"drag lock", &WLScrollBar::SetLockLoadOnDrag, &WLScrollBar::GetLockLoadOnDrag},
        {"hover all", &WLScrollBar::SetHoverAll, &WLScrollBar::GetHoverAll},
    };
    // A live bar supplies the expected defaults, so the table needs no numbers of its own and
    // follows the class if a default changes.
    const CImObT<WLScrollBarV> live = New<WLScrollBarV>();
    for (const auto& setting : settings) {
        (*CImObT<WLScrollBarV>().*setting.set)(33);
        (*CImObT<WLScrollBarH>().*setting.set)(33);
        // Setter and getter run on separate empty values, as two unrelated callers would. The
        // horizontal null bar is held to the defaults of the live vertical one.
        EXPECT_EQ((*CImObT<WLScrollBarV>().*setting.get)(), (*live.*setting.get)()) << setting.name;
        EXPECT_EQ((*CImObT<WLScrollBarH>().*setting.get)(), (*live.*setting.get)()) << setting.name;
    }

    CImObT<CWSkinPosX>()->SetLockObjPos(1);
    EXPECT_EQ(CImObT<CWSkinPosX>()->GetLockObjPos(), 0);
}

TEST_F(CtrlTreeTest, AControlThatOutlivesItsListenerFallsSilent) {
    const CWSCtrl ctrl = AddProbe("a", {0, 0, 50, 50});
    // The listener is a temporary and is destroyed at the end of this statement. The control must
    // drop its pointer by then and fall back to the default listener.
    ctrl->SetSkinEvent(std::make_unique<Listener>().get());
    EXPECT_EQ(ctrl->GetSkinEvent(), g_skinLib->GetDefSkinEvent());
    // Changing the visibility would call into the destroyed listener if the control still held it.
    ctrl->SetVisible(0);
}

TEST_F(CtrlTreeTest, CreationFailsCleanlyWithoutAPlaceInATree) {
    // This control is never given a window, so as a parent it offers no place in a tree even when
    // a valid skin is passed along.
    CWSkinCtrl uncreated;
    EXPECT_EQ(Create<CWSkinCtrl>(nullptr, {}), nullptr);
    EXPECT_EQ(Create<CWSkinCtrl>(Skin(), &uncreated), nullptr);
    EXPECT_TRUE(InternalNewObj<Counted>(nullptr, {}).IsNull());
    EXPECT_TRUE(InternalNewObj<Counted>(Skin(), &uncreated).IsNull());
    // The null object refuses creation even with a valid window and parent. Otherwise the shared
    // object would become part of a tree.
    EXPECT_FALSE(Counted::GetNull()->Create(Skin(), Root()));
}

TEST_F(CtrlTreeTest, ACreationWithNowhereToGoUsesUpNoTipId) {
    const unsigned first = Create<CWSkinCtrl>(Skin(), {})->GetTipID();
    EXPECT_EQ(Create<CWSkinCtrl>(nullptr, {}), nullptr);
    // The ids are consecutive across the failed creation, so an id may be drawn only after the
    // place in the tree has been checked.
    EXPECT_EQ(Create<CWSkinCtrl>(Skin(), {})->GetTipID(), first + 1);
}

TEST_F(CtrlTreeTest, AControlIsMadeInItsParentsWindow) {
    const SkinWindow other({600, 100, 700, 200});
    // The skin passed in and the parent disagree here, and the parent's window wins.
    EXPECT_EQ(Create<CWSkinCtrl>(other.Skin(), Root())->GetOwner(), Skin());
}

TEST_F(CtrlTreeTest, AValueKeepsACountedControlButNotItsWindow) {
    // The value holds its own count, so removing the control from the tree and even closing the
    // window leave it alive.
    CImObj value = InternalNewObj<Counted>(Skin(), {});
    const CWSCtrl ctrl = value;
    EXPECT_TRUE(ctrl == Root()->GetChild(0));
    Remove(ctrl);
    EXPECT_EQ(Root()->ChangeChildIndex(ctrl, 0), 0) << "a removed child does not come back unowned";

    window.Close();
    ASSERT_TRUE(ctrl.IsNotNull());
    EXPECT_EQ(ctrl->GetOwner(), nullptr);
    // With no owner left there is nothing to repaint or to focus; both calls must simply return.
    ctrl->Invalidate();
    ctrl->SetCtrlFocus();
    // Gives up the last count, which frees the control and turns the handle null.
    value.Clear();
    EXPECT_TRUE(ctrl.IsNull());
}

TEST_F(CtrlTreeTest, AChildWithoutAWindowIsEnabledAndResetButNotPainted) {
    const CWSCtrl stray = AddProbe("a", {0, 0, 20, 20});
    // Leaves the control in the root's child list but without a window, a state the tree walks
    // have to cope with.
    stray->SetOwner(nullptr);
    // Discards the hooks recorded during the set-up, so that the list compared below starts empty.
    Hooks();

    Paint();
    Root()->OnMouseMove(5, 5, 0);
    Root()->OnMouseMove(50, 50, 0);
    Root()->SetEnable(0);

    // The move comes from (5, 5) inside the control, the first reset from leaving it for (50, 50),
    // the second from disabling the root. Paint adds no entry.
    EXPECT_THAT(Hooks(), ElementsAre("a move", "a reset", "a reset"));
    EXPECT_EQ(stray->GetEnable(), 0);
    EXPECT_EQ(stray->IsVisiblable(), 1);
}

TEST_F(CtrlTreeTest, ACopyIsAnotherControl) {
    const CWSCtrl source = AddProbe("a", {0, 0, 50, 50});
    AddProbe("b", {}, source);
    CWSkinCtrl assigned;
    const CWSCtrl assignedHandle(&assigned);
    {
        // The copy takes the name but not the children, and it dies at the closing brace. Had it
        // shared the child set, b would be lost to source as well.
        CWSkinCtrl copy = static_cast<CWSkinCtrl&>(*source.GetCtrl());
        EXPECT_STREQ(copy.GetName(), "a");
        EXPECT_EQ(copy.GetChildren()->GetCount(), 0);
        assigned = copy;
    }
    EXPECT_EQ(Order(source), "b");
    // The handle was made before the assignment and still names the same control, so assigning
    // must not replace the target's identity.
    EXPECT_TRUE(assignedHandle == &assigned);
}

TEST_F(CtrlTreeTest, Reordering) {
    // ChangeIndex counts places while the control is still in the list: 0 to 2 puts a before c,
    // and 3 puts it last. MoveToIndex takes the final index, so 2 is already last. A target out of
    // range, 4 for the one and 3 for the other, leaves the order as it was.
    const struct {
        int (IWSCtrlSet::*move)(CWSCtrl, int);
        int from, to;
        const char* order;
    } cases[] = {
        {&IWSCtrlSet::ChangeIndex, 0, 1, "bac"}, {&IWSCtrlSet::ChangeIndex, 0, 2, "bac"},
        {&IWSCtrlSet::ChangeIndex, 0, 3, "bca"}, {&IWSCtrlSet::ChangeIndex, 2, 0, "cab"},
        {&IWSCtrlSet::ChangeIndex, 0, 4, "abc"}, {&IWSCtrlSet::MoveToIndex, 0, 1, "bac"},
        {&IWSCtrlSet::MoveToIndex, 0, 2, "bca"}, {&IWSCtrlSet::MoveToIndex, 0, 3, "abc"},
    };
    for (const auto& test : cases) {
        // Every case starts again from abc, since the case before it may have changed the order.
        Root()->RemoveAllChildren();
        for (const char* name : {"a", "b", "c"})
            AddProbe(name, {});
        (*Root()->GetChildren().*test.move)(Root()->GetChild(test.from), test.to);
        EXPECT_EQ(Order(Root()), test.order) << test.from << " to " << test.to;
    }
}

TEST_F(CtrlTreeTest, AChildListedTwiceIsFreedOnceAndADeadOneStaysListed) {
    const CWSCtrl twice = AddProbe("a", {});
    Root()->AddChild(twice, -1);
    CWSkinCtrl embedded;
    embedded.Create(Skin(), Root());
    // Inserted between the two entries for a. Destroying it leaves the entry in place, hence the
    // dash in the middle.
    Root()->AddChild(&embedded, 1);
    embedded.Destroy();
    EXPECT_EQ(Order(Root()), "a-a");

    // Two entries name the same control, so the clearing must notice that the first one has
    // already freed it.
    Root()->RemoveAllChildren();
    EXPECT_TRUE(twice.IsNull());
}

TEST_F(CtrlTreeTest, AttachingMovesAControlButNeverBelowItself) {
    const CWSCtrl a = AddProbe("a", {});
    const CWSCtrl b = AddProbe("b", {}, a);
    const CWSCtrl c = AddProbe("c", {});
    // Both moves would close a loop, below its own child b and below itself, so they are refused
    // and the root still lists a and c.
    a->AttachToNewParent(b, -1);
    a->AttachToNewParent(a, -1);
    EXPECT_EQ(Order(Root()), "ac");

    // The focus is on b, which travels along inside a. The move takes the focus away although b
    // itself was not the control being attached.
    b->SetCtrlFocus();
    a->AttachToNewParent(c, -1);
    // The root now lists c alone and c lists a, which joined gives ca.
    EXPECT_EQ(Order(Root()) + Order(c), "ca");
    EXPECT_TRUE(Skin()->GetCtrlFocus().IsNull());
}

TEST_F(CtrlTreeTest, AControlMovedUnderAnotherWindowStillBelongsToItsOwn) {
    const SkinWindow other({600, 100, 700, 200});
    const CWSCtrl moved = AddProbe("a", {});
    // The place in the tree changes, but the owner does not. Focus follows the owner, so it is the
    // first window that records it below.
    moved->AttachToNewParent(other.Skin()->GetRootCtrl(), -1);
    EXPECT_EQ(Order(other.Skin()->GetRootCtrl()), "a");
    EXPECT_EQ(moved->GetOwner(), Skin());

    moved->SetCtrlFocus();
    EXPECT_EQ(Skin()->GetCtrlFocus(), moved);
    EXPECT_TRUE(other.Skin()->GetCtrlFocus().IsNull());
}

TEST_F(CtrlTreeTest, NamePaths) {
    const auto named = [&](const wchar_t* name, const CWSCtrl& parent) {
        CWSCtrl ctrl = Add({}, parent);
        ctrl->SetCtrlName(name);
        return ctrl;
    };
    const CWSCtrl layout = named(L"layout", {});
    const CWSCtrl row = named(L"row", layout);
    const CWSCtrl cell = named(L"cell", row);
    // A path may start at any depth: row is not a direct child of the root.
    EXPECT_TRUE(Root()->FindChild(L"row/cell") == cell);
    // A backslash separates names too, and a step may skip levels, since cell lies below row and
    // not directly below layout.
    EXPECT_TRUE(Root()->FindChild(L"layout\\cell") == cell);
    EXPECT_TRUE(Root()->FindChild(L"/row").IsNull());
    EXPECT_TRUE(Root()->FindChild(nullptr).IsNull());

    // Once layout is marked as coming from a layout file, the single name still reaches cell, but
    // the path through row no longer does.
    layout->SetXmlLayout(L"file");
    EXPECT_TRUE(Root()->FindChild(L"cell") == cell);
    EXPECT_TRUE(Root()->FindChild(L"row/cell").IsNull());
}

TEST_F(CtrlTreeTest, AWalkSkipsWhatIsRemovedAndMeetsNothingTwice) {
    for (const char* name : {"a", "b", "c", "d"})
        AddProbe(name, {});
    std::string visited;
    for (const CWSCtrl& child : Root()->GetChildren()->Walk()) {
        visited += child->GetName();
        if (visited == "a") {
            // After these two steps the list reads x, a, c, d. A walk by plain index would go on
            // to index 1 and meet a again; this one must go on to c, and must not turn back for x.
            Remove(Root()->GetChild(1));
            Create<CWSkinCtrl>(Skin(), {}, 0)->SetName("x");
        }
    }
    EXPECT_EQ(visited, "acd");
}

// The host may free their listener as soon as it has removed the parent.
TEST_F(CtrlTreeTest, ChildrenFallSilentWithAParentThatTheirNotificationRemoves) {
    // Pairs a notification with an action that raises it. OnSkinCtrlKillFocus appears twice
    // because removing one child and removing them all are separate operations.
    const std::pair<const char*, void (*)(const CWSCtrl&)> cases[] = {
        {"OnSkinCtrlRectChange", [](const CWSCtrl& parent) { parent->SetPos(5, 5, 1); }},
        {"OnSkinCtrlPainted", [](const CWSCtrl& parent) { parent->GetBitmap(kWhite); }},
        {"OnSkinCtrlKillFocus", [](const CWSCtrl& parent) { parent->RemoveChild(parent->GetChild(0)); }},
        {"OnSkinCtrlKillFocus", [](const CWSCtrl& parent) { parent->RemoveAllChildren(); }},
    };
    for (const auto& [notification, action] : cases) {
        SCOPED_TRACE(notification);
        const CWSCtrl parent = Add({10, 10, 90, 90});
        const CWSCtrl first = Add({0, 0, 20, 20}, parent);
        const CWSCtrl sibling = Add({0, 20, 20, 40}, parent);
        // Gives the kill-focus cases something to lose: without the focus, removing the child
        // would raise no such notification.
        first->SetCtrlFocus();
        listener.On(notification, [&](const Notification&) {
            // Puts an empty handler in place first, so that notifications raised by the removal
            // itself do not start another one.
            listener.On(notification, [](const Notification&) {});
            Remove(parent);
            EXPECT_TRUE(first.IsNull() && sibling.IsNull());
            // Drops what was heard up to this point. Anything found after the action must then
            // have been sent once the parent was gone.
            listener.Forget();
        });

        action(parent);

        EXPECT_TRUE(parent.IsNull());
        EXPECT_THAT(Heard("OnSkinCtrl"), IsEmpty());
        listener.Reset();
    }
}

TEST_F(CtrlTreeTest, AHeldChildSetKeepsTheChildrenOfARemovedParent) {
    const CWSCtrl parent = Add({10, 10, 90, 90});
    const CWSCtrl child = Add({0, 0, 20, 20}, parent);
    // The value counts the child set, not the parent. It alone keeps the child alive after the
    // parent is removed, until it is cleared.
    CImObj held = parent->GetChildren();

    Remove(parent);
    EXPECT_TRUE(child.IsNotNull());
    held.Clear();
    EXPECT_TRUE(child.IsNull());
}

TEST_F(CtrlTreeTest, AnyHookOrNotificationMayRemoveAnything) {
    // Each action sets off at least one hook or notification while the parent or a child is at
    // work, and so offers a moment at which something can be removed.
    const std::function<void(const CWSCtrl&)> actions[] = {
        [](const CWSCtrl& parent) { parent->SetSize(90, 90, 1); },
        [](const CWSCtrl& parent) { parent->UpdateLayoutOrientation(1); },
        [](const CWSCtrl& parent) { parent->OnMouseMove(5, 5, 0); },
        [](const CWSCtrl& parent) { parent->OnLButtonUp(5, 5, 0); },
        [](const CWSCtrl& parent) { parent->SetEnable(0); },
        [](const CWSCtrl& parent) { parent->ModifyAllCtrlAlpha(); },
        [](const CWSCtrl& parent) { parent->GetBitmap(kWhite); },
        [](const CWSCtrl& parent) { parent->GetChild(0)->SetVisible(0); },
        [](const CWSCtrl& parent) { parent->GetChild(0)->Invalidate(WSKIN_REDRAW_IMMEDIATE); },
        [](const CWSCtrl& parent) { parent->GetChild(1)->SetCtrlFocus(); },
        [](const CWSCtrl& parent) { parent->RemoveChild(parent->GetChild(0)); },
        [](const CWSCtrl& parent) { parent->GetChild(0)->AttachToNewParent(parent->GetChild(1), -1); },
        [](const CWSCtrl& parent) {
            int handled = 0;
            parent->ProcessMessage(WM_USER, 99, 0, handled);
        },
    };
    enum Victim { kFirst, kSibling, kParent, kWindow };

    for (const auto& action : actions) {
        for (const Victim victim : {kFirst, kSibling, kParent, kWindow}) {
            bool struck = true;
            // Repeats the action, removing the victim at the first callback, then at the second,
            // and so on. If an action makes three calls, the runs for 0, 1 and 2 strike, and the
            // run for 3 finds no fourth call, leaves struck false and ends the loop.
            for (int strikeAt = 0; struck; ++strikeAt) {
                // A strike wrecks the stage, so each run builds a new one in a window of its own.
                SkinWindow stage({600, 100, 700, 200});
                const CWSCtrl parent = AddProbe("p", {0, 0, 80, 80}, stage.Skin()->GetRootCtrl());
                const CWSCtrl first = AddProbe("a", {0, 0, 20, 20}, parent);
                const CWSCtrl sibling = AddProbe("b", {0, 0, 20, 20}, parent);
                parent->SetLayoutOrientation(IWSkinCtrl::ORIENTATION_VERTICAL);
                parent->SetLayoutPadding(1, 1, 1, 1);
                first->SetFromLTRB(0, 0, 0, 0, 1);
                first->SetDrawFocus(1);
                first->SetCtrlFocus();

                int calls = 0;
                struck = false;
                const auto strike = [&](const auto&) {
                    // The count goes up before the removal starts, so callbacks raised by the
                    // removal see a later number and cannot strike again.
                    if (calls++ != strikeAt)
                        return;
                    struck = true;
                    if (victim == kWindow)
                        stage.Close();
                    else
                        Remove(victim == kFirst ? first : victim == kSibling ? sibling : parent);
                };
                // Installed after the set-up, so that callbacks raised while building the stage
                // are not counted.
                onHook = strike;
                listener.On("*", strike);
                action(parent);
                // The hook refers to locals of this run and must be gone before the stage is torn
                // down, which may call hooks again.
                onHook = nullptr;
                listener.Reset();
                // If not even the first run struck, the action raised no callback and its cases
                // would prove nothing.
                EXPECT_TRUE(struck || strikeAt > 0) << "the action called nothing";
            }
        }
    }
}

}  // namespace
