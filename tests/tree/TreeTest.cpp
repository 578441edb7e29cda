/*
 * Tests the tree control, which shows a hierarchy of nodes as rows of a flat list. A test grows
 * nodes from their names, changes them through the tree, the list or simulated input, and then
 * compares the visible rows, the selection and the notifications heard. Changing the children of a
 * node does not touch the rows; they follow at the next update, reordering or expansion. Many
 * tests change or remove the tree from inside a notification or while a row is being filled, since
 * the tree has to survive such nested calls.
 */
#include <functional>
#include <map>

#include "support/SkinTest.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSTreeCtrl.h"

using wnd_lib::WLRect;

namespace {

// A node that records at which levels its row was filled and how often it was emptied. Its hook
// lets a test interfere in the middle of a fill.
class Probe : public CWSTreeItem {
    IM_CLASS(Probe, CWSTreeItem, "TEST")

    int OnListItemAdd(int level) override {
        filledAt.push_back(level);
        if (onFill)
            std::exchange(onFill, {})();
        return 0;
    }
    void OnListItemDel() override { ++emptied; }
    // Matches by the end of the name, so the key "2" finds "a12", and a key that fits no name
    // makes a search visit the whole tree.
    int CheckItem(CImObj key, unsigned long) override { return name.ends_with(key.GetAStr()); }

    std::string name;
    std::vector<int> filledAt;
    int emptied = 0;
    std::function<void()> onFill;
};

/// Nodes are named by their path: "a12" is a child of "a1", which is a child of "a".
class TreeTest : public SkinTest {
protected:
    TreeTest() { MakeTree(); }

    void MakeTree() { tree = Place(g_skinRes->CreateTreeCtrl(Skin(), {}, "scrollbarv_config"), {10, 10, 210, 134}); }
    // Looked up on every call, because several tests remove the tree and make another one in the
    // same member.
    IWSTreeCtrl* Tree() const { return tree->QueryTreeCtrl(); }
    IWSCtrlList* List() const { return tree->QueryCtrlList(); }
    CImObT<CWSTreeItem> TreeRoot() const { return Tree()->GetRoot(); }

    // Drops the last letter of a name to find the parent, so a parent has to be listed before its
    // children; operator[] would otherwise insert an empty entry for it. What was heard while
    // building is forgotten at the end, so a test hears its own actions.
    void Grow(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            AddNode(name, name.size() == 1 ? CImObj(TreeRoot()) : CImObj(nodes[name.substr(0, name.size() - 1)]));
        Tree()->UpdateTree();
        listener.Forget();
    }

    // Giving the parent to the constructor does not list the node there, so it is added to the
    // children as well. Rows appear after the caller updates the tree.
    void AddNode(const std::string& name, const CImObT<CWSTreeItem>& parent) {
        nodes[name] = New<Probe>(parent);
        nodes[name]->name = name;
        parent->GetChildren()->AddTail(nodes[name]);
    }

    void GrowFlat(int count) {
        for (int i = 0; i < count; ++i)
            AddNode(std::to_string(i), TreeRoot());
        Tree()->UpdateTree();
    }

    static std::string NameOf(const CImObT<Probe>& node) { return node->name; }
    std::string Selected() const { return NameOf(List()->GetSelItem()->GetUserObj()); }
    // Goes through the node's row, so the node must be visible at the time.
    void Select(const std::string& name) { List()->SetSel(List()->FindIndexByItem(nodes[name]->GetLstItem())); }

    std::string Shown() const {
        std::string names;
        for (int i = 0; i < List()->GetItemCount(); ++i)
            names += (i ? " " : "") + NameOf(List()->FindItemByIndex(i)->GetUserObj());
        return names;
    }

    // The first value of a tree notification is its node. A click beside all rows carries an empty
    // one, which gives an empty name.
    std::vector<std::string> Told(std::string_view notification) const {
        std::vector<std::string> names;
        for (const Notification& heard : listener.All(notification))
            names.push_back(NameOf(heard.values.front()));
        return names;
    }

    CWSCtrl tree;
    std::map<std::string, CImObT<Probe>> nodes;
};

TEST_F(TreeTest, ANodeIsMadeFromItsParentOrAsARoot) {
    EXPECT_TRUE(New<CWSTreeItem>("ROOT").IsNotNull());
    // Besides a parent node, the exact narrow string "ROOT" is accepted. Everything else yields a
    // null object instead of a half-made node.
    for (const CImObj& param : {CImObj(), CImObj("trunk"), CImObj(L"root"), CImObj(1), CImObj::ListOf({})})
        EXPECT_TRUE(New<CWSTreeItem>(param).IsNull());

    // The shared null object ignores the write, so one caller's colour does not reach the next
    // one.
    CWSTreeItem::GetNull()->SetTextColor(kRed);
    EXPECT_EQ(CWSTreeItem::GetNull()->GetTextColor(), kNoColor);
}

TEST_F(TreeTest, NodesKnowTheirAncestorsForAsLongAsThoseLive) {
    Grow({"a", "a1", "a12", "a2", "b"});
    const CImObT<Probe> leaf = nodes["a12"];
    EXPECT_EQ(NameOf(TreeRoot()->FindItem("2", 0)), "a12");
    EXPECT_EQ(Tree()->GetItemLevel(leaf), 3);
    EXPECT_TRUE(leaf->IsOwnerBy(nodes["a"]));
    EXPECT_FALSE(leaf->IsOwnerBy(nodes["b"]));
    EXPECT_FALSE(leaf->IsOwnerBy(leaf));

    // From here on the leaf is held by the local variable alone. Its link to the parent must not
    // keep the parent alive and has to read as null once that is gone.
    nodes.clear();
    Remove(tree);
    EXPECT_TRUE(leaf->GetParent().IsNull());
}

TEST_F(TreeTest, NoNodeGoesUnderItself) {
    Grow({"a", "a1", "a12", "b"});
    // Each pair is a parent and a child that is the parent itself or one of its ancestors.
    // Accepting one would close a loop, so the checks are ASSERTs that stop before the tree is
    // walked.
    const std::pair<std::string, CImObj> cases[] = {
        {"a", nodes["a"]}, {"a1", nodes["a"]}, {"a12", nodes["a"]}, {"a12", nodes["a1"]}, {"a12", TreeRoot()},
    };
    for (const auto& [parent, child] : cases) {
        const CImObT<IImList> children = nodes[parent]->GetChildren();
        const int count = children->GetCount();
        log.Clear();
        ASSERT_EQ(children->AddTail(child), nullptr) << parent;
        ASSERT_EQ(children->InsertBefore(children->GetHeadPosition(), child), nullptr) << parent;
        EXPECT_EQ(children->GetCount(), count);
        EXPECT_TRUE(log.Contains("holds its new parent"));
    }
    const CImObj before = nodes["a12"]->GetChildren();
    // One ancestor spoils the whole list: the old children stay, although "b" alone would be
    // allowed.
    nodes["a12"]->SetChildren(CImObj::ListOf({nodes["b"], nodes["a"]}));
    ASSERT_EQ(nodes["a12"]->GetChildren(), before);
    EXPECT_TRUE(log.Contains("hold their parent"));

    Tree()->SetExpandAll(1, {}, 1);
    Tree()->UpdateItemOrder();
    EXPECT_EQ(Shown(), "a a1 a12 b");
    // No name ends in "x", so the search has to go through everything and still come to an end.
    EXPECT_TRUE(TreeRoot()->FindItem("x", 0).IsNull());
}

TEST_F(TreeTest, AListHandedOverAsChildrenGoesOnRefusingAncestors) {
    using Insert = POSITION (*)(IImList&, const CImObj&);
    const std::pair<const char*, Insert> insertions[] = {
        {"AddTail", [](IImList& list, const CImObj& node) { return list.AddTail(node); }},
        {"AddHead", [](IImList& list, const CImObj& node) { return list.AddHead(node); }},
        {"InsertBefore",
         [](IImList& list, const CImObj& node) { return list.InsertBefore(list.GetTailPosition(), node); }},
        {"InsertAfter",
         [](IImList& list, const CImObj& node) { return list.InsertAfter(list.GetHeadPosition(), node); }},
    };
    Grow({"a", "a1", "a11", "a12", "b"});
    // Two ways to make a list outside the tree. The node takes over the very list it is given, not
    // a copy, so the rule against ancestors has to be attached to that list.
    const std::pair<const char*, CImObj> reorders[] = {
        {"ListOf", CImObj::ListOf({nodes["a12"], nodes["a11"]})},
        {"NewList", g_tavlon->NewList() + nodes["a12"] + nodes["a11"]},
    };
    for (const auto& [made, order] : reorders) {
        nodes["a1"]->SetChildren(order);
        const CImObT<IImList> children = nodes["a1"]->GetChildren();
        ASSERT_EQ(children, order) << made;
        for (const auto& [how, insert] : insertions) {
            for (const char* dropped : {"a1", "a"}) {
                log.Clear();
                ASSERT_EQ(insert(*children, nodes[dropped]), nullptr) << made << " " << how << " " << dropped;
                EXPECT_TRUE(log.Contains("holds its new parent"));
            }
        }
        EXPECT_EQ(children->GetCount(), 2);
    }
    // A node that is no ancestor is still accepted by the list that was handed over.
    AddNode("a13", nodes["a1"]);

    Tree()->SetExpandAll(1, {}, 1);
    Tree()->UpdateItemOrder();
    EXPECT_EQ(Shown(), "a a1 a12 a11 a13 b");
    EXPECT_TRUE(TreeRoot()->FindItem("x", 0).IsNull());

    log.Clear();
    // This list already has a rule, which leaves no place for the tree's own. The node therefore
    // does not take the list over, and the log says so.
    const CImObT<IImList> ruled = g_tavlon->NewList([](const IImList&, const CImObj&) { return true; });
    nodes["b"]->SetChildren(ruled + nodes["a"]);
    EXPECT_NE(nodes["b"]->GetChildren(), ruled);
    EXPECT_TRUE(log.Contains("rule of its own"));
}

TEST_F(TreeTest, ClicksNameTheNodeAndTheListenerExpandsIt) {
    Grow({"a", "a1", "a11", "a2", "b"});
    listener.On("OnTreeClickItemUp", [&](const Notification& heard) {
        Tree()->SetExpand(!Tree()->GetExpand(heard.values[0]), heard.values[0]);
    });
    // The tree starts at y 10 and its rows are 20 high, so 20 hits the first row and 40 the
    // second.
    mouse.Click({60, 20});
    EXPECT_THAT(Heard("OnTree"),
                ElementsAre("OnTreeSelChange", "OnTreeClickItemDown", "OnTreeClickItemUp", "OnTreeCanExpand"));
    mouse.Click({60, 40});
    EXPECT_EQ(Shown(), "a a1 a11 a2 b");
    EXPECT_THAT(nodes["a11"]->filledAt, ElementsAre(3));

    mouse.Click({60, 20});
    EXPECT_EQ(Shown(), "a b");
    EXPECT_TRUE(nodes["a11"]->GetLstItem().IsNull());
    mouse.Click({60, 120});
    // The first click on "a" is absent because its notifications were already taken by Heard
    // above. The last click lands below the rows and names no node.
    EXPECT_THAT(Told("OnTreeClickItemUp"), ElementsAre("a1", "a", ""));
    EXPECT_THAT(Heard("OnList"), IsEmpty());
}

TEST_F(TreeTest, NothingExpandsWithoutARowOrAgainstTheListener) {
    Grow({"a", "a1", "a11"});
    // While "a" is collapsed "a1" has no row, so the call ends before the listener is asked; only
    // "a" appears among the questions below.
    Tree()->SetExpand(1, nodes["a1"]);
    listener.Answer("OnTreeCanExpand", 0);
    Tree()->SetExpand(1, nodes["a"]);
    EXPECT_THAT(Told("OnTreeCanExpand"), ElementsAre("a"));
    EXPECT_FALSE(Tree()->GetExpand({}));
    EXPECT_FALSE(nodes["a1"]->GetExpand());
}

TEST_F(TreeTest, TheSelectionKeepsItsRowOrMovesToTheCollapsedNode) {
    Grow({"a", "b", "b1", "b2", "c"});
    // "c" keeps its selection although its index falls from 4 to 2. "b2" loses its row, so the
    // selection goes to the node that was collapsed.
    constexpr const char* kCases[][2] = {{"a", "a"}, {"b2", "b"}, {"c", "c"}};
    for (const auto& [before, after] : kCases) {
        Tree()->SetExpand(1, nodes["b"]);
        Select(before);
        Tree()->SetExpand(0, nodes["b"]);
        EXPECT_EQ(Selected(), after);
    }
}

TEST_F(TreeTest, PuttingTheSelectionBackIgnoresTheKeysOfTheHostsShortcut) {
    Grow({"a", "a1", "b", "c"});
    List()->EnableMulSel(1);
    // With Ctrl or Shift held, an ordinary selection in a multiple-choice list would toggle or
    // extend. Restoring has to choose exactly the one row. The cases share a tree: the first
    // expands "a" and moves "c" to index 3, and the second collapses it again, back to 2.
    const struct {
        int key;
        std::function<void()> change;
        std::vector<int> chosen;
    } cases[] = {
        {VK_CONTROL, [&] { Tree()->SetExpand(1, nodes["a"]); }, {3}},
        {VK_CONTROL, [&] { Tree()->SetExpand(0, nodes["a"]); }, {2}},
        {VK_SHIFT, [&] { Tree()->UpdateTree(); }, {2}},
        {VK_CONTROL, [&] { Tree()->UpdateItemOrder(); }, {2}},
    };
    for (const auto& [key, change, chosen] : cases) {
        Select("c");
        keys.Down(key);
        change();
        keys.Up(key);
        EXPECT_EQ(Selected(), "c") << Shown();
        EXPECT_EQ(List()->GetMulSel(), chosen) << Shown();
    }
}

TEST_F(TreeTest, AlwaysExpandedChildrenOpenWithTheirParentAndSelectNothingElse) {
    Grow({"a", "a1", "a11", "a2", "a21", "a3", "b", "c", "d", "e"});
    nodes["a1"]->SetAlwwaysExpand(1);
    nodes["a2"]->SetAlwwaysExpand(1);
    Select("e");
    listener.Forget();
    Tree()->SetExpand(1, nodes["a"]);
    EXPECT_EQ(Shown(), "a a1 a11 a2 a21 a3 b c d e");
    // Opening "a" also opens "a1" and "a2", and the listener is asked about each of them. "a3" has
    // no such flag and is not asked about.
    EXPECT_THAT(Told("OnTreeCanExpand"), ElementsAre("a", "a1", "a2"));
    // The row of "e" moves from index 4 to 9, yet one report is made and it names the same node.
    EXPECT_THAT(Told("OnTreeSelChange"), ElementsAre("e"));
}

TEST_F(TreeTest, TheListenerMayRebuildTheTreeWhenItIsAsked) {
    Grow({"a", "a1", "b", "b1"});
    // The rebuild replaces the rows while SetExpand waits for its answer, so the row of "b" has to
    // be found again afterwards.
    listener.On("OnTreeCanExpand", [&](const Notification&) {
        nodes["a"]->SetExpand(1);
        Tree()->UpdateTree();
    });
    Tree()->SetExpand(1, nodes["b"]);
    EXPECT_EQ(Shown(), "a a1 b b1");

    Tree()->SetExpandAll(0, {}, 1);
    // Here the listener has already expanded the very node in question, so its child must not be
    // inserted a second time.
    Tree()->SetExpand(1, nodes["a"]);
    EXPECT_EQ(Shown(), "a a1 b");
}

TEST_F(TreeTest, ANodeMayChangeTheTreeWhileItFillsItsRow) {
    Grow({"a", "a1", "b", "b1", "c"});
    // The nested call arrives while the rebuild is still making rows, yet "a1" must appear, and
    // once only.
    nodes["a"]->onFill = [&] { Tree()->SetExpand(1, nodes["a"]); };
    Tree()->UpdateTree();
    EXPECT_EQ(Shown(), "a a1 b c");

    nodes["b1"]->onFill = [&] { Tree()->UpdateTree(); };
    Tree()->SetExpand(1, nodes["b"]);
    EXPECT_EQ(Shown(), "a a1 b b1 c");

    // The whole control goes away during its own rebuild, and the outer call has to return without
    // using it.
    nodes["b"]->onFill = [&] { Remove(tree); };
    Tree()->UpdateTree();
    EXPECT_TRUE(tree.IsNull());
}

TEST_F(TreeTest, ExpandingAllSetsFlagsAndSkipsEmptyChildren) {
    Grow({"a", "a1", "a11", "b"});
    // An empty entry among the children gets no row and does not stop the walk.
    nodes["a"]->GetChildren()->AddHead({});
    // With 0 as the last argument only the flags change; the rows follow at the next UpdateTree.
    Tree()->SetExpandAll(1, {}, 0);
    EXPECT_EQ(Shown(), "a b");
    Tree()->UpdateTree();
    EXPECT_EQ(Shown(), "a a1 a11 b");

    Select("b");
    Tree()->SetExpandAll(0, nodes["a1"], 1);
    EXPECT_EQ(Shown(), "a a1 b");
    // Unlike SetExpand, this call gives up the selection, even that of a row outside the collapsed
    // branch.
    EXPECT_EQ(List()->GetSel(), -1);
}

TEST_F(TreeTest, ARebuildKeepsTheOffsetTheFocusAndTheSelectedIndex) {
    GrowFlat(20);
    // Selects index 2, since (60 - 10) / 20 = 2.5. After "0" is removed that index belongs to "3",
    // which disables its row while filling, so the selection moves on to "4".
    mouse.Click({60, 60});
    List()->SetFV(100);
    TreeRoot()->GetChildren()->RemoveHead();
    nodes["3"]->onFill = [&] { nodes["3"]->GetLstItem()->SetEnable(0); };
    Tree()->UpdateTree();
    EXPECT_EQ(Selected(), "4");
    EXPECT_EQ(List()->GetFV(), 100);
    EXPECT_TRUE(tree->HasCtrlFocus());

    Select("19");
    // The selected index 19 no longer exists, so the new last row takes over.
    TreeRoot()->GetChildren()->RemoveTail();
    Tree()->UpdateTree();
    EXPECT_EQ(Selected(), "18");
}

TEST_F(TreeTest, AThumbDragGoesOnAcrossARebuild) {
    GrowFlat(20);
    const WLRect bar = List()->GetScrollBar()->GetRect();
    mouse.Press({bar.left + 5, bar.top + 35});
    mouse.MoveTo({bar.left + 5, bar.top + 47});
    const int halfWay = List()->GetFV();
    EXPECT_GT(halfWay, 0);
    // The button is still down. The rebuild must keep both the offset and the drag, or the next
    // move would not reach the end.
    Tree()->UpdateTree();
    EXPECT_EQ(List()->GetFV(), halfWay);
    mouse.MoveTo({bar.left + 5, bar.bottom});
    mouse.Release();
    EXPECT_EQ(List()->GetFV(), List()->CalcMaxFV());
}

TEST_F(TreeTest, ARowThatWasReplacedDuringItsDragDoesNotComeBack) {
    Grow({"a", "a1", "a2", "b"});
    Tree()->SetExpand(1, nodes["a"]);
    std::string dropped;
    listener.On("OnCtrlListDragEnd",
                [&](const Notification& heard) { dropped = NameOf(heard.ctrls[1]->GetUserObj()); });

    const std::function<void()> replacements[] = {[&] { Tree()->UpdateTree(); },
                                                  [&] {
                                                      Tree()->SetExpand(0, nodes["a"]);
                                                      Tree()->SetExpand(1, nodes["a"]);
                                                  }};
    for (const auto& replace : replacements) {
        // This handle reads as null once its row is deleted, which is how the test sees that the
        // old row is gone.
        const CWSCtrl row = nodes["a1"]->GetLstItem();
        List()->StartDrag(1);
        replace();
        List()->StopDrag(3);
        // The old row still names its node when the drag ends, although the node has had a new row
        // since. Afterwards the old one is deleted, and "a1" is listed once.
        EXPECT_EQ(std::exchange(dropped, {}), "a1");
        EXPECT_EQ(Shown(), "a a1 a2 b");
        EXPECT_TRUE(row.IsNull());
    }
}

TEST_F(TreeTest, ARowWhoseNodeLeavesDuringItsDragDoesNotComeBack) {
    const struct {
        const char* name;
        std::function<void()> leave;
        const char* shown;
    } cases[] = {
        {"its parent collapses", [&] { Tree()->SetExpand(0, nodes["a"]); }, "a b"},
        {"its node leaves the tree",
         [&] {
             nodes["a"]->GetChildren()->RemoveHead();
             Tree()->UpdateItemOrder();
         },
         "a a2 b"},
    };
    for (const auto& [name, leave, shown] : cases) {
        SCOPED_TRACE(name);
        // The cases change the children of "a", so each starts with a tree and nodes of its own.
        Remove(tree);
        MakeTree();
        Grow({"a", "a1", "a2", "b"});
        Tree()->SetExpand(1, nodes["a"]);
        const CWSCtrl row = nodes["a1"]->GetLstItem();
        List()->StartDrag(1);
        leave();
        List()->StopDrag(2);
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(row.IsNull());
        EXPECT_TRUE(nodes["a1"]->GetLstItem().IsNull());
        // The end of the drag is still reported, once, even though the row has no place to go.
        EXPECT_EQ(listener.Count("OnCtrlListDragEnd"), 1);
        listener.Reset();
    }
}

TEST_F(TreeTest, ANodeListedTwiceIsShownOnceWhereItIsMetFirst) {
    Grow({"a", "a1", "b"});
    nodes["a"]->GetChildren()->AddTail(nodes["a1"]);
    // "a1" now stands twice under "a" and once under "b". The walk meets it under "a" first, and
    // the other entries are skipped with a note in the log.
    nodes["b"]->GetChildren()->AddTail(nodes["a1"]);
    log.Clear();
    Tree()->SetExpandAll(1, {}, 1);
    EXPECT_EQ(Shown(), "a a1 b");
    EXPECT_TRUE(log.Contains("listed first"));

    Tree()->SetExpand(0, nodes["b"]);
    Tree()->SetExpand(1, nodes["b"]);
    // Collapsing "a" while "b" is open must not hand the node to "b", so it returns to its first
    // place when "a" opens again.
    Tree()->SetExpand(0, nodes["a"]);
    Tree()->SetExpand(1, nodes["a"]);
    EXPECT_EQ(Shown(), "a a1 b");
    Tree()->SetExpand(0, nodes["a"]);
    Tree()->SetExpand(0, nodes["b"]);
    Tree()->SetExpand(1, nodes["b"]);
    EXPECT_EQ(Shown(), "a b") << "a1 belongs under a";
}

TEST_F(TreeTest, ANodeMovedToAnotherListIsItsHoldersChild) {
    Grow({"a", "a1", "b", "b1"});
    Tree()->SetExpandAll(1, {}, 1);
    // Adding the node here does not take it from the list of "a". Both hold it for now, and the
    // first one met still counts.
    nodes["b1"]->GetChildren()->AddTail(nodes["a1"]);
    Tree()->UpdateTree();
    EXPECT_EQ(Shown(), "a a1 b b1");

    nodes["a"]->GetChildren()->RemoveHead();
    Tree()->UpdateTree();
    EXPECT_EQ(Shown(), "a b b1 a1");
    // Parent and level follow the list that really holds the node: root 0, "b" 1, "b1" 2, "a1" 3.
    EXPECT_EQ(NameOf(nodes["a1"]->GetParent()), "b1");
    EXPECT_EQ(Tree()->GetItemLevel(nodes["a1"]), 3);
    Tree()->SetExpand(0, nodes["b"]);
    EXPECT_EQ(Shown(), "a b");

    // Moved back under a collapsed node, it shows there as soon as that node is expanded.
    nodes["b1"]->GetChildren()->RemoveHead();
    nodes["a"]->GetChildren()->AddTail(nodes["a1"]);
    Tree()->SetExpand(0, nodes["a"]);
    Tree()->SetExpand(1, nodes["a"]);
    EXPECT_EQ(Shown(), "a a1 b");
    EXPECT_EQ(Tree()->GetItemLevel(nodes["a1"]), 2);
    Tree()->SetExpand(0, nodes["a"]);
    EXPECT_EQ(Shown(), "a b");
}

TEST_F(TreeTest, ANodeMovedUnderItsFormerChildIsNotAdoptedBeforeARebuild) {
    Grow({"a", "a1"});
    Tree()->SetExpand(1, nodes["a"]);
    // Deletes the row of "a" alone, so "a1" keeps its row and can still be expanded after the two
    // nodes have changed places.
    List()->DeleteItem(nodes["a"]->GetLstItem());
    nodes["a"]->GetChildren()->RemoveHead();
    TreeRoot()->GetChildren()->RemoveHead();
    nodes["a1"]->GetChildren()->AddTail(nodes["a"]);
    Tree()->SetExpand(1, nodes["a1"]);
    // The recorded parent of "a1" is still "a". Taking "a" as a child now would make the two each
    // other's parent, so it stays hidden at its old level until a rebuild.
    EXPECT_EQ(Shown(), "a1");
    EXPECT_EQ(Tree()->GetItemLevel(nodes["a"]), 1);
}

TEST_F(TreeTest, TheLastNodeReportedIsTheSelectedOneWhateverAStateListenerDid) {
    Grow({"a", "b", "c"});
    const std::function<void()> meddlings[] = {[&] { Select("a"); }, [&] { Tree()->UpdateTree(); }};
    for (const auto& meddle : meddlings) {
        bool done = false;
        listener.On("OnCtrlListBtnStateChange", [&](const Notification& heard) {
            // The flag is set before the meddling starts, because the meddling itself presses a
            // row and would call this listener again without end.
            if (heard.numbers.front() == IWSkinBtn::STATE_PRESSED && !std::exchange(done, true))
                meddle();
        });
        Select("b");
        EXPECT_EQ(Told("OnTreeSelChange").back(), Selected());
        // The listener holds a reference to a local of this round, so it has to go before the
        // round ends.
        listener.Reset();
    }
}

TEST_F(TreeTest, DelayedContentIsMadeOnceWhenTheRowComesIntoView) {
    Tree()->EnableDelayListItemAdd(1);
    // Set on the tree before the nodes are added; a node takes the colour over when its row is
    // filled.
    Tree()->SetTextColor(kRed);
    GrowFlat(50);
    // The tree is 124 high and shows about six rows of 20, so row 3 is filled at once and row 40
    // waits.
    EXPECT_THAT(nodes["3"]->filledAt, ElementsAre(1));
    EXPECT_THAT(nodes["40"]->filledAt, IsEmpty());

    // Row 40 comes into view twice but is filled the first time only.
    for (const int line : {40, 0, 40})
        List()->ShowLineAtTop(line);
    EXPECT_THAT(nodes["40"]->filledAt, ElementsAre(1));
    EXPECT_EQ(nodes["40"]->GetTextColor(), kRed);

    // Row 40 is at the top now, so "3" is out of view and merely notes the level for a later fill,
    // while "40" is filled again at once.
    Tree()->UpdateItem(nodes["3"], 0, nullptr);
    Tree()->UpdateItem(nodes["40"], 0, nullptr);
    EXPECT_EQ(nodes["3"]->GetDelayListItemLevel(), 1);
    EXPECT_THAT(nodes["40"]->filledAt, ElementsAre(1, 1));
}

TEST_F(TreeTest, ANewHeightMovesTheRowsBelow) {
    Grow({"a", "b"});
    int changed = -1;
    // The last argument reports whether the height changed: 0 while it is the same, 1 once it is
    // 45, and then the row below starts at 45.
    Tree()->UpdateItem(nodes["a"], 1, &changed);
    EXPECT_EQ(changed, 0);
    nodes["a"]->SetItemHeight(45);
    Tree()->UpdateItem(nodes["a"], 1, &changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(nodes["b"]->GetLstItem()->GetPos().y, 45);
}

TEST_F(TreeTest, ReorderingKeepsRowsAndDropsThoseOfDepartedNodes) {
    Grow({"a", "a1", "b", "c"});
    Tree()->SetExpand(1, nodes["a"]);
    Select("a1");
    const CWSCtrl kept = nodes["a"]->GetLstItem();
    const CWSCtrl dropped = nodes["b"]->GetLstItem();
    // Counted beforehand, so that the check covers this reordering and not earlier work.
    const int emptied = nodes["b"]->emptied;

    TreeRoot()->SetChildren(CImObj::ListOf({nodes["c"], nodes["a"]}));
    Tree()->UpdateItemOrder();
    EXPECT_EQ(Shown(), "c a a1");
    EXPECT_EQ(Selected(), "a1");
    // The handle still points at the same row, which moved to the second place, below the 20
    // pixels of "c".
    EXPECT_EQ(kept->GetPos().y, 20);
    EXPECT_TRUE(dropped.IsNull());
    EXPECT_EQ(nodes["b"]->emptied, emptied + 1);
}

TEST_F(TreeTest, APinnedNodeReportsItsClicks) {
    Grow({"a", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"});
    nodes["a"]->SetTopBerth(1);
    Tree()->SetExpandAll(1, {}, 1);
    // Scrolls the row of "a" out of view, so the click at the top meets its pinned copy. That
    // reports a notification of its own instead of the ordinary click.
    List()->ShowLineAtTop(3);
    mouse.Click({60, 20});
    EXPECT_THAT(Told("OnTreeTopBerthClickUp"), ElementsAre("a"));
    EXPECT_THAT(Told("OnTreeClickItemUp"), IsEmpty());
}

TEST_F(TreeTest, AStockNodeShowsItsIconsAndItsName) {
    const PictureFile closed(16, 16, kRed);
    const CImObT<CWSTreeItemEx> node = New<CWSTreeItemEx>(TreeRoot());
    node->SetImage2(0, 0, closed);
    node->SetImage(1, 0, SolidImg(16, 16, kGreen));
    node->SetImage(1, 2, SolidImg(16, 32, kBlue));
    node->SetImage(0, 3, SolidImg(16, 16, kYellow));
    node->SetNameW(L"Inbox");
    TreeRoot()->GetChildren()->AddTail(node);
    Tree()->UpdateTree();

    EXPECT_EQ(Paint()->BoundsOf(kRed), WLRect(14, 14, 30, 30));
    // The picture of 16 by 32 is scaled to a height of 16 and keeps its proportions, hence a width
    // of 8.
    EXPECT_EQ(Paint()->BoundsOf(kBlue), WLRect(36, 14, 44, 30));
    const CWSCtrl name = node->GetLstItem()->GetChild(2);
    EXPECT_STREQ(name->QueryText()->GetTextW()->GetStr(), L"Inbox");
    EXPECT_EQ(name->GetPos().x, 40);

    node->SetExpand(1);
    EXPECT_EQ(Paint()->BoundsOf(kGreen), WLRect(14, 14, 30, 30));
    mouse.Click({20, 20});
    EXPECT_EQ(List()->GetSel(), 0) << "the icon lets the click through";
}

TEST_F(TreeTest, AnyNotificationMayRebuildOrRemoveTheTree) {
    // With six notifications this makes 18 rounds, each on a new tree. The harm strikes once,
    // since it can raise the same notification again.
    const std::function<void()> harms[] = {[&] { Tree()->UpdateTree(); }, [&] { List()->DeleteAllItem(); },
                                           [&] { Remove(tree); }};
    for (const char* notification : {"OnTreeSelChange", "OnTreeClickItemDown", "OnTreeCanExpand", "OnBtnStateChange",
                                     "OnCtrlListItemShow", "OnCtrlListScroll"}) {
        for (const auto& harm : harms) {
            Remove(tree);
            MakeTree();
            Grow({"a", "a1", "a11", "a2", "b", "c", "d", "e", "f"});
            nodes["a1"]->SetAlwwaysExpand(1);
            bool struck = false;
            listener.On(notification, [&](const Notification&) {
                if (!std::exchange(struck, true))
                    harm();
            });

            mouse.Click({60, 60});
            Tree()->SetExpand(1, nodes["a"]);
            List()->MakeLineVisible(8, IWSCtrlList::kScrollLeast);
            Tree()->UpdateItemOrder();
            Tree()->SetExpand(0, nodes["a"]);
            // The listener refers to a variable of this round and must not outlive it.
            listener.Reset();
            EXPECT_TRUE(struck) << notification;
            // The list is either empty, after a deletion or removal, or complete with "a"
            // collapsed; nothing in between is accepted.
            EXPECT_THAT(Shown(), testing::AnyOf("", "a b c d e f")) << notification;
        }
    }
}

}  // namespace
