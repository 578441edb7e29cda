// The tree against the platform's tree view.

#include <windows.h>

#include <commctrl.h>

#include "Bench.h"
#include "Stage.h"

namespace {

using namespace bench;

constexpr int kFewGroups = 50;
// With 100 members each and one row per group, 50 groups make 5,050 rows and 200 make 20,200.
constexpr int kManyGroups = 200;
constexpr int kGroupSize = 100;
constexpr int kRowHeight = 20;
constexpr int kPagesScrolled = 40;

struct Group {
    std::wstring name;
    std::vector<std::wstring> members;
};

std::vector<Group> MakeGroups(int count) {
    std::vector<Group> groups(count);
    for (int i = 0; i < count; ++i) {
        groups[i].name = L"Group " + std::to_wstring(i + 1);
        for (int member = 1; member <= kGroupSize; ++member)
            groups[i].members.push_back(L"Member " + std::to_wstring(member) + L" of " + groups[i].name);
    }
    return groups;
}

class Tree {
public:
    static constexpr const char* kSide = "ours";

    Tree() : m_tree(g_skinRes->CreateTreeCtrl(m_stage.Skin(), {}, "scrollbarv_config")) {
        m_tree->SetFromLTRB(0, 0, 0, 0, 1);
        m_tree->QueryTreeCtrl()->EnableDelayListItemAdd(1);
    }

    HWND Window() const { return m_stage; }

    void Fill(std::span<Group> groups) {
        for (const Group& group : groups) {
            const CImObT<CWSTreeItem> node = Append(m_tree->QueryTreeCtrl()->GetRoot(), group.name, 0);
            node->SetExpand(1);
            for (const std::wstring& member : group.members)
                Append(node, member, kRowHeight);
        }
        m_tree->QueryTreeCtrl()->UpdateTree();
    }

    void ScrollPage() {
        const CWSCtrl bar = m_tree->QueryCtrlList()->GetScrollBar();
        bar->GetSkinEvent()->ScrollPageDown(bar);
    }

private:
    // Groups and members share one row height and differ in the indent alone: 0 for a group, one
    // row height for a member. The node is returned so that Fill() can hang members under it.
    static CImObj Append(const CImObT<CWSTreeItem>& parent, const std::wstring& name, int indent) {
        const CImObT<CWSTreeItemEx> node = New<CWSTreeItemEx>(parent);
        node->SetNameW(name.c_str());
        node->SetItemHeight(kRowHeight);
        node->SetIndent(indent);
        parent->GetChildren()->AddTail(node);
        return node;
    }

    SkinStage m_stage;
    CWSCtrl m_tree;
};

class TreeView {
public:
    static constexpr const char* kSide = "reference";

    TreeView() : m_view(m_stage.Add(WC_TREEVIEWW, TVS_NOTOOLTIPS)) { TreeView_SetItemHeight(m_view, kRowHeight); }

    HWND Window() const { return m_stage; }

    void Fill(std::span<Group> groups) {
        // Redraw stays off while rows go in, or the control would do display work for each
        // insertion. The InvalidateRect() at the end is what gets the new rows painted once redraw
        // is on again.
        SendMessageW(m_view, WM_SETREDRAW, FALSE, 0);
        for (Group& group : groups) {
            HTREEITEM node = Append(TVI_ROOT, group.name, TVIS_EXPANDED);
            for (std::wstring& member : group.members)
                Append(node, member, 0);
        }
        SendMessageW(m_view, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_view, nullptr, TRUE);
    }

    /// One row stays in view, as it does in the library's tree.
    void ScrollPage() {
        HTREEITEM first = TreeView_GetFirstVisible(m_view);
        // Steps one row fewer than fit: were the stage 600 high, with rows of 20, 29 steps would
        // take row 1 to row 30, the last in view, which then becomes the first.
        for (int row = 1; row < Stage::kHeight / kRowHeight; ++row)
            first = TreeView_GetNextVisible(m_view, first);
        TreeView_SelectSetFirstVisible(m_view, first);
    }

private:
    HTREEITEM Append(HTREEITEM parent, std::wstring& name, UINT state) {
        TVINSERTSTRUCTW insert = {};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_STATE;
        // pszText is not const in the Win32 structure, which is why the names are passed down as
        // mutable strings.
        insert.item.pszText = name.data();
        insert.item.state = state;
        insert.item.stateMask = TVIS_EXPANDED;
        return TreeView_InsertItem(m_view, &insert);
    }

    PlatformStage m_stage;
    HWND m_view;
};

template <class View, int GroupCount = kFewGroups>
double Fill() {
    std::vector<Group> groups = MakeGroups(GroupCount);
    View view;
    // The data and the empty view are made ahead, so the work handed to the timing is the filling
    // alone.
    Settle();
    return TimePainted(view, "tree_fill", [&] { view.Fill(groups); });
}

template <class View>
double Scroll() {
    std::vector<Group> groups = MakeGroups(kFewGroups);
    View view;
    view.Fill(groups);
    Settle();
    return TimePainted(view, "tree_scroll", [&] { view.ScrollPage(); }, kPagesScrolled);
}

const Register kFill({"tree_fill", Fill<Tree>, Fill<TreeView>, 1});
// Measures the tree against itself with four times the rows. Linear growth gives a ratio near 4
// and keeps the bar of 5, while quadratic growth would give about 16 and miss it.
const Register kScale({"tree_scale", Fill<Tree, kManyGroups>, Fill<Tree>, 5});
// A bar of 0.5 asks for at most half the reference's time.
const Register kScroll({"tree_scroll", Scroll<Tree>, Scroll<TreeView>, 0.5});

}  // namespace
