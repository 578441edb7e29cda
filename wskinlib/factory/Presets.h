#pragma once

#include <algorithm>
#include <string_view>

#include "corvane/imgdraw.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinStatic.h"

/// The built-in presets: the load-config call-back until a host installs its own.
class CRindalLoadConfigDef final : public CWSkinCtrlLoadConfig {
public:
    /// Answers true, to serve as an initialiser.
    static bool Install();

    int LoadConfig(CWSCtrl ctrl, const char* name) override;
};

namespace presets {

/// A preset that is more than a row of pictures.
struct Recipe {
    const char* name;
    /// Whether the control is of the kind that the preset is for.
    bool (*fits)(const CWSCtrl& ctrl);
    void (*apply)(const CWSCtrl& ctrl);
};

template <auto Query>
bool Has(const CWSCtrl& ctrl) {
    return (ctrl.GetCtrl()->*Query)()->IsNotNull() != 0;
}

/// Only ASCII letters are folded, whatever the locale: names may hold bytes of code page 936.
bool SameName(std::string_view first, std::string_view second);

/// The row of that name, or null.
template <class Row, size_t N>
const Row* Find(const Row (&table)[N], std::string_view name) {
    const Row* row = std::ranges::find_if(table, [&](const Row& each) { return SameName(each.name, name); });
    return row == std::end(table) ? nullptr : row;
}

/// Answers whether the table has the name and the control is of its kind.
template <size_t N>
bool Apply(const Recipe (&table)[N], const CWSCtrl& ctrl, std::string_view name) {
    const Recipe* recipe = Find(table, name);
    if (!recipe || !recipe->fits(ctrl))
        return false;
    recipe->apply(ctrl);
    return true;
}

inline void SetMargins(const CWSCtrl& ctrl, const ImgMargins& margins) {
    ctrl->QueryScale()->SetScaleParam(margins.left, margins.right, margins.top, margins.bottom);
}

bool ApplyToButton(const CWSCtrl& ctrl, std::string_view name);

}  // namespace presets
