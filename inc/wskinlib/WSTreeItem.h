#pragma once

#include <array>

#include "corvane/img.h"
#include "tavlon/imcontainers.h"
#include "wskinlib/WSCtrl.h"

/// A node of a tree control. Derive from it to fill its row.
///
/// Make one with `New<X>(parentNode)` and append it to that parent's `GetChildren`; a root is made from the text
/// "root". A node owns its children and knows its parent and its row only weakly. A copy shares the children and the
/// row.
class QUILLET_API CWSTreeItem : public CImOQuery {
    IM_CLASS(CWSTreeItem, CImOQuery, "KELDRA")

    static constexpr int kNoLevel = -1;

    int _Init(const CImObj& param) override;

    /// Fill `GetLstItem` with controls; the root's children are at level 1. The answer is not used.
    virtual int OnListItemAdd(int level) { return -1; }
    /// The row's content is about to go.
    virtual void OnListItemDel() {}
    /// Whether `FindItem` is to find this node.
    virtual int CheckItem(CImObj key, unsigned long flags) { return 0; }

    /// The first match in this subtree, a node before its children, whether expanded or not.
    CImObj FindItem(CImObj key, unsigned long flags);
    /// Empty for a root, and once the parent is gone. A node moved to another list gets the holder of that list as its
    /// parent at the tree's next `IWSTreeCtrl::UpdateTree`, or sooner, once gone from its old list, when the holder is
    /// expanded.
    CImObj GetParent() { return m_parent->GetObj(); }
    /// Whether `node` is an ancestor of this one.
    int IsOwnerBy(CImObj node);
    /// In display order. Changes show after `IWSTreeCtrl::UpdateTree`. The list refuses, with a null position, a node
    /// that holds this one in its own subtree, this one included. A node listed more than once, here or in the lists
    /// of other nodes, belongs where the tree meets it first, a node before its children: it is shown there alone,
    /// and the tree logs the other places.
    CImObT<IImList> GetChildren();
    /// Ignored, and logged, when a node of the list has this node, or the list itself, in its subtree, or when the list
    /// follows a rule of another kind. A list of the core (`CImObj::ListOf`, `CImTavlon::NewList`) takes the rule of
    /// the lists of `GetChildren` and refuses the same insertions from then on. Insertions into a list of the host's
    /// own `IImList` class cannot be checked: such a list must not be made to hold an ancestor of its node.
    void SetChildren(CImObj list);

    /// Only the flag: `IWSTreeCtrl::SetExpand` changes the rows too.
    void SetExpand(int expand) { _SetObj(m_expanded, expand != 0); }
    int GetExpand() const { return m_expanded; }
    /// Such a node is expanded whenever `IWSTreeCtrl::SetExpand` expands its parent.
    void SetAlwwaysExpand(int on) { _SetObj(m_alwaysExpanded, on != 0); }
    int GetAlwwaysExpand() const { return m_alwaysExpanded; }
    /// Makes the node's row a group header, which stays pinned while the rows after it scroll by.
    void SetTopBerth(int on) { _SetObj(m_topBerth, on != 0); }
    int GetTopBerth() const { return m_topBerth; }

    /// 0 has the row filled at once, even in a tree that delays content.
    void EnableDelayListItemAdd(int enable) { _SetObj(m_mayDelay, enable != 0); }
    int IsEnableDelayListItemAdd() const { return m_mayDelay; }
    /// Calls `OnListItemAdd`, or when delaying is asked for and allowed only notes the level. `kNoLevel` drops the
    /// note.
    void SetDelayListItemLevel(int level, int delay);
    int GetDelayListItemLevel() const { return m_pendingLevel; }

    /// The row that shows the node; null while there is none.
    void SetLstItem(CWSCtrl row) { _SetObj(m_row, std::move(row)); }
    CWSCtrl GetLstItem() const { return m_row; }
    void SetUserObj(CImObj value) { _SetObj(m_userObj, std::move(value)); }
    CImObj GetUserObj() const { return m_userObj; }
    void SetItemHeight(int height) { _SetObj(m_height, height); }
    int GetItemHeight() const { return m_height; }
    /// Where the row's content starts. The tree does not indent by level.
    void SetIndent(int indent) { _SetObj(m_indent, indent); }
    int GetIndent() const { return m_indent; }

    /// Carried for derived classes to use; `kNoColor` until set.
    void SetHoverColor(COLORREF color) { _SetObj(m_hoverColor, color); }
    COLORREF GetHoverColor() const { return m_hoverColor; }
    void SetDownColor(COLORREF color) { _SetObj(m_downColor, color); }
    COLORREF GetDownColor() const { return m_downColor; }
    void SetNomalColor(COLORREF color) { _SetObj(m_normalColor, color); }
    COLORREF GetNomalColor() const { return m_normalColor; }
    void SetTextColor(COLORREF color) { _SetObj(m_textColor, color); }
    COLORREF GetTextColor() const { return m_textColor; }

private:
    friend class CWSTreeCtrl;

    /// A copy to walk while hooks run. Unlike `GetChildren` it gives a leaf no list.
    ImStlVector SnapshotChildren() const { return m_children->Snapshot(); }
    /// Makes `parent`, whose list holds this node, its parent.
    void Adopt(const CImObj& parent);
    /// Whether the subtree of `top`, `top` included, holds `node` or has `children` as a node's children list.
    static bool SubtreeHolds(const CImObj& top, const CWSTreeItem* node, const IImList* children);
    /// The rule of every children list: nothing goes under itself.
    static bool MayTake(const IImList& children, const CImObj& value);

    CImObT<IImList> m_children;
    CImObT<IImRef> m_parent;
    CWSCtrl m_row;
    CImObj m_userObj;
    int m_height = 20;
    int m_indent = 2;
    int m_pendingLevel = kNoLevel;
    COLORREF m_hoverColor = kNoColor;
    COLORREF m_downColor = kNoColor;
    COLORREF m_normalColor = kNoColor;
    COLORREF m_textColor = kNoColor;
    bool m_expanded = false;
    bool m_alwaysExpanded = false;
    bool m_topBerth = false;
    bool m_mayDelay = true;
};

/// A node whose row shows up to three icons and a name.
class QUILLET_API CWSTreeItemEx : public CWSTreeItem {
    IM_CLASS(CWSTreeItemEx, CWSTreeItem, "KELDRA")

    static constexpr int kIconCount = 3;

    int OnListItemAdd(int level) override;
    void OnListItemDel() override;

    /// Each icon has a picture for the collapsed and one for the expanded node; a missing one falls back on the other.
    /// The setters do not refresh the row. `SetImage2` loads as `CImg::SetW` does.
    void SetImage(int expanded, int index, CImg image);
    void SetImage2(int expanded, int index, const wchar_t* path, int width = 0, int height = 0,
                   const wchar_t* fallbackPath = nullptr);
    CImg GetImage(int expanded, int index) const;
    /// Sets the flag and switches the icons.
    void SetExpand(int expand);

    void SetNameW(const wchar_t* name) { _SetStrW(m_name, name); }
    const wchar_t* GetName() const { return m_name->GetStr(); }
    /// A second text, for derived classes to show.
    void SetNumberW(const wchar_t* number) { _SetStrW(m_number, number); }
    const wchar_t* GetNumber() const { return m_number->GetStr(); }

protected:
    /// Null while the row has no content, or the name is empty.
    CWSCtrl GetNameCtrl() const { return m_nameCtrl; }

private:
    struct Icon {
        CImg collapsed;
        CImg expanded;
        CWSCtrl ctrl;
    };

    CImg GetCurImg(const Icon& icon) const;
    void UpdateImage();
    /// Answers the x at which the icons end.
    int AddIcons(const CWSCtrl& row);

    std::array<Icon, kIconCount> m_icons;
    CImObT<IImWStr> m_name;
    CImObT<IImWStr> m_number;
    CWSCtrl m_nameCtrl;
};
