#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinCtrlEx.h"
#include "wskinlib/WSkinTempl.h"

#include "tavlon/imlog.h"

namespace {

/// Whether `ctrl` is `top` or lies below it. The window's root control is never such a top.
bool IsInSubtree(const CWSCtrl& top, CWSCtrl ctrl) {
    IWSkin* owner = top->GetOwner();
    if (!owner)
        return false;
    for (const CWSCtrl root = owner->GetRootCtrl(); ctrl.IsNotNull() && ctrl != root; ctrl = ctrl->GetParent()) {
        if (ctrl == top)
            return true;
    }
    return false;
}

void TakeInputFromSubtree(const CWSkinRef& owner, const CWSCtrl& top) {
    if (owner && IsInSubtree(top, owner->GetCtrlFocus()))
        owner->SetCtrlFocus({});
    if (owner && IsInSubtree(top, owner->GetCtrlCapture()))
        owner->SetCtrlCapture({});
}

bool IsSelfOrAncestor(const CWSCtrl& candidate, CWSCtrl ctrl) {
    while (ctrl.IsNotNull() && ctrl != candidate)
        ctrl = ctrl->GetParent();
    return ctrl.IsNotNull();
}

}  // namespace

int CWSkinCtrl::RemoveChild(CWSCtrl given) {
    // The argument lives in the caller's frame, which a fault in a listener may cut short: this frame takes it.
    const CWSCtrlGuard child(std::exchange(given, {}));
    if (child.IsNull())
        return 0;

    const CWSCtrlGuard self(this);
    const CWSkinGuard owner(GetOwner());
    TakeInputFromSubtree(owner, child);
    // A focus listener may have removed it already, and a null handle would match any dead entry.
    return child.IsNull() || (self.IsNotNull() && m_children->Remove(child));
}

void CWSkinCtrl::RemoveAllChildren() {
    if (!GetOwner())
        return;

    const CWSCtrlGuard self(this);
    const CWSkinGuard owner(GetOwner());
    TakeInputFromSubtree(owner, self);
    if (self.IsNotNull())
        m_children->RemoveAll();
}

int CWSkinCtrl::ChangeChildIndex(CWSCtrl child, int index) {
    const CImObT<IWSCtrlSet> siblings = child->GetParent()->GetChildren();
    int current = 0;
    return siblings->Find(child, current) && siblings->ChangeIndex(child, index);
}

void CWSkinCtrl::AttachToNewParent(CWSCtrl newParent, int index) {
    const CWSCtrlGuard parent(std::exchange(newParent, {}));
    const CWSCtrlGuard self(this);
    if (_IsNull() || IsSelfOrAncestor(self, parent))
        return;

    if (const CWSCtrlGuard oldParent(m_parent); oldParent.IsNotNull()) {
        int current = 0;
        if (!oldParent->GetChildren()->Find(self, current))
            return;
        oldParent->GetChildren()->EraseAt(current);

        // No longer listed, so this only takes focus and capture away; their listeners may do anything.
        const bool hadNewParent = parent.IsNotNull();
        oldParent->RemoveChild(self);
        if (self.IsNull())
            return;
        if (hadNewParent && (parent.IsNull() || IsSelfOrAncestor(self, parent))) {
            Release();  // it has nowhere to go, and nobody else owns it
            return;
        }
    }
    m_parent = parent;
    parent->AddChild(self, index);
}

// A control is always made in its parent's window.
bool wskin_detail::ResolveParent(IWSkin*& skin, CWSCtrl& parent) {
    if (parent.IsNotNull())
        skin = parent->GetOwner();
    else if (skin)
        parent = skin->GetRootCtrl();
    return parent.IsNotNull();
}

bool wskin_detail::CreateInTree(CWSkinCtrl* ctrl, IWSkin* skin, const CWSCtrl& parent, int index) {
    if (!ctrl->Create(skin, CWSCtrlLent(parent)))
        IM_LOG_FAILED("!pNew->Create( pSkin , pParent )");
    else if (parent->AddChild(ctrl, index))
        return true;
    ctrl->Release();
    return false;
}

CImObj CWSkinCtrlEx::InternalNewObj(CImObj made, IWSkin* skin, CWSCtrl given, int index) {
    // Making a control may reach a host's code, and the arguments live in the caller's frame: this frame takes them.
    const wnd_lib::WLHeld<CImObT<CWSkinCtrlEx>> ctrl(std::exchange(made, {}));
    CWSCtrlGuard parent(std::exchange(given, {}));
    if (!wskin_detail::ResolveParent(skin, parent) || !ctrl->Create(skin, CWSCtrlLent(parent)) ||
        !parent->AddChild(ctrl, index))
        return {};
    ctrl->AddRef();
    return ctrl;
}

int CWSkinCtrlEx::Create(IWSkin* owner, CWSCtrl parent) {
    return _IsNotNull() && CWSkinCtrl::Create(owner, std::move(parent));
}

IWSkinCtrl* CWSkinCtrlEx::QueryCtrl() {
    return _IsNull() ? CWSkinCtrl::GetNull() : this;
}
