#include <algorithm>
#include <vector>

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"

namespace {

/// Whether the chain of focus-accept controls that starts at `ctrl` comes back to it.
bool PassesFocusToItself(IWSkinCtrl* ctrl) {
    std::vector<IWSkinCtrl*> passed;
    IWSkinCtrl* next = ctrl;
    while (next && std::ranges::find(passed, next) == passed.end()) {
        passed.push_back(next);
        next = next->GetFocusAccept();
    }
    return next == ctrl;
}

}  // namespace

template <class... Args>
void CWSkinCtrl::HookThenChildren(void (IWSkinCtrl::*hook)(Args...), void (IWSCtrlSet::*broadcast)(Args...),
                                  Args... args) {
    const CWSCtrlGuard self(this);
    (GetEventCtrl()->*hook)(args...);
    if (self.IsNull() || m_children->GetCount() == 0 || !GetOwnerWnd())
        return;
    ((*m_children).*broadcast)(args...);
}

void CWSkinCtrl::OnLButtonUp(int x, int y, unsigned flags) {
    HookThenChildren(&IWSkinCtrl::_OnLButtonUp, &IWSCtrlSet::OnLButtonUp, x, y, flags);
}

void CWSkinCtrl::OnRButtonUp(int x, int y, unsigned flags) {
    HookThenChildren(&IWSkinCtrl::_OnRButtonUp, &IWSCtrlSet::OnRButtonUp, x, y, flags);
}

void CWSkinCtrl::OnMButtonUp(int x, int y, unsigned flags) {
    HookThenChildren(&IWSkinCtrl::_OnMButtonUp, &IWSCtrlSet::OnMButtonUp, x, y, flags);
}

void CWSkinCtrl::OnMouseMove(int x, int y, unsigned flags) {
    HookThenChildren(&IWSkinCtrl::_OnMouseMove, &IWSCtrlSet::OnMouseMove, x, y, flags);
}

void CWSkinCtrl::OnMouseWheel(int x, int y, short delta, unsigned flags) {
    HookThenChildren(&IWSkinCtrl::_OnMouseWheel, &IWSCtrlSet::OnMouseWheel, x, y, delta, flags);
}

LRESULT CWSkinCtrl::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) {
    const CWSCtrlGuard self(this);
    LRESULT result = GetEventCtrl()->_ProcessMessage(message, wParam, lParam, handled);
    if (handled != 1 && self.IsNotNull() && m_children->GetCount() > 0)
        result = m_children->ProcessMessage(message, wParam, lParam, handled);
    return handled == 1 ? result : 0;
}

void CWSkinCtrl::ResetState() {
    const CWSCtrlGuard self(this);
    GetEventCtrl()->_ResetState();
    if (self.IsNotNull() && m_children->GetCount() > 0)
        m_children->ResetState();
}

int CWSkinCtrl::GetCursor(int x, int y, HICON& cursor) {
    return m_children->GetCursor(x, y, cursor) != 0;
}

CWSCtrl CWSkinCtrl::FindMouseMsgCtrlByXY(int x, int y) {
    return GetRect().PtInRect(x, y) ? m_children->FindMouseMsgCtrlByXY(x, y) : CWSCtrl();
}

CWSCtrl CWSkinCtrl::FindProcessMouseMsgCtrlByXY(int x, int y) {
    return GetRect().PtInRect(x, y) ? m_children->FindProcessMouseMsgCtrlByXY(x, y) : CWSCtrl();
}

bool CWSkinCtrl::IsTopmostAt(int x, int y) {
    return GetOwner() && GetOwner()->GetRootCtrl()->FindProcessMouseMsgCtrlByXY(x, y) == this;
}

void CWSkinCtrl::SetCtrlCapture() {
    const CWSkinGuard owner(GetOwner());
    if (!owner)
        return;

    if (!HasCtrlCapture()) {
        const CWSCtrlGuard self(this);
        owner->SetCtrlCapture({});
        owner->ReleaseWndCapture();
        if (!owner || self.IsNull())
            return;
        owner->SetCtrlCapture(self);
    }
    owner->SetWndCapture();
}

void CWSkinCtrl::ClearCtrlCapture() {
    if (!HasCtrlCapture())
        return;
    GetOwner()->SetCtrlCapture({});
    GetOwner()->ReleaseWndCapture();
}

int CWSkinCtrl::HasCtrlCapture() {
    return GetOwner() && GetOwner()->GetCtrlCapture() == this;
}

void CWSkinCtrl::SetCtrlFocus() {
    const CWSkinGuard owner(GetOwner());
    if (!owner)
        return;

    if (m_focusAccept.IsNotNull() && !PassesFocusToItself(this)) {
        m_focusAccept->SetCtrlFocus();
        return;
    }

    if (!HasCtrlFocus())
        owner->SetCtrlFocus(this);
    if (owner)
        owner->GetWnd().SetFocus();
}

void CWSkinCtrl::ClearCtrlFocus() {
    if (!HasCtrlFocus())
        return;
    GetOwner()->SetCtrlFocus({});
    ::SetFocus(nullptr);
}

int CWSkinCtrl::HasCtrlFocus() {
    return GetOwner() && GetOwner()->GetCtrlFocus() == this;
}

void CWSkinCtrl::SetVisible(int visible) {
    if (_IsNull() || visible == m_visible)
        return;

    m_visible = visible;
    const CWSCtrlGuard self(this);
    self->ResetState();
    self->ShowCtrlWnd(visible);
    self->GetSkinEvent()->OnSkinCtrlVisibleChange(CWSCtrlLent(self));
    if (self.IsNotNull())
        m_parent->Invalidate();
}

int CWSkinCtrl::IsVisiblable() {
    if (!GetVisible())
        return 0;
    if (m_parent.IsNull() || (GetOwner() && m_parent == GetOwner()->GetRootCtrl()))
        return 1;
    return m_parent->IsVisiblable();
}

void CWSkinCtrl::SetEnable(int enable) {
    const CWSCtrlGuard self(this);
    if (m_parent.IsNotNull() && enable != m_enabled) {
        m_enabled = enable;
        ResetState();
    }
    if (self.IsNotNull())
        m_children->SetEnable(enable);
}
