#include <algorithm>

#include "wskinlib/WSkinCtrl.h"

namespace {

/// One direction of the layout, so that rows and columns are the same routine.
struct Axis {
    LONG RECT::* nearEdge;
    LONG RECT::* farEdge;
    LONG SIZE::* length;
    int (IWSkinCtrl::*fills)();
    int nearBit;
    int farBit;
    int centerBit;

    int Bits() const { return nearBit | farBit | centerBit; }

    WSAnchor::Mode AlignmentOf(int gravity, WSAnchor::Mode otherwise) const {
        if (gravity & nearBit)
            return WSAnchor::kNear;
        if (gravity & farBit)
            return WSAnchor::kFar;
        return gravity & centerBit ? WSAnchor::kCenter : otherwise;
    }

    int Normalize(int gravity) const {
        if (gravity & nearBit)
            gravity &= ~farBit;
        return gravity & (nearBit | farBit) ? gravity & ~centerBit : gravity;
    }
};

constexpr Axis kHorizontal = {
    &RECT::left,         &RECT::right,         &SIZE::cx, &IWSkinCtrl::IsLayoutFillWidth, WSKIN_GRAVITY_LEFT,
    WSKIN_GRAVITY_RIGHT, WSKIN_GRAVITY_HCENTER};
constexpr Axis kVertical = {
    &RECT::top,           &RECT::bottom,        &SIZE::cy, &IWSkinCtrl::IsLayoutFillHeight, WSKIN_GRAVITY_TOP,
    WSKIN_GRAVITY_BOTTOM, WSKIN_GRAVITY_VCENTER};

/// One pass over the children of one container.
class LayoutPass {
public:
    LayoutPass(const CWSCtrl& container, const Axis& along, const Axis& across)
        : m_container(container),
          m_along(along),
          m_across(across),
          m_padding(container->GetLayoutPadding()),
          m_gravity(container->GetChildCtrlGravity()),
          m_fromFar(along.AlignmentOf(m_gravity, WSAnchor::kNear) == WSAnchor::kFar) {}

    void Run() {
        if (m_gravity & ~(m_along.Bits() | m_across.Bits()))
            return;

        m_position = m_padding.*Leading();
        if (m_along.AlignmentOf(m_gravity, WSAnchor::kNear) == WSAnchor::kCenter)
            m_position += SpaceToCenterIn() / 2;

        for (const CWSCtrl& child : IWSCtrlSet::Walker(*m_container->GetChildren(), m_fromFar)) {
            if (m_container.IsNull())
                return;
            if (child->GetVisible())
                Place(child);
        }
    }

private:
    LONG RECT::* Leading() const { return m_fromFar ? m_along.farEdge : m_along.nearEdge; }
    LONG RECT::* Trailing() const { return m_fromFar ? m_along.nearEdge : m_along.farEdge; }

    /// 0 when the children are not to be centred after all.
    int SpaceToCenterIn() const {
        const int length = m_container->GetSize().*m_along.length;
        int space = std::max<int>(length - m_padding.*m_along.nearEdge - m_padding.*m_along.farEdge, 0);
        for (const CWSCtrl& child : m_container->GetChildren()->Walk()) {
            if (!child->GetVisible())
                continue;
            if ((child.GetCtrl()->*m_along.fills)() || child->GetLayoutWeight() > 0)
                return 0;
            const RECT margin = child->GetLayoutMargin();
            space -= margin.*m_along.nearEdge + margin.*m_along.farEdge + child->GetSize().*m_along.length;
        }
        return space > 0 && space < length ? space : 0;
    }

    void Place(const CWSCtrl& child) {
        const RECT margin = child->GetLayoutMargin();
        m_position += margin.*Leading();
        const WSAnchor along = AnchorAlong(child, margin);
        const WSAnchor across = AnchorAcross(child, margin);
        if (&m_along == &kHorizontal)
            child->SetAnchors(along, across, 1);
        else
            child->SetAnchors(across, along, 1);
        if (child.IsNotNull())
            m_position += child->GetSize().*m_along.length + margin.*Trailing();
    }

    WSAnchor AnchorAlong(const CWSCtrl& child, const RECT& margin) {
        if (!m_filled && (child.GetCtrl()->*m_along.fills)()) {
            m_filled = true;
            const int rest = m_padding.*Trailing() + margin.*Trailing();
            return {WSAnchor::kBoth, m_fromFar ? rest : m_position, m_fromFar ? m_position : rest};
        }
        // Nothing is left after a filling child. Only a row from the right lets later children keep their width.
        const bool squeezed = m_filled && !(m_fromFar && &m_along == &kHorizontal);
        const int length = squeezed ? 0 : child->GetSize().*m_along.length;
        return {m_fromFar ? WSAnchor::kFar : WSAnchor::kNear, m_position, length};
    }

    WSAnchor AnchorAcross(const CWSCtrl& child, const RECT& margin) const {
        const int nearInset = m_padding.*m_across.nearEdge + margin.*m_across.nearEdge;
        const int farInset = m_padding.*m_across.farEdge + margin.*m_across.farEdge;
        if ((child.GetCtrl()->*m_across.fills)())
            return {WSAnchor::kBoth, nearInset, farInset};

        const int length = child->GetSize().*m_across.length;
        const WSAnchor::Mode mode =
            m_across.AlignmentOf(child->GetLayoutGravity(), m_across.AlignmentOf(m_gravity, WSAnchor::kNear));
        if (mode == WSAnchor::kCenter)
            return {mode, length / 2, length / 2};
        return {mode, mode == WSAnchor::kFar ? farInset : nearInset, length};
    }

    const CWSCtrl& m_container;
    const Axis& m_along;
    const Axis& m_across;
    const RECT m_padding;
    const int m_gravity;
    const bool m_fromFar;
    int m_position = 0;  ///< of the next child, from the edge where the pass starts
    bool m_filled = false;
};

}  // namespace

int CWSkinCtrl::_GetGravity(int gravity) {
    gravity = kHorizontal.Normalize(kVertical.Normalize(gravity));
    if (gravity != 0 && (gravity & ~kHorizontal.Bits()) == 0)
        return gravity | WSKIN_GRAVITY_TOP;
    if (gravity != 0 && (gravity & ~kVertical.Bits()) == 0)
        return gravity | WSKIN_GRAVITY_LEFT;
    return gravity;
}

void CWSkinCtrl::UpdateLayoutOrientation(int recurse) {
    const CWSCtrlGuard self(this);
    if (IsLayoutOrientationHerizontal())
        LayoutPass(self, kHorizontal, kVertical).Run();
    else if (IsLayoutOrientationVertical())
        LayoutPass(self, kVertical, kHorizontal).Run();

    if (!recurse)
        return;
    for (const CWSCtrl& child : self->GetChildren()->Walk()) {
        if (self.IsNull())
            return;
        child->UpdateLayoutOrientation(recurse);
    }
}
