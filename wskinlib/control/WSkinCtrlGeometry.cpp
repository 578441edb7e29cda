#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"
#include "wskinlib/WSkinPos.h"

using namespace wnd_lib;

void CWSkinCtrl::SetPos(int x, int y, int update) {
    if (_IsNull())
        return;
    m_pos = {x, y};
    if (update == 1)
        UpdateCtrlRect();
}

void CWSkinCtrl::SetSize(int cx, int cy, int update) {
    if (_IsNull())
        return;
    m_size = {cx, cy};
    if (update == 1)
        UpdateCtrlRect();
}

const WLPoint& CWSkinCtrl::GetPos(POINT* out) {
    if (out)
        *out = m_pos;
    return m_pos;
}

const WLSize& CWSkinCtrl::GetSize(SIZE* out) {
    if (out)
        *out = m_size;
    return m_size;
}

const WLRect& CWSkinCtrl::GetRect(RECT* out) {
    if (out)
        *out = m_rect;
    return m_rect;
}

void CWSkinCtrl::UpdateCtrlRect() {
    if (_IsNull() || GetLockObjPos() == 1)
        return;

    WLPoint origin = GetPos();
    for (CWSCtrl ancestor = GetParent(); ancestor.IsNotNull(); ancestor = ancestor->GetParent()) {
        const WLPoint& offset = ancestor->GetPos();
        origin = {origin.x + offset.x, origin.y + offset.y};
    }

    const CWSCtrlGuard self(this);
    const WLRect old = GetRect();
    m_rect = WLRect::FromSize(origin.x, origin.y, GetSize().cx, GetSize().cy);
    AdjustCtrlRect();
    if (self.IsNotNull() && GetRect() != old) {
        m_lastRect = old;
        OnCtrlRectChange();
        self->GetSkinEvent()->OnSkinCtrlRectChange(CWSCtrlLent(self));
    }
    if (self.IsNotNull())
        m_lastRect = GetRect();
}

void CWSkinCtrl::OnCtrlRectChange() {
    const CWSCtrlGuard self(this);
    m_position->UpdatePosParam();
    GetEventCtrl()->_OnCtrlRectChange();
    if (self.IsNotNull())
        m_children->OnParentCtrlRectChange();
}

void CWSkinCtrl::CalcOwnerWndSize(SIZE* wanted, SIZE* out) {
    if (!GetOwner() || !wanted || !out) {
        IWSkinCtrl::CalcOwnerWndSize(wanted, out);
        return;
    }
    const WLRect window = GetOwner()->GetWnd().GetWindowRect();
    *out = {window.Width() + wanted->cx - GetSize().cx, window.Height() + wanted->cy - GetSize().cy};
}

void CWSkinCtrl::SetSkinCtrlPos(CImObT<IWSkinPos> position) {
    if (_IsNull())
        return;
    const CImObT<CWSkinPosX> bindable = position;
    bindable->SetCtrl(this);
    m_position = bindable;
}

void CWSkinCtrl::SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) {
    if (m_position.IsNotNull()) {
        // Applying them tells listeners, which may give the control another position object meanwhile.
        const wnd_lib::WLHeld<CImObT<IWSkinPos>> position(GetSkinCtrlPos());
        position->SetAnchors(horizontal, vertical, apply);
    } else if (horizontal.mode == kNear && vertical.mode == kNear) {
        SetPos(horizontal.first, vertical.first, 0);
        SetSize(horizontal.second, vertical.second, 1);
    }
}
