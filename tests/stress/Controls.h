#pragma once

#include <span>

#include "Dice.h"
#include "wskinlib/quillet.h"

/// One of the library's controls.
struct ControlKind {
    const char* name;
    int weight;
    CWSCtrl (*create)(IWSkin* skin, const CWSCtrl& parent);
};

std::span<const ControlKind> AllControlKinds();
const ControlKind& FindControlKind(std::string_view name);

/// A placed control with content and chance settings, which the `Host` hears; null when a call-out has removed it.
CWSCtrl AddControl(Dice& dice, const ControlKind& kind, const CWSCtrl& parent, const RECT& rect);
/// The control or one of its descendants.
CWSCtrl PickDescendant(Dice& dice, CWSCtrl ctrl);
