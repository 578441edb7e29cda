#include "wskinlib/WSCtrl.h"

#include "wskinlib/WSkinCtrlEx.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr WLPoint kNullPos;
constexpr WLSize kNullSize(1, 1);
constexpr WLRect kNullRect(0, 0, 1, 1);

class NullCtrl final : public IWSkinCtrl {};

constinit NullCtrl g_nullCtrl;

CImObj RefObjOf(const CImObj& value) {
    if (auto* ctrl = static_cast<CWSkinCtrlEx*>(value.Query(CWSkinCtrlEx::GetClassId())))
        return ctrl->GetRefObj();
    return value;
}

}  // namespace

IWSkinCtrl* IWSCtrlRef::GetCtrl() {
    return &g_nullCtrl;
}

IWSkinCtrl* IWSCtrlRef::GetNullCtrl() {
    return &g_nullCtrl;
}

IWSkinCtrl* CWSCtrlRefObj::GetCtrl() {
    return IsNullCtrl() ? &g_nullCtrl : m_ctrl;
}

CImObj CWSCtrlRefObj::_Call(unsigned id, const CImObj& args, int& handled) {
    return IsNullCtrl() ? CImObj() : m_ctrl->CtrlCall(id, args, handled);
}

CWSCtrl::CWSCtrl(IWSkinCtrl* ctrl) : CImObT(ctrl ? ctrl->GetRefObj() : CImObT()) {}

CWSCtrl::CWSCtrl(const CImObj& value) : CImObT(RefObjOf(value)) {}

CImObj CWSCtrl::GetCtrlObj() const {
    const CImObj object = GetCtrl()->GetCtrlObj();
    return object.IsNull() ? CImObj(*this) : object;
}

void IWSkinCtrl::GetCtrlTextRect(RECT* rect) {
    GetRect(rect);
}

CImObj IWSkinCtrl::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    handled = 0;
    return {};
}

const WLPoint& IWSkinCtrl::GetPos(POINT* out) {
    if (out)
        *out = kNullPos;
    return kNullPos;
}

const WLSize& IWSkinCtrl::GetSize(SIZE* out) {
    if (out)
        *out = kNullSize;
    return kNullSize;
}

const WLRect& IWSkinCtrl::GetRect(RECT* out) {
    if (out)
        *out = kNullRect;
    return kNullRect;
}

void IWSkinCtrl::CalcOwnerWndSize(SIZE* wanted, SIZE* out) {
    if (out)
        *out = kNullSize;
}

CWSkinEvent* IWSkinCtrl::GetSkinEvent() {
    return im_detail::SharedNull<CWSkinEvent>("CWSkinEvent");
}
