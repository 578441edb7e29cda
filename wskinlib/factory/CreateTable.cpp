#include "factory/Creators.h"
#include "wskinlib/WSTableCtrl.h"

CWSCtrl CWSkinResObj::CreateTableCtrl(IWSkin* owner, CWSCtrl parent, CImObj param) {
    const wnd_lib::WLHeld<CImObj> settings(std::exchange(param, {}));
    return CreateAnchored<CWSTableCtrl>(owner, parent, settings);
}

CWSCtrl CWSkinResObj::CreateTableCtrlEx(IWSkin* owner, CWSCtrl parent, CImObj param) {
    const wnd_lib::WLHeld<CImObj> settings(std::exchange(param, {}));
    return CreateAnchored<CWSTableCtrlEx>(owner, parent, settings);
}
