/*
 * Shows a tree of nodes as a flat list of rows, in which a node's descendants follow directly
 * after it. A shown node and its row point at each other, and the code moves between tree and list
 * through these two links. UpdateTree makes the rows anew, SetExpand adds or removes those of one
 * branch, and UpdateItemOrder sorts the ones that exist. Node hooks and event listeners may change
 * the tree or end the control in the middle of a step, so guards are tested and row positions
 * looked up again after such calls.
 */
#include "wskinlib/WSTreeCtrl.h"

#include <algorithm>
#include <unordered_set>

#include "list/ThumbDrag.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkin.h"

namespace {

constexpr COLORREF kWarmTint = RGB(255, 241, 188);
constexpr COLORREF kCoolTint = RGB(190, 228, 248);

using Node = CImObT<CWSTreeItem>;
using wnd_lib::WLHeld;

Node NodeOf(const CWSCtrl& row) {
    return row->GetUserObj();
}

// The link to the row and the pending level are cleared before the hook runs, so the hook finds a
// node without a row and nothing is left to be filled later.
void DetachRow(const Node& node) {
    node->SetLstItem({});
    node->SetDelayListItemLevel(CWSTreeItem::kNoLevel, 0);
    node->OnListItemDel();
}

/// Leaves a node alone that a hook has meanwhile given another row.
void DetachNodeOf(const CWSCtrl& row) {
    if (const WLHeld<Node> node(NodeOf(row)); node->GetLstItem() == row)
        DetachRow(node);
}

/// Answers whether the row's height had to change to the node's.
bool EmptyRow(const Node& node, const CWSCtrl& row) {
    // The node lets go of its controls before the row drops them. The hook may end the row too,
    // hence the null test that follows.
    node->OnListItemDel();
    row->RemoveAllChildren();
    if (row.IsNull() || row->GetSize().cy == node->GetItemHeight())
        return false;
    row->SetFromLTRH(0, row->GetPos().y, 0, node->GetItemHeight(), 1);
    return true;
}

}  // namespace

CWSTreeCtrl::~CWSTreeCtrl() {
    CWSTreeCtrl::Destroy();
}

int CWSTreeCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    CWSkinCtrlList::Create(owner, std::move(parent));
    // This text is what CWSTreeItem::_Init accepts in place of a parent.
    m_root = New<CWSTreeItem>("root");
    return 1;
}

void CWSTreeCtrl::Destroy() {
    // The nodes are a host's code, so they go when this control is done with.
    const WLHeld<Node> root(std::move(m_root));
    // The local hold outlasts this call, so the nodes still exist while the base class takes the
    // list down.
    CWSkinCtrlList::Destroy();
}

// Returns a copy without the null entries, so callers can loop over it while hooks change the real
// list.
std::vector<Node> CWSTreeCtrl::ChildrenOf(const Node& node) {
    std::vector<Node> children;
    for (Node child : node->SnapshotChildren()) {
        if (child.IsNotNull())
            children.push_back(std::move(child));
    }
    return children;
}

// Lists what lies below top, parents before children and siblings in list order: a root with A and
// B, where A holds A1, gives A, A1, B. A node in several lists counts only where it is met first,
// and since top counts as met from the start, a circle ends the walk. With adopt set, a node's
// parent becomes the holder of the list it was met in.
std::vector<Node> CWSTreeCtrl::Walk(const Node& top, bool adopt) {
    std::vector<Node> found;
    std::unordered_set<const CWSTreeItem*> met = {top.Get()};
    std::vector<std::pair<Node, Node>> waiting;  // a node, and the node in whose list it was met
    const auto await = [&](const Node& holder) {
        const std::vector<Node> children = ChildrenOf(holder);
        // Pushed from the last, because the stack hands out the latest entry first.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            waiting.emplace_back(*child, holder);
    };
    await(top);
    while (!waiting.empty()) {
        const auto [node, holder] = std::move(waiting.back());
        waiting.pop_back();
        if (!met.insert(node.Get()).second)
            continue;
        if (adopt)
            node->Adopt(holder);
        found.push_back(node);
        await(node);
    }
    return found;
}

// Decides whether a node found in holder's list must get its row somewhere else. That is so if its
// present parent still lists it, or if it is an ancestor of holder.
bool CWSTreeCtrl::IsHeldElsewhere(const Node& node, const Node& holder) {
    // A node that has left its parent's list since the last rebuild belongs to the list that holds it now.
    const Node parent = node->GetParent();
    if (parent.IsEqual(holder))
        return false;
    // Until the next rebuild, adopting an ancestor of the holder would send the parents round in a circle.
    if (holder->IsOwnerBy(node))
        return true;
    const std::vector<Node> listed = ChildrenOf(parent);
    return std::ranges::find(listed, node) != listed.end();
}

// Null gives -1 and the root 0. A child of the root stops the loop at once and gets 1, its own
// child gets 2.
int CWSTreeCtrl::GetItemLevel(CImObj node) {
    if (node.IsNull())
        return -1;
    if (node.IsEqual(m_root))
        return 0;
    int level = 1;
    for (Node above = Node(node)->GetParent(); above.IsNotNull() && above != m_root; above = above->GetParent())
        ++level;
    return level;
}

int CWSTreeCtrl::GetExpand(CImObj node) {
    if (node.IsNotNull())
        return Node(node)->GetExpand();
    // Without a node the question is about the whole tree: one expanded top node that has children
    // is enough for a yes.
    return std::ranges::any_of(ChildrenOf(m_root),
                               [](const Node& top) { return top->GetExpand() && top->m_children->GetCount() > 0; });
}

CWSCtrl CWSTreeCtrl::MakeRow(const Node& node, int index) {
    const CWSCtrl row = InsertColorItem(index, node->GetItemHeight());
    row->QueryBtn()->SetCaseIndex(node->GetTopBerth() ? CWSkinCtrlListColorItem::kHeaderCase : 0);
    IWSkinBtnColor* colors = row->QueryBtnColor();
    if (GetSelOnBtnUp()) {
        colors->SetBkColor(kNoColor, kCoolTint, kCoolTint, kNoColor);
        colors->SetSelBkColor(kWarmTint);
    } else {
        colors->SetBkColor(kNoColor, kWarmTint, kCoolTint, kNoColor);
    }
    // Both links are set before the row gets content, because the hooks and the searches for
    // descendants go through them.
    node->SetLstItem(row);
    row->SetUserObj(node);
    HandColorsTo(node);
    return row;
}

// A colour the control was not given leaves the node's own setting as it is.
void CWSTreeCtrl::HandColorsTo(const Node& node) const {
    if (m_normalColor != kNoColor)
        node->SetNomalColor(m_normalColor);
    if (m_downColor != kNoColor)
        node->SetDownColor(m_downColor);
    if (m_hoverColor != kNoColor)
        node->SetHoverColor(m_hoverColor);
    if (m_textColor != kNoColor)
        node->SetTextColor(m_textColor);
}

void CWSTreeCtrl::FillRowNow(const Node& node, int level) {
    HandColorsTo(node);
    // A delay of 0 makes the node fill its row within this call instead of storing the level.
    node->SetDelayListItemLevel(level, 0);
}

void CWSTreeCtrl::UpdateItemOnShow(CWSCtrl item) {
    const WLHeld<Node> node(NodeOf(item));
    // A level other than kNoLevel means the filling was put off. Filling resets it, so showing the
    // row again does not fill it twice.
    if (const int level = node->GetDelayListItemLevel(); level != CWSTreeItem::kNoLevel)
        FillRowNow(node, level);
}

// Returns the index after the last row of the node's branch, starting at index. For rows A, A1,
// A2, B and node A, a start at 1 gives 3. It relies on a branch being unbroken in the list and on
// parents being set correctly.
int CWSTreeCtrl::SkipDescendants(const Node& node, int index) {
    const std::vector<CWSCtrl>& rows = Rows();
    while (index < std::ssize(rows) && NodeOf(rows[index])->IsOwnerBy(node))
        ++index;
    return index;
}

// Puts in the node's row at index and, if the node is expanded, the rows below it. On success
// index has moved past the whole branch, ready for the next sibling. False means that the control
// or the row is gone and the caller must stop.
bool CWSTreeCtrl::InsertRows(const Node& node, int level, int& index) {
    const CWSCtrlGuard self(this);
    const CWSCtrlGuard row(MakeRow(node, index));
    node->SetDelayListItemLevel(level, m_delayContent);
    // Filling the row may have run a hook that moved or removed it, so its position is looked up
    // again.
    const int rowIndex = self.IsNull() ? -1 : FindIndexNear(row, index);
    if (rowIndex == -1)
        return false;

    index = SkipDescendants(node, rowIndex + 1);
    // A hook may have opened the node already. With the row at 4 and two descendants shown, index
    // is 7 and not 5, and inserting the children again would repeat work.
    const bool hookShowedChildren = index > rowIndex + 1;
    return !node->GetExpand() || hookShowedChildren || InsertChildRows(node, level, index, false);
}

// Adds the rows for the node's children from index on. With openAlwaysExpanded set, children that
// ask to be always expanded are opened as well, which leads back here through ChangeExpand for
// their own children.
bool CWSTreeCtrl::InsertChildRows(const Node& node, int level, int& index, bool openAlwaysExpanded) {
    const CWSCtrlGuard self(this);
    const WLHeld<std::vector<Node>> children(ChildrenOf(node));
    for (const Node& child : children) {
        // A node shown already, or listed first under another node, has its one row elsewhere.
        if (child->GetLstItem().IsNotNull() || IsHeldElsewhere(child, node)) {
            IM_LOG_FAILED("the node is shown where it is listed first");
            continue;
        }
        // The parent has to be right before the row goes in, since SkipDescendants recognises a
        // branch by its parents.
        child->Adopt(node);
        // InsertRows moves index past the child's branch, so the place where its row went in is
        // remembered for the searches below.
        const int hint = index;
        if (!InsertRows(child, level + 1, index))
            return false;
        if (!openAlwaysExpanded || !child->GetAlwwaysExpand())
            continue;

        const CWSCtrlGuard row(child->GetLstItem());
        // A listener's refusal just leaves the child closed and the loop goes on; only a failed
        // change ends it.
        if (MayChangeExpand(child, 1, hint) && !ChangeExpand(child, 1, hint))
            return false;
        const int rowIndex = self.IsNull() ? -1 : FindIndexNear(row, hint);
        if (rowIndex == -1)
            return false;
        // Opening the child has added rows, so the place for the next sibling is worked out anew.
        index = SkipDescendants(child, rowIndex + 1);
    }
    return true;
}

// Rebuilds the list from the nodes and then restores selection, scroll position, thumb drag and
// focus. The selection is restored by index, not by node, so after a change in the tree it may
// rest on another node.
void CWSTreeCtrl::UpdateTree() {
    const CWSCtrlGuard self(this);
    const int sel = GetSel();
    const int fv = GetFV();
    const ThumbDrag thumbDrag(GetScrollBar());
    const bool hadFocus = HasCtrlFocus();
    const WLHeld<Node> root(m_root);

    // Each rebuild takes a number of its own. If a nested call raises the counter, the outer
    // rebuild sees that it is outdated and leaves the rows to the nested one.
    const unsigned rebuild = ++m_rebuildCount;
    // A hook or listener that rebuilds the tree in the middle of this leaves no rows to make.
    const auto isCurrent = [&] { return self.IsNotNull() && m_rebuildCount == rebuild; };

    DetachRow(root);
    const WLHeld<std::vector<Node>> placed(PlaceNodes());
    // Nodes must lose their rows before the rows are deleted: InsertChildRows passes over a node
    // that still has one.
    for (const Node& node : placed) {
        if (isCurrent())
            DetachRow(node);
    }
    if (isCurrent())
        DeleteAllItem();
    if (int index = 0; isCurrent())
        InsertChildRows(root, 0, index, false);

    if (self.IsNotNull() && sel != -1)
        SelectFirstEnabled(sel);
    self->QueryCtrlList()->SetFV(fv);
    self->QueryCtrlList()->UpdateContentEx();
    thumbDrag.Resume();
    if (IWSkin* owner = self->GetOwner(); owner && hadFocus)
        owner->SetCtrlFocus(self);
}

void CWSTreeCtrl::SelectFirstEnabled(int index) {
    const int count = GetItemCount();
    // An index past the end falls back to the last row, and an empty list makes it -1. The search
    // goes downwards only: with five rows, 7 becomes 4, and if row 4 is disabled nothing is
    // selected.
    index = std::min(index, count - 1);
    while (index >= 0 && index < count && FindItemByIndex(index)->GetEnable() != 1)
        ++index;
    Select(index >= 0 && index < count ? index : -1, {});
}

void CWSTreeCtrl::UpdateItem(CImObj value, int relayout, int* heightChanged) {
    // Set first, so that the caller has a defined value after an early return too.
    if (heightChanged)
        *heightChanged = 0;
    // The argument lives in the caller's frame, which a fault in the node's hook may cut short: this frame takes it.
    const WLHeld<Node> node(std::exchange(value, {}));
    const CWSCtrlGuard row(node->GetLstItem());
    if (row.IsNull())
        return;

    const CWSCtrlGuard self(this);
    const bool resized = EmptyRow(node, row);
    if (heightChanged)
        *heightChanged = resized;
    if (self.IsNull() || row.IsNull())
        return;

    // The caller's layout wish counts only if the height changed. Mode 0 on a visible row fills it
    // at once, otherwise the level is stored or used as the delay setting says. Only mode 1 lays
    // the list out again.
    const int mode = resized ? relayout : 0;
    if (mode == 0 && row->GetVisible() == 1)
        FillRowNow(node, GetItemLevel(node));
    else
        node->SetDelayListItemLevel(GetItemLevel(node), m_delayContent);

    if (mode == 1)
        self->QueryCtrlList()->UpdateContentEx();
    else
        self->Invalidate(WSKIN_REDRAW_IMMEDIATE);
}

// Asks the listener, changes the rows of the branch and then puts the selection back on the row it
// was on. Nothing happens if the node already has that state or has no row in the list.
void CWSTreeCtrl::SetExpand(int expand, CImObj value) {
    const CWSCtrlGuard self(this);
    const WLHeld<Node> node(std::exchange(value, {}));
    if (!MayChangeExpand(node, expand, 0))
        return;

    const CWSCtrlGuard row(node->GetLstItem());
    const int index = FindIndexByItem(row);
    const CWSCtrlGuard selected(GetSelItem());
    // Opening a node above the selection shifts it, and closing may remove it. If row 2 opens with
    // three children, a selection on 5 moves to 8.
    const bool followSelection = selected.IsNotNull() && (index < GetSel() || !expand);

    if (ChangeExpand(node, expand, index) && followSelection) {
        const int moved = FindIndexNear(selected, GetSel());
        // If the selected row went with the closed branch, the node's own row is selected instead.
        Select(moved != -1 ? moved : FindIndexNear(row, index), {});
    }
    self->QueryCtrlList()->UpdateContentEx();
}

bool CWSTreeCtrl::MayChangeExpand(const Node& node, int expand, int hint) {
    const auto canChange = [&] { return node->GetExpand() != expand && FindIndexNear(node->GetLstItem(), hint) != -1; };
    const CWSCtrlGuard self(this);
    // The listener may rebuild the tree, or expand the node itself, so the test is repeated.
    return canChange() && GetSkinEvent()->OnTreeCanExpand(CWSCtrlLent(self), wnd_lib::WLLent<CImObj>(node), expand) &&
           self.IsNotNull() && canChange();
}

// Switches the node's state, refreshes its row and then adds or removes the rows below. The result
// is false if the control or the node's row did not last, and indexes held by the caller are then
// of no use.
bool CWSTreeCtrl::ChangeExpand(const Node& node, int expand, int hint) {
    const CWSCtrlGuard self(this);
    const CWSCtrlGuard row(node->GetLstItem());
    // The state is set before the row is emptied and refilled, so the new content can show it.
    node->SetExpand(expand);
    EmptyRow(node, row);
    if (self.IsNotNull() && row.IsNotNull())
        node->SetDelayListItemLevel(GetItemLevel(node), m_delayContent);
    const int rowIndex = self.IsNull() ? -1 : FindIndexNear(row, hint);
    if (rowIndex == -1)
        return false;

    int index = rowIndex + 1;
    const int end = SkipDescendants(node, index);
    // The node is asked again, as a hook may have switched it back. Rows already present between
    // index and end mean that the children are shown.
    if (!node->GetExpand())
        RemoveRows(node, index, end);
    else if (end == index && !InsertChildRows(node, GetItemLevel(node), index, true))
        return false;
    return self.IsNotNull() && row.IsNotNull();
}

void CWSTreeCtrl::RemoveRows(const Node& node, int first, int end) {
    const CWSCtrlGuard self(this);
    WLHeld<std::vector<CWSCtrl>> rows(Rows().begin() + first, Rows().begin() + end);
    // The row of a descendant that is being dragged is out of the list meanwhile, and goes with the others.
    if (const CWSCtrl lifted = GetLiftedRow(); lifted.IsNotNull() && NodeOf(lifted)->IsOwnerBy(node))
        rows.push_back(lifted);
    // The nodes are detached before the first row goes, so none of them points to a removed row
    // while RemoveRow runs.
    for (const CWSCtrl& row : rows)
        DetachNodeOf(row);
    // From the last, so that the rows that are about to go need not move up first.
    for (auto row = rows.rbegin(); row != rows.rend() && self.IsNotNull(); ++row)
        RemoveRow(*row);
}

// Sets the state of a whole branch, or of the whole tree for a null node, without asking the
// listener. The rows follow only when update is 1; until then the list shows the former state.
void CWSTreeCtrl::SetExpandAll(int expand, CImObj node, int update) {
    const WLHeld<Node> top(node.IsNull() ? m_root : Node(std::exchange(node, {})));
    if (top != m_root)
        top->SetExpand(expand);
    for (const Node& below : DescendantsOf(top))
        below->SetExpand(expand);

    const CWSCtrlGuard self(this);
    // After closing, the selected row might be one that the rebuild no longer makes.
    if (expand == 0)
        Select(-1, {});
    if (update == 1)
        self->QueryTreeCtrl()->UpdateTree();
}

// Puts the existing rows into the order of the nodes without making new ones. Rows whose nodes
// have left the tree are detached and removed, and the selection stays with its row, or is cleared
// if that row is gone.
void CWSTreeCtrl::UpdateItemOrder() {
    if (GetContent().IsNull())
        return;

    const CWSCtrlGuard self(this);
    const CWSCtrlGuard selected(GetSelItem());
    const bool hadSelection = selected.IsNotNull();
    const WLHeld<std::vector<CWSCtrl>> strays(SortRows());
    for (const CWSCtrl& row : strays) {
        DetachNodeOf(row);
        if (self.IsNull())
            return;
        RemoveRow(row);
    }
    if (self.IsNotNull() && hadSelection)
        Select(FindIndexNear(selected, GetSel()), {});
    self->QueryCtrlList()->UpdateContentEx();
}

// Refills the content's child list in tree order and returns the rows to be removed. For rows A,
// B, C and a tree that now lists C, A, the order becomes C, A, B and B is returned. Strays stay at
// the end of the list because the caller still has to remove them from it.
std::vector<CWSCtrl> CWSTreeCtrl::SortRows() {
    const std::vector<CWSCtrl> before = Rows();
    std::unordered_set<IWSkinCtrl*> unplaced(before.begin(), before.end());
    // Succeeds once per row, so a row cannot be inserted twice. A row that was not in the list,
    // such as a lifted one, fails.
    const auto take = [&](const CWSCtrl& row) { return row.IsNotNull() && unplaced.erase(row) != 0; };
    const CWSCtrl lifted = GetLiftedRow();
    bool liftedInTree = false;

    const CImObT<IWSCtrlSet> order = GetContent()->GetChildren();
    while (order->GetCount() > 0)
        order->EraseAt(order->GetCount() - 1);
    for (const Node& node : PlaceNodes()) {
        if (const CWSCtrl row = node->GetLstItem(); take(row))
            order->Insert(row, -1);
        else if (row.IsNotNull() && row == lifted)
            liftedInTree = true;
    }

    std::vector<CWSCtrl> strays;
    std::ranges::copy_if(before, std::back_inserter(strays), take);
    for (const CWSCtrl& row : strays)
        order->Insert(row, -1);
    // The lifted row stays out of the list, and leaves it if its node has left the tree.
    if (lifted.IsNotNull() && !liftedInTree)
        strays.push_back(lifted);
    return strays;
}

// Shared by the handlers below, which differ only in the event they name. An index of -1 sends an
// empty node and leaves the row untouched.
void CWSTreeCtrl::Notify(void (CWSkinEvent::*notification)(CWSCtrl, CImObj), int index, const CWSCtrl& row) {
    (GetSkinEvent()->*notification)(CWSCtrlLent(this),
                                    wnd_lib::WLLent<CImObj>(index == -1 ? CImObj() : row->GetUserObj()));
}

void CWSTreeCtrl::OnClickItemDown(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeClickItemDown, index, item);
}

void CWSTreeCtrl::OnClickItemUp(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeClickItemUp, index, item);
}

void CWSTreeCtrl::OnDblClickItem(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeDblClickItem, index, item);
}

void CWSTreeCtrl::OnRClickItemDown(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeRClickItemDown, index, item);
}

void CWSTreeCtrl::OnRClickItemUp(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeRClickItemUp, index, item);
}

void CWSTreeCtrl::OnSelChange(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeSelChange, index, item);
}

void CWSTreeCtrl::OnCtrlListTopBerthRClickUp(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeTopBerthRClickUp, index, item);
}

void CWSTreeCtrl::OnCtrlListTopBerthClickDown(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeTopBerthClickDown, index, item);
}

void CWSTreeCtrl::OnCtrlListTopBerthClickUp(IWSkin*, int index, CWSCtrl item) {
    Notify(&CWSkinEvent::OnTreeTopBerthClickUp, index, item);
}
