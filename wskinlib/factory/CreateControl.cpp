#include "factory/Creators.h"
#include "wskinlib/WSkinCtrlWnd.h"
#include "wskinlib/WSkinPos.h"

CWSCtrl CWSkinResObj::CreateCtrl(IWSkin* owner, CWSCtrl parent) {
    const CWSCtrl ctrl = CreateAnchored<CWSkinCtrl>(owner, parent);
    ctrl->SetProcessMouseMsg(0);
    ctrl->SetAcceptMouseMsg(1);
    return ctrl;
}

CWSCtrl CWSkinResObj::CreateCtrlWnd(IWSkin* owner, CWSCtrl parent) {
    return CreateAnchored<CWSkinCtrlWnd>(owner, parent);
}

CImObT<IWSkinPos> CWSkinResObj::NewSkinPosX() {
    constexpr int kInitialSize = 10;
    const CImObT<IWSkinPos> position = New<CWSkinPosX>();
    position->SetFromLTWH(0, 0, kInitialSize, kInitialSize, 0);
    return position;
}
