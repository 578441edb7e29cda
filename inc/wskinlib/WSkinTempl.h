#pragma once

#include "wskinlib/WSkinCtrlEx.h"

/// The heap form of a plain control or list row: its `Release` deletes it.
template <class X>
class CReleaseObj final : public X {
public:
    static CReleaseObj* New() { return new CReleaseObj; }
    void Release() override { delete this; }
};

namespace wskin_detail {
/// Finds where a new control goes: under a live `parent`, in its window, or else under the root of `skin`. Answers
/// false when there is no such place.
QUILLET_API bool ResolveParent(IWSkin*& skin, CWSCtrl& parent);
/// Creates and lists a new heap control under a resolved parent, or releases it and answers false.
QUILLET_API bool CreateInTree(CWSkinCtrl* ctrl, IWSkin* skin, const CWSCtrl& parent, int index);
}  // namespace wskin_detail

/// Makes a plain control in its parent's window and lists it at `index` (-1: last). A null or dead parent stands for
/// the root of `skin`. The parent owns the control; keep it in a `CWSCtrl`. Answers null on failure.
///
/// Nothing is made when there is nowhere to put it, so such a failure uses up no tip id.
template <class X>
X* Create(IWSkin* skin, CWSCtrl given, int index = -1) {
    // Making a control may reach a host's code, and the argument lives in the caller's frame: this frame takes it.
    CWSCtrlGuard parent(std::exchange(given, {}));
    if (!wskin_detail::ResolveParent(skin, parent))
        return nullptr;
    X* ctrl = CReleaseObj<X>::New();
    return wskin_detail::CreateInTree(ctrl, skin, parent, index) ? ctrl : nullptr;
}

/// The same for a reference-counted control, whose `_Init` receives `param`. Answers an empty value on failure.
template <class X>
CImObj InternalNewObj(IWSkin* skin, CWSCtrl parent, int index = -1, const CImObj& param = {}) {
    return CWSkinCtrlEx::InternalNewObj(New<X>(param), skin, std::move(parent), index);
}
