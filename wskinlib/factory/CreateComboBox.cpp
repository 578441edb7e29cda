#include "factory/Creators.h"
#include "wskinlib/WSkinComboBoxEx.h"

CWSCtrl CWSkinResObj::CreateComboBox(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSkinComboBoxEx>(owner, parent);
}
