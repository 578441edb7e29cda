#include "wskinlib/WSkinPos.h"

#include "wskinlib/IWSkinCtrl.h"

using namespace wnd_lib;

namespace {

/// A control's place along one axis, relative to its parent.
struct Span {
    int start;
    int length;
};

Span Resolve(const WSAnchor& anchor, int parentLength) {
    switch (anchor.mode) {
    case WSAnchor::kFar:
        return {parentLength - anchor.first - anchor.second, anchor.second};
    case WSAnchor::kBoth:
        return {anchor.first, parentLength - anchor.first - anchor.second};
    case WSAnchor::kCenter:
        return {parentLength / 2 - anchor.first, anchor.first + anchor.second};
    default:
        return {anchor.first, anchor.second};
    }
}

/// The inverse of `Resolve`.
WSAnchor Measure(WSAnchor::Mode mode, Span span, int parentLength) {
    const int end = span.start + span.length;
    switch (mode) {
    case WSAnchor::kFar:
        return {mode, parentLength - end, span.length};
    case WSAnchor::kBoth:
        return {mode, span.start, parentLength - end};
    case WSAnchor::kCenter:
        return {mode, parentLength / 2 - span.start, end - parentLength / 2};
    default:
        return {mode, span.start, span.length};
    }
}

}  // namespace

void CWSkinPos::SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    if (apply == 1)
        UpdateObjPos();
}

void CWSkinPosX::SetLockObjPos(int lock) {
    if (_IsNotNull())
        CWSkinPos::SetLockObjPos(lock);
}

void CWSkinPosX::SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) {
    if (_IsNotNull())
        CWSkinPos::SetAnchors(horizontal, vertical, apply);
}

void CWSkinPosX::UpdatePosParam() {
    const CWSCtrl parent = m_ctrl->GetParent();
    if (parent.IsNull())
        return;

    const WLPoint& pos = m_ctrl->GetPos();
    const WLSize& size = m_ctrl->GetSize();
    m_horizontal = Measure(m_horizontal.mode, {pos.x, size.cx}, parent->GetSize().cx);
    m_vertical = Measure(m_vertical.mode, {pos.y, size.cy}, parent->GetSize().cy);
}

void CWSkinPosX::UpdateObjPos() {
    const CWSCtrlGuard parent(m_ctrl->GetParent());
    if (parent.IsNull() || m_horizontal.mode == kNone)
        return;

    const Span x = Resolve(m_horizontal, parent->GetSize().cx);
    const Span y = Resolve(m_vertical, parent->GetSize().cy);
    SetObjRect(x.start, y.start, x.length, y.length);
}

void CWSkinPosX::SetObjRect(int left, int top, int width, int height) {
    const CWSCtrlGuard ctrl(m_ctrl);
    const int update = GetLockObjPos() == 0;
    ctrl->SetPos(left, top, 0);
    ctrl->SetSize(width, height, update);
}
