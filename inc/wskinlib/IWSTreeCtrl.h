#pragma once

#include "wskinlib/WSCtrl.h"

/// A tree of `CWSTreeItem` nodes, shown as the rows of a control list; `QueryCtrlList` reaches that list.
///
/// Append nodes to the root's children and call `UpdateTree`. A node has a row while all its ancestors below the root
/// are expanded. A click expands nothing by itself: the listener calls `SetExpand`. Where rows come or go, the
/// selection is put back as `SetSel` with no key held would put it, whatever keys are down.
class IWSTreeCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSTreeCtrl)

    /// The root has no row.
    virtual CImObj GetRoot() { return {}; }
    /// Rebuilds every row, as is needed after nodes were added, moved or removed. Each node's parent becomes the node
    /// whose list holds it; one listed twice gets one row. The selection keeps its index, not its node. Restoring it
    /// raises `OnTreeSelChange`, so a listener that rebuilds from there must not do so every time.
    virtual void UpdateTree() {}
    /// Rebuilds the content of one row. When its height has changed, `*heightChanged` (which may be null) becomes 1,
    /// and with `relayout` 1 the list is laid out.
    virtual void UpdateItem(CImObj node, int relayout, int* heightChanged) {}
    /// 0 for the root, 1 for its children; -1 for an empty value.
    virtual int GetItemLevel(CImObj node) { return -1; }

    /// Expands (1) or collapses (0) a node that has a row, unless `OnTreeCanExpand` refuses. A row of the subtree that
    /// a drag has lifted goes with the others, and does not come back at the drop.
    virtual void SetExpand(int expand, CImObj node) {}
    /// Sets the flags of a whole subtree (an empty value: the tree); the rows follow only with `update` 1. Collapsing
    /// clears the selection.
    virtual void SetExpandAll(int expand, CImObj node, int update) {}
    /// For an empty value: whether any top-level node with children is expanded.
    virtual int GetExpand(CImObj node) { return 0; }
    /// Sorts the existing rows into the present order of the nodes, and removes those whose nodes have left the tree.
    virtual void UpdateItemOrder() {}

    /// 1 puts off building a row's content until the row is first in view, which keeps long trees cheap.
    virtual void EnableDelayListItemAdd(int enable) {}
    virtual int IsEnableDelayListItemAdd() { return 0; }

    /// Colours handed to each node before it builds its row; `kNoColor` leaves the node's own.
    virtual void SetNomalColor(COLORREF color) {}
    virtual void SetDownColor(COLORREF color) {}
    virtual void SetHoverColor(COLORREF color) {}
    virtual void SetTextColor(COLORREF color) {}
};
