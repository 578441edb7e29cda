#include "factory/WSkinResObj.h"
#include "wskinlib/WSkinMoving.h"
#include "wskinlib/WSkinSizing.h"
#include "wskinlib/WSkinWaterMark.h"

namespace {

template <class Behaviour>
CImObj NewBehaviour(IWSkin* owner) {
    if (!owner)
        return {};
    const CImObT<Behaviour> behaviour = New<Behaviour>();
    behaviour->SetOwner(owner);
    return behaviour;
}

}  // namespace

CImObT<CWSkinSizing> CWSkinResObj::NewStdSysSizing(IWSkin* owner) {
    return NewBehaviour<CWSkinStdSysSizing>(owner);
}

CImObT<CWSkinMoving> CWSkinResObj::NewWndMoveSys(IWSkin* owner) {
    return NewBehaviour<CWSkinWndMoveSys>(owner);
}

CImObT<IWSkinDrawStringWaterMark> CWSkinResObj::NewDrawStringWaterMark() {
    return New<CWSkinDrawStringWaterMark>();
}
