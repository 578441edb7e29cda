#include "factory/Creators.h"
#include "wskinlib/WSTreeCtrl.h"

namespace {

CWSCtrl ApplyScrollBarPreset(CWSCtrl given, const char* preset) {
    const CWSCtrlGuard list(std::exchange(given, {}));
    ApplyPreset(list->QueryCtrlList()->GetScrollBar(), preset);
    return list;
}

}  // namespace

CWSCtrl CWSkinResObj::CreateCtrlList(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) {
    return ApplyScrollBarPreset(CreateAnchored<CWSkinCtrlList>(owner, parent), scrollBarPreset);
}

CWSCtrl CWSkinResObj::CreateTreeCtrl(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) {
    return ApplyScrollBarPreset(CreateAnchored<CWSTreeCtrl>(owner, parent), scrollBarPreset);
}
