#include "factory/Creators.h"
#include "wskinlib/WSListCtrl.h"

CWSCtrl CWSkinResObj::CreateListCtrl(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSListCtrl>(owner, parent);
}

CWSCtrl CWSkinResObj::CreateListCtrlEx(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSListCtrlEx>(owner, parent);
}
