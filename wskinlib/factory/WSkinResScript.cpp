#include "factory/WSkinResObj.h"
#include "pellow/pellow.h"
#include "tavlon/imcontainers.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinCtrlDraw.h"
#include "wskinlib/WSkinObjX.h"

namespace {

enum Event {
    kSkinObj = 1,
    kStaticDraw,
    kImageButton,
    kLinkButton,
    kInfoButton,
    kSwitchButton,
    kIconButton,
    kColorButton,
    kText,
    kBtnText,
    kEdit,
    kEditNumber,
    kEditPwd,
    kCtrlList,
    kBtnDrawColor,
    kBtnDraw4State,
    kListCtrl,
};

/// Every control event takes the parent first. A preset or a flag may follow it, and a flag a preset.
CWSCtrl CreateForScript(IWSkinRes& factory, int eventId, const CImObj& args) {
    // Making a control may reach a host's preset call-back.
    const wnd_lib::WLHeld<CImObT<IImFetch>> values(args.NewFetch());
    const CWSCtrlGuard parent(values->Fetch());
    const wnd_lib::WLHeld<CImObj> second(values->Fetch());
    IWSkin* owner = parent->GetOwner();
    if (!owner)
        return {};

    switch (eventId) {
    case kStaticDraw:
        return factory.CreateStaticDraw(owner, parent);
    case kImageButton:
        return factory.CreateImageButton(owner, parent, second.GetAStr(), values->Fetch().GetBool());
    case kLinkButton:
        return factory.CreateLinkButton(owner, parent);
    case kInfoButton:
        return factory.CreateInfoButton(owner, parent, second.GetAStr());
    case kSwitchButton:
        return factory.CreateSwitchButton(owner, parent, second.GetAStr());
    case kIconButton:
        return factory.CreateIconButton(owner, parent, second.GetAStr());
    case kColorButton:
        return factory.CreateColorButton(owner, parent, second.GetBool());
    case kEdit:
        return factory.CreateEdit(owner, parent, second.GetBool());
    case kEditNumber:
        return factory.CreateEditNumber(owner, parent, second.GetBool());
    case kEditPwd:
        return factory.CreateEditPwd(owner, parent);
    case kCtrlList:
        return factory.CreateCtrlList(owner, parent, second.GetAStr());
    case kListCtrl:
        return factory.CreateListCtrl(owner, parent);
    default:
        return {};
    }
}

/// In a window that a script has skinned, the control reports to its callables.
CWSCtrl AttachPySkinEvent(CWSCtrl ctrl) {
    IWSkin* owner = ctrl->GetOwner();
    if (owner && CImObT<CWSkinObjX>(owner->GetPySkinObj()).IsNotNull())
        ctrl->SetSkinEvent(CWSkinScriptEvent::GetShared());
    return ctrl;
}

CImObj SkinForScript(IWSkinRes& factory, const CImObj& args) {
    const wnd_lib::WLHeld<CImObT<IImFetch>> values(args.NewFetch());
    const wnd_lib::WLHeld<CImObj> window(values->Fetch());
    HWND wnd = CImObT<CPellow>(window)->GetHwnd();
    const int unicode = values->Fetch().GetBool();
    CImObj wrapper = factory.NewSkinObjX(wnd, unicode);
    if (wrapper.IsNotNull())
        CImObT<CWSkinObjX>(wrapper)->SetPyObj(window);
    return wrapper;
}

}  // namespace

CImObj CWSkinResObj::OnScriptEvent(int eventId, CImObj given) {
    // The argument lives in the caller's frame, which a fault in making a control may cut short.
    const wnd_lib::WLHeld<CImObj> args(std::exchange(given, {}));
    switch (eventId) {
    case kSkinObj:
        return SkinForScript(*this, args);
    case kText:
        return NewTextX();
    case kBtnText:
        return NewBtnTextX();
    case kBtnDrawColor:
        return NewBtnDrawColor();
    case kBtnDraw4State:
        return NewBtnDraw4State();
    default:
        return AttachPySkinEvent(CreateForScript(*this, eventId, args))->GetRefObj();
    }
}
