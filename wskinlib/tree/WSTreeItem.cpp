/*
 * Provides the tree's nodes: one class keeps the parent, the children and a level waiting to be
 * shown, the other adds icons and a name. Child lists refuse a node that would close a circle,
 * since walks up the parents would not end in one. A row is filled when SetDelayListItemLevel
 * calls OnListItemAdd, at once or later when the row is shown. OnListItemDel drops the references
 * to the controls made there.
 */
#include "wskinlib/WSTreeItem.h"

#include <cstring>
#include <unordered_set>

#include "corvane/imgmgr.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"

using namespace wnd_lib;

namespace {

constexpr int kRowPadding = 2;
constexpr int kIconSpacing = 2;
/// Icons in a box no larger than this are left out.
constexpr int kTinyIcon = 4;
constexpr int kNameIndent = 10;
constexpr int kNameRightMargin = 4;

bool IsIconIndex(int index) {
    return index >= 0 && index < CWSTreeItemEx::kIconCount;
}

void ShowPicture(const CWSCtrl& icon, const CImg& picture) {
    // A picture that was made in memory has no file to be named by.
    if (*picture.GetFileNameW())
        icon->QueryStatic()->SetBkImageW(picture.GetFileNameW(), kNoColor);
    else
        icon->QueryStatic()->SetBkImage(picture, kNoColor);
}

}  // namespace

// A node starts either from its parent or from the text "root" in upper or lower case; anything
// else fails. Being given a parent does not put the node into that parent's list.
int CWSTreeItem::_Init(const CImObj& param) {
    if (param.IsQueryClass(CWSTreeItem::GetClassId())) {
        m_parent = param.MakeRef();
        return 1;
    }
    return _stricmp(param.GetAStr(), "root") == 0;
}

// Tests this node first and then each child's branch in list order, and returns the first match.
// An empty result means that nothing matched.
CImObj CWSTreeItem::FindItem(CImObj given, unsigned long flags) {
    if (_IsNull())
        return {};
    // The hooks are a host's code: what this frame holds across them, the key it was given included, is its own.
    using wnd_lib::WLHeld;
    using wnd_lib::WLLent;
    const WLHeld<CImObj> key(std::exchange(given, {}));
    const WLHeld<CImObj> self(_ThisObj());
    if (CheckItem(WLLent<CImObj>(key), flags))
        return self;
    const WLHeld<ImStlVector> children(SnapshotChildren());
    for (const CImObj& value : children) {
        const WLHeld<CImObT<CWSTreeItem>> child(value);
        if (CImObj found = child->FindItem(WLLent<CImObj>(key), flags); found.IsNotNull())
            return found;
    }
    return {};
}

// Tells whether the given node is an ancestor of this one; a node is not its own. The loop ends
// only because the parents form no circle.
int CWSTreeItem::IsOwnerBy(CImObj node) {
    for (CImObT<CWSTreeItem> above = GetParent(); above.IsNotNull(); above = above->GetParent()) {
        if (above.IsEqual(node))
            return 1;
    }
    return 0;
}

// Changes the parent link alone. The lists of the former and the new parent stay as they are.
void CWSTreeItem::Adopt(const CImObj& parent) {
    if (_IsNotNull() && !GetParent().IsEqual(parent))
        m_parent = parent.MakeRef();
}

// The list is made on first request, so a node never asked may have a null m_children. Its rule,
// MayTake, checks what is inserted later.
CImObT<IImList> CWSTreeItem::GetChildren() {
    if (_IsNotNull() && m_children.IsNull())
        m_children = g_tavlon->NewList(&MayTake);
    return m_children;
}

// Takes over a list made elsewhere, unless it follows another rule or one of its nodes leads back
// to this node or to the list itself. After a refusal the former children stay.
void CWSTreeItem::SetChildren(CImObj list) {
    if (_IsNull())
        return;
    const CImObT<IImList> children = list;
    if (const ImListRule rule = children->GetRule(); rule && rule != &MayTake) {
        IM_LOG_FAILED("the new children list follows a rule of its own");
        return;
    }
    for (const CImObj& child : children->Snapshot()) {
        if (SubtreeHolds(child, this, children.Get())) {
            IM_LOG_FAILED("the new children hold their parent");
            return;
        }
    }
    // The host may go on inserting into its list, so the list checks each insertion itself from now on. A list of the
    // host's own class cannot, and stays unchecked.
    children->KeepRule(&MayTake);
    _SetObj(m_children, std::move(list));
}

// The rule knows only the list and not the node that owns it, so it looks for a node whose
// children are that list. If A holds B and A is to go into B's list, the search from A reaches B
// and refuses.
bool CWSTreeItem::MayTake(const IImList& children, const CImObj& value) {
    if (!SubtreeHolds(value, nullptr, &children))
        return true;
    IM_LOG_FAILED("the node holds its new parent");
    return false;
}

// Searches top and what lies below it for the given node or for the owner of the given list;
// either may be null and is then not looked for.
bool CWSTreeItem::SubtreeHolds(const CImObj& top, const CWSTreeItem* node, const IImList* children) {
    const CImObT<CWSTreeItem> first = top;
    const CWSTreeItem* leaf = first.Get();
    if (leaf && (leaf->m_children.IsNull() || leaf->m_children->GetCount() == 0))  // the common case of a new node
        return leaf == node || (children && leaf->m_children.Get() == children);

    // Nodes visited before are passed over, so shared branches are searched once and a circle in
    // the data cannot keep the loop running.
    std::unordered_set<const CWSTreeItem*> seen;
    std::vector<CImObT<CWSTreeItem>> waiting = {first};
    while (!waiting.empty()) {
        const CImObT<CWSTreeItem> at = std::move(waiting.back());
        waiting.pop_back();
        const CWSTreeItem* visited = at.Get();
        if (!visited || !seen.insert(visited).second)
            continue;
        if (visited == node || (children && visited->m_children.Get() == children))
            return true;
        for (const CImObj& child : visited->SnapshotChildren())
            waiting.emplace_back(child);
    }
    return false;
}

void CWSTreeItem::SetDelayListItemLevel(int level, int delay) {
    if (_IsNull())
        return;
    // Waiting takes both the node's consent and the caller's wish. Level 2 with delay 0 fills the
    // row now; with both set, 2 is stored until the row is shown. kNoLevel only clears what was
    // stored.
    const bool now = level != kNoLevel && !(m_mayDelay && delay);
    // Cleared before the hook is called, so a query from inside the hook finds nothing pending.
    m_pendingLevel = now ? kNoLevel : level;
    if (now)
        OnListItemAdd(level);
}

void CWSTreeItemEx::SetImage(int expanded, int index, CImg image) {
    if (IsIconIndex(index))
        _SetObj(expanded ? m_icons[index].expanded : m_icons[index].collapsed, std::move(image));
}

void CWSTreeItemEx::SetImage2(int expanded, int index, const wchar_t* path, int width, int height,
                              const wchar_t* fallbackPath) {
    if (!IsIconIndex(index))
        return;
    CImg image;
    image.SetW(path, width, height, fallbackPath);
    SetImage(expanded, index, image);
}

CImg CWSTreeItemEx::GetImage(int expanded, int index) const {
    if (!IsIconIndex(index))
        return {};
    return expanded ? m_icons[index].expanded : m_icons[index].collapsed;
}

void CWSTreeItemEx::SetExpand(int expand) {
    if (_IsNull() || expand == GetExpand())
        return;
    CWSTreeItem::SetExpand(expand);
    UpdateImage();
}

CImg CWSTreeItemEx::GetCurImg(const Icon& icon) const {
    // If the picture for the current state is missing, the other one serves: an icon with only a
    // collapsed picture shows it in both states. The result is null only if both are missing.
    const bool useExpanded = GetExpand() ? icon.expanded.IsNotNull() : icon.collapsed.IsNull();
    return useExpanded ? icon.expanded : icon.collapsed;
}

// Exchanges the pictures in place. Size and position stay as AddIcons set them until the row is
// filled again.
void CWSTreeItemEx::UpdateImage() {
    for (const Icon& icon : m_icons) {
        if (const CImg picture = GetCurImg(icon); picture.IsNotNull())
            ShowPicture(icon.ctrl, picture);
    }
}

// Builds the row's content from left to right, with the name starting after the last icon. The
// level is not used here, as the indent comes from GetIndent.
int CWSTreeItemEx::OnListItemAdd(int) {
    const CWSCtrl row = GetLstItem();
    if (row.IsNull())
        return -1;

    const int left = AddIcons(row) + kNameIndent;
    if (!m_name->IsEmpty()) {
        m_nameCtrl = g_skinRes->CreateStatic(row->GetOwner(), row, 0);
        m_nameCtrl->SetFromLTRB(left, kRowPadding, kNameRightMargin, 0, 1);
        m_nameCtrl->QueryText()->SetTextW(GetName());
    }
    return -1;
}

// Returns the x position after the last icon. A row 24 high gives a box of 20, and a picture
// filling it moves x on by 22. Icons without a picture take no room, and a row 8 high gets none at
// all.
int CWSTreeItemEx::AddIcons(const CWSCtrl& row) {
    int x = GetIndent();
    const int box = row->GetSize().cy - 2 * kRowPadding;
    if (box <= kTinyIcon)
        return x;

    for (Icon& icon : m_icons) {
        const CImg picture = GetCurImg(icon);
        if (picture.IsNull())
            continue;
        const WLRect place = g_imgMgr->FitIntoBox(box, box, picture.GetWidth(), picture.GetHeight());
        icon.ctrl = g_skinRes->CreateStaticDraw(row->GetOwner(), row);
        icon.ctrl->SetFromLTWH(x + place.left, kRowPadding + place.top, place.Width(), place.Height(), 1);
        // Both are off so that the icon does not take mouse messages meant for the row.
        icon.ctrl->SetProcessMouseMsg(0);
        icon.ctrl->SetAcceptMouseMsg(0);
        ShowPicture(icon.ctrl, picture);
        x += place.Width() + kIconSpacing;
    }
    return x;
}

// Only lets go of the controls; removing them from the row is left to the tree control.
void CWSTreeItemEx::OnListItemDel() {
    for (Icon& icon : m_icons)
        icon.ctrl.Clear();
    m_nameCtrl.Clear();
}
