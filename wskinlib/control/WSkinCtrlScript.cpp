#include "control/Script.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinCtrlEx.h"

namespace {

/// The children, in order, as a set of controls.
CImObj ListChildren(IWSkinCtrl& ctrl) {
    const int count = ctrl.GetChildren()->GetCount();
    const CImObT<IImSet> set = g_tavlon->NewSet(count);
    for (int i = 0; i < count; ++i)
        set->SetAt(i, script::ToValue(ctrl.GetChild(i)));
    return set;
}

/// `Invalidate`, at once when `immediate`. An immediate redraw leaves out what lies behind the control, so a deferred
/// one always follows.
void Redraw(IWSkinCtrl& ctrl, bool immediate) {
    const CWSCtrlGuard self(&ctrl);
    if (immediate)
        self->Invalidate(WSKIN_REDRAW_IMMEDIATE);
    self->Invalidate(WSKIN_REDRAW_INVALIDATE);
}

/// Elements 0 and 1 of the set are the wanted width and height of the control; the answer is the window's size.
SIZE CalcOwnerWndSize(IWSkinCtrl& ctrl, const CImObT<IImSet>& numbers) {
    SIZE wanted = {numbers->GetAt(0).GetInt(), numbers->GetAt(1).GetInt()};
    SIZE window = {};
    ctrl.CalcOwnerWndSize(&wanted, &window);
    return window;
}

/// The form without a point.
int IsProcessMouseMsg(IWSkinCtrl& ctrl) {
    return ctrl.IsProcessMouseMsg();
}

/// The script object of the control's window: what factory event 1 answered for it; empty for a window that no script
/// skinned.
CImObj GetPySkinObj(IWSkinCtrl& ctrl) {
    return ctrl.GetOwner() ? ctrl.GetOwner()->GetPySkinObj() : CImObj();
}

constexpr ScriptCommand<IWSkinCtrl> kCommands[] = {
    {1, Call<&IWSkinCtrl::SetId>},
    {2, Call<&IWSkinCtrl::GetId>},
    {3, Call<&IWSkinCtrl::SetName>},
    {4, Call<&IWSkinCtrl::GetName>},
    {5, Call<&IWSkinCtrl::IsXmlLayout>},
    {6, Call<&IWSkinCtrl::SetXmlLayout>},
    {7, Call<&IWSkinCtrl::GetXmlLayout>},
    {8, Call<&IWSkinCtrl::GetParent>},
    {9, Call<ListChildren>},
    {10, Call<&IWSkinCtrl::GetChild>},
    {11, Call<&IWSkinCtrl::RemoveChild, kNoResult>},
    {12, Call<&IWSkinCtrl::RemoveAllChildren>},
    {13, Call<&IWSkinCtrl::ChangeChildIndex>},
    {14, Call<&IWSkinCtrl::FindChild>},
    {15, Call<&IWSkinCtrl::FindProcessMouseMsgCtrlByXY>},
    {16, Call<&IWSkinCtrl::SetSkinCtrlPos>},
    {17, Call<&IWSkinCtrl::SetPos, FlagAt(2)>},
    {18, Call<&IWSkinCtrl::SetPosX, FlagAt(1)>},
    {19, Call<&IWSkinCtrl::SetPosY, FlagAt(1)>},
    {20, Call<&IWSkinCtrl::GetPos>},
    {21, Call<&IWSkinCtrl::SetSize, FlagAt(2)>},
    {22, Call<&IWSkinCtrl::SetSizeX, FlagAt(1)>},
    {23, Call<&IWSkinCtrl::SetSizeY, FlagAt(1)>},
    {24, Call<&IWSkinCtrl::GetSize>},
    {25, Call<&IWSkinCtrl::GetRect>},
    {26, Call<&IWSkinCtrl::GetFocusAccept>},
    {27, Call<&IWSkinCtrl::SetFocusAccept>},
    {28, Call<&IWSkinCtrl::SetTextObj>},
    {29, Call<&IWSkinCtrl::GetTextObj>},
    {30, Call<&IWSkinCtrl::SetRedrawInCtrl, FlagAt(0)>},
    {31, Call<&IWSkinCtrl::GetRedrawInCtrl>},
    {32, Call<&IWSkinCtrl::SetVisible, FlagAt(0)>},
    {33, Call<&IWSkinCtrl::GetVisible>},
    {34, Call<&IWSkinCtrl::IsVisiblable>},
    {35, Call<&IWSkinCtrl::SetEnable, FlagAt(0)>},
    {36, Call<&IWSkinCtrl::GetEnable>},
    {37, Call<&IWSkinCtrl::IsSel>},
    {38, Call<&IWSkinCtrl::SetSel, FlagAt(0)>},
    {39, Call<&IWSkinCtrl::GetUserObj>},
    {40, Call<&IWSkinCtrl::SetUserObj>},
    {41, Call<&IWSkinCtrl::SetCtrlCapture>},
    {42, Call<&IWSkinCtrl::ClearCtrlCapture>},
    {43, Call<&IWSkinCtrl::HasCtrlCapture>},
    {44, Call<&IWSkinCtrl::SetCtrlFocus>},
    {45, Call<&IWSkinCtrl::ClearCtrlFocus>},
    {46, Call<&IWSkinCtrl::HasCtrlFocus>},
    {47, Call<&IWSkinCtrl::GetBitmap>},
    {48, Call<Redraw>},
    {49, Call<CalcOwnerWndSize>},
    {50, Call<&IWSkinCtrl::ResetState>},
    {51, Call<&IWSkinCtrl::IsAcceptMouseMsg>},
    {52, Call<IsProcessMouseMsg>},
    {53, Call<&IWSkinCtrl::IsAcceptLangChange>},
    {54, Call<&IWSkinCtrl::IsAutoAcceptFocus>},
    {55, Call<&IWSkinCtrl::SetStrongFocus, FlagAt(0)>},
    {56, Call<&IWSkinCtrl::GetStrongFocus>},
    {57, Call<&IWSkinCtrl::SetWeakFocus, FlagAt(0)>},
    {58, Call<&IWSkinCtrl::SetProcessMouseMsg, FlagAt(0)>},
    {59, Call<&IWSkinCtrl::SetAcceptMouseMsg, FlagAt(0)>},
    {60, Call<&IWSkinCtrl::SetAutoAcceptFocus, FlagAt(0)>},
    {61, Call<&IWSkinCtrl::SetDrawFocus, FlagAt(0)>},
    {62, Call<&IWSkinCtrl::GetDrawFocus>},
    {63, Call<&IWSkinCtrl::SetInvalidateAll, FlagAt(0)>},
    {64, Call<&IWSkinCtrl::GetInvalidateAll>},
    {65, Call<&IWSkinCtrl::UnbindTip>},
    {66, Call<&IWSkinCtrl::BindTip>},
    {67, Call<&IWSkinCtrl::SetEvents>},
    {68, Call<&IWSkinCtrl::GetEvents>},
    {69, Call<GetPySkinObj>},
    {102, Call<&IWSkinCtrl::SetFromLTWH, FlagAt(4)>},
    {103, Call<&IWSkinCtrl::SetFromRTWH, FlagAt(4)>},
    {104, Call<&IWSkinCtrl::SetFromLBWH, FlagAt(4)>},
    {105, Call<&IWSkinCtrl::SetFromRBWH, FlagAt(4)>},
    {106, Call<&IWSkinCtrl::SetFromLTRH, FlagAt(4)>},
    {107, Call<&IWSkinCtrl::SetFromLBRH, FlagAt(4)>},
    {108, Call<&IWSkinCtrl::SetFromLTWB, FlagAt(4)>},
    {109, Call<&IWSkinCtrl::SetFromRTWB, FlagAt(4)>},
    {110, Call<&IWSkinCtrl::SetFromHCenterTH, FlagAt(4)>},
    {111, Call<&IWSkinCtrl::SetFromHCenterBH, FlagAt(4)>},
    {112, Call<&IWSkinCtrl::SetFromVCenterLW, FlagAt(4)>},
    {113, Call<&IWSkinCtrl::SetFromVCenterRW, FlagAt(4)>},
    {114, Call<&IWSkinCtrl::SetFromHCenterTB, FlagAt(4)>},
    {115, Call<&IWSkinCtrl::SetFromVCenterLR, FlagAt(4)>},
    {116, Call<&IWSkinCtrl::SetFromCenter, FlagAt(4)>},
    {117, Call<&IWSkinCtrl::SetFromLTRB, FlagAt(4)>},
};

constexpr ScriptClass<IWSkinCtrl> kScript = {"qo.skin.ctrl", "CImCtrl", kCommands};

}  // namespace

CImObj CWSkinCtrl::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return _IsNull() ? CImObj() : kScript.Dispatch(*this, id, args, handled);
}

CImObj CWSkinCtrlEx::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return _IsNull() ? CImObj() : CWSkinCtrl::CtrlCall(id, args, handled);
}
