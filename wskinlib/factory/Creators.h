#pragma once

#include <concepts>

#include "factory/WSkinResObj.h"
#include "wskinlib/WSkinTempl.h"

// The steps that the control creators share.

inline constexpr UINT kLeftCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS;
inline constexpr UINT kCenteredCaptionFormat = kLeftCaptionFormat | DT_CENTER;

constexpr int CaptionWeight(bool bold) {
    return bold ? FW_EXTRABOLD : FW_NORMAL;
}

/// Makes a control as the last child of its parent, by the route that its class needs, and gives it anchors. Only a
/// reference-counted class receives `param`. The parent owns the control; the answer is null on failure.
///
/// Making a control may reach a host's preset call-back. `given` is a creator's argument, which lives in the caller's
/// frame, so this takes it.
template <class X>
X* CreateAnchored(IWSkin* owner, CWSCtrl& given, const CImObj& param = {}) {
    const CWSCtrlGuard parent(std::exchange(given, {}));
    X* ctrl = nullptr;
    if constexpr (std::derived_from<X, CWSkinCtrlEx>)
        ctrl = CImObT<X>(InternalNewObj<X>(owner, parent, -1, param)).Get();
    else
        ctrl = Create<X>(owner, parent);
    if (ctrl)
        ctrl->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    return ctrl;
}

/// Applies a preset unless its name is null or empty, and answers the handle. A host's call-back may remove the
/// control, so go on through the handle.
inline CWSCtrl ApplyPreset(CWSCtrl given, const char* preset) {
    const CWSCtrlGuard ctrl(std::exchange(given, {}));
    if (!g_strHelp->IsEmpty(preset))
        ctrl->LoadConfig(preset);
    return ctrl;
}
