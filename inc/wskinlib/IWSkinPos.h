#pragma once

#include "wskinlib/WSkinDef.h"

/// How a control is held along one axis of its parent.
struct WSAnchor {
    enum Mode {
        kNone,
        kNear,    ///< `first` from the left or top edge; `second` long
        kFar,     ///< `first` from the right or bottom edge; `second` long
        kBoth,    ///< `first` from the near edge and `second` from the far one
        kCenter,  ///< from `first` before the centre line to `second` after it
    };

    Mode mode = kNone;
    int first = 0;
    int second = 0;
};

/// Anchors: rules that keep a control in its place while its parent is resized.
///
/// The letters of a setter name its arguments: distances from the parent's Left, Top, Right and Bottom edge, Width and
/// Height. A centred axis takes the distances of both edges from the centre line. The control moves at once only when
/// `apply` is exactly 1.
class QUILLET_API IWSkinPos {
    IM_INTERFACE(IWSkinPos, "KELDRA")

    using enum WSAnchor::Mode;

    /// While the lock is 1 the control's rectangle does not follow its position and size.
    virtual void SetLockObjPos(int lock) {}
    virtual int GetLockObjPos() { return 0; }

    // clang-format off
    void SetFromLTWH(int l, int t, int w, int h, int apply)      { SetAnchors({kNear,   l, w}, {kNear,   t, h}, apply); }
    void SetFromRTWH(int r, int t, int w, int h, int apply)      { SetAnchors({kFar,    r, w}, {kNear,   t, h}, apply); }
    void SetFromLBWH(int l, int b, int w, int h, int apply)      { SetAnchors({kNear,   l, w}, {kFar,    b, h}, apply); }
    void SetFromRBWH(int r, int b, int w, int h, int apply)      { SetAnchors({kFar,    r, w}, {kFar,    b, h}, apply); }
    void SetFromLTRH(int l, int t, int r, int h, int apply)      { SetAnchors({kBoth,   l, r}, {kNear,   t, h}, apply); }
    void SetFromLBRH(int l, int b, int r, int h, int apply)      { SetAnchors({kBoth,   l, r}, {kFar,    b, h}, apply); }
    void SetFromLTWB(int l, int t, int w, int b, int apply)      { SetAnchors({kNear,   l, w}, {kBoth,   t, b}, apply); }
    void SetFromRTWB(int r, int t, int w, int b, int apply)      { SetAnchors({kFar,    r, w}, {kBoth,   t, b}, apply); }
    void SetFromHCenterTH(int l, int t, int r, int h, int apply) { SetAnchors({kCenter, l, r}, {kNear,   t, h}, apply); }
    void SetFromHCenterBH(int l, int b, int r, int h, int apply) { SetAnchors({kCenter, l, r}, {kFar,    b, h}, apply); }
    void SetFromVCenterLW(int l, int t, int w, int b, int apply) { SetAnchors({kNear,   l, w}, {kCenter, t, b}, apply); }
    void SetFromVCenterRW(int r, int t, int w, int b, int apply) { SetAnchors({kFar,    r, w}, {kCenter, t, b}, apply); }
    void SetFromCenter(int l, int t, int r, int b, int apply)    { SetAnchors({kCenter, l, r}, {kCenter, t, b}, apply); }
    void SetFromLTRB(int l, int t, int r, int b, int apply)      { SetAnchors({kBoth,   l, r}, {kBoth,   t, b}, apply); }
    void SetFromHCenterTB(int l, int t, int r, int b, int apply) { SetAnchors({kCenter, l, r}, {kBoth,   t, b}, apply); }
    void SetFromVCenterLR(int l, int t, int r, int b, int apply) { SetAnchors({kBoth,   l, r}, {kCenter, t, b}, apply); }
    // clang-format on

    /// What every setter comes down to.
    virtual void SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) {}

    /// Takes the distances anew from where the control is now.
    virtual void UpdatePosParam() {}
    /// Moves the control to where the anchors put it. A control's own does nothing: its position object's,
    /// `ctrl->GetSkinCtrlPos()->UpdateObjPos()`, applies the anchors that it holds.
    virtual void UpdateObjPos() {}

protected:
    ~IWSkinPos() = default;
};
