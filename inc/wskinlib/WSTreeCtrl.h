#pragma once

#include "wskinlib/IWSTreeCtrl.h"
#include "wskinlib/WSTreeItem.h"
#include "wskinlib/WSkinCtrlList.h"

/// A control list whose rows show the nodes of a tree; see `IWSTreeCtrl`.
///
/// Each row is a coloured row whose user object is its node. Clicks and selection changes reach the listener at once,
/// as the `OnTree...` notifications; only middle clicks are posted as a list's.
class QUILLET_API CWSTreeCtrl : public CWSkinCtrlList, public TWSkinIntf<IWSTreeCtrl> {
public:
    CWSTreeCtrl() = default;
    CWSTreeCtrl(const CWSTreeCtrl&) = default;
    CWSTreeCtrl& operator=(const CWSTreeCtrl&) = default;
    ~CWSTreeCtrl() override;

    IWSTreeCtrl* QueryTreeCtrl() override { return this; }
    int Create(IWSkin* owner, CWSCtrl parent) override;
    /// The nodes' hooks are not called.
    void Destroy() override;

    using CWSkinCtrlList::OnCtrlListTopBerthClickDown;
    using CWSkinCtrlList::OnCtrlListTopBerthClickUp;
    using CWSkinCtrlList::OnCtrlListTopBerthRClickUp;
    void UpdateItemOnShow(CWSCtrl item) override;
    void OnClickItemDown(IWSkin* owner, int index, CWSCtrl item) override;
    void OnClickItemUp(IWSkin* owner, int index, CWSCtrl item) override;
    void OnDblClickItem(IWSkin* owner, int index, CWSCtrl item) override;
    void OnRClickItemDown(IWSkin* owner, int index, CWSCtrl item) override;
    void OnRClickItemUp(IWSkin* owner, int index, CWSCtrl item) override;
    void OnSelChange(IWSkin* owner, int index, CWSCtrl item) override;
    void OnCtrlListTopBerthRClickUp(IWSkin* owner, int index, CWSCtrl item) override;
    void OnCtrlListTopBerthClickDown(IWSkin* owner, int index, CWSCtrl item) override;
    void OnCtrlListTopBerthClickUp(IWSkin* owner, int index, CWSCtrl item) override;

    CImObj GetRoot() override { return m_root; }
    void UpdateTree() override;
    void UpdateItem(CImObj node, int relayout, int* heightChanged) override;
    int GetItemLevel(CImObj node) override;
    void SetExpand(int expand, CImObj node) override;
    void SetExpandAll(int expand, CImObj node, int update) override;
    int GetExpand(CImObj node) override;
    void UpdateItemOrder() override;
    void EnableDelayListItemAdd(int enable) override { m_delayContent = enable; }
    int IsEnableDelayListItemAdd() override { return m_delayContent; }
    void SetNomalColor(COLORREF color) override { m_normalColor = color; }
    void SetDownColor(COLORREF color) override { m_downColor = color; }
    void SetHoverColor(COLORREF color) override { m_hoverColor = color; }
    void SetTextColor(COLORREF color) override { m_textColor = color; }

private:
    using Node = CImObT<CWSTreeItem>;

    static std::vector<Node> ChildrenOf(const Node& node);
    /// All the nodes below `top`, each before its children and once, where it is met first. `adopt` makes the node
    /// in whose list each was met its parent.
    static std::vector<Node> Walk(const Node& top, bool adopt);
    static std::vector<Node> DescendantsOf(const Node& top) { return Walk(top, false); }
    /// The nodes of the tree, as `DescendantsOf` the root, each given its parent in the tree.
    std::vector<Node> PlaceNodes() const { return Walk(m_root, true); }
    /// Whether `node`, met in the list of `holder`, is still listed by another parent, where it is shown instead, or is
    /// still an ancestor of `holder`. Either waits for the next rebuild to find its place.
    static bool IsHeldElsewhere(const Node& node, const Node& holder);

    // Those that answer a flag call out, and answer false when that took away the tree or the row being worked on.
    // `index` is where the next row goes, and moves past the rows that were made.
    bool InsertRows(const Node& node, int level, int& index);
    bool InsertChildRows(const Node& node, int level, int& index, bool openAlwaysExpanded);
    bool ChangeExpand(const Node& node, int expand, int hint);
    /// Asks the listener. `hint` is where the node's row probably stands.
    bool MayChangeExpand(const Node& node, int expand, int hint);
    /// Takes the rows of `node`'s descendants from `first` to `end`, and that of a descendant being dragged.
    void RemoveRows(const Node& node, int first, int end);
    /// The first index from `index` on whose row shows no descendant of `node`.
    int SkipDescendants(const Node& node, int index);

    CWSCtrl MakeRow(const Node& node, int index);
    void HandColorsTo(const Node& node) const;
    void FillRowNow(const Node& node, int level);
    void SelectFirstEnabled(int index);
    /// Puts the rows in the order of the nodes. Those of no node in the tree come last, and are answered, with the row
    /// that a drag has lifted if its node has left the tree.
    std::vector<CWSCtrl> SortRows();
    void Notify(void (CWSkinEvent::*notification)(CWSCtrl, CImObj), int index, const CWSCtrl& row);

    Node m_root;
    unsigned m_rebuildCount = 0;
    int m_delayContent = 0;
    COLORREF m_hoverColor = kNoColor;
    COLORREF m_downColor = kNoColor;
    COLORREF m_normalColor = kNoColor;
    COLORREF m_textColor = kNoColor;
};
