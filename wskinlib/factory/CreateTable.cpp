#include "factory/Creators.h"
#include "wskinlib/WSTableCtrl.h"

CWSCtrl CWSkinResObj::CreateTableCtrl(IWSkin* owner, CWSCtrl parent, CImObj param) {
    return CreateAnchored<CWSTableCtrl>(owner, parent, param);
}

CWSCtrl CWSkinResObj::CreateTableCtrlEx(IWSkin* owner, CWSCtrl parent, CImObj param) {
    return CreateAnchored<CWSTableCtrlEx>(owner, parent, param);
}
