#include "control/Script.h"
#include "wskinlib/WSkinCtrlList.h"

namespace {

/// A row's control deletes that row; any other value is read as an index.
void DeleteItem(IWSCtrlList& list, const CImObj& rowOrIndex) {
    if (const CWSCtrlGuard row(rowOrIndex); row.GetPtr())
        list.DeleteItem(row);
    else
        list.DeleteItem(rowOrIndex.GetInt());
}

/// The row whose slot holds `y` (`kInSlot`).
int CalcLineFromY(IWSCtrlList& list, int y) {
    return list.CalcLineFromY(y, IWSCtrlList::kInSlot);
}

/// `FindIndexByItem` with the row's control.
int FindIndexByItem(IWSCtrlList& list, const CWSCtrl& row) {
    return list.FindIndexByItem(row);
}

/// The selected rows' indices, in the order of choosing, as a list.
CImObj GetMulSel(IWSCtrlList& list) {
    const CImObT<IImList> values = g_tavlon->NewList();
    for (const int index : list.GetMulSel())
        values->AddTail(index);
    return values;
}

/// A list of indices.
void SetMulSel(IWSCtrlList& list, const CImObT<IImList>& values) {
    std::vector<int> indices;
    for (const CImObj& value : values->Snapshot())
        indices.push_back(value.GetInt());
    list.SetMulSel(std::move(indices));
}

constexpr ScriptCommand<IWSCtrlList> kCommands[] = {
    {1001, Call<DeleteItem>},
    {1002, Call<&IWSCtrlList::DeleteAllItem>},
    {1003, Call<&IWSCtrlList::GetContent>},
    {1004, Call<&IWSCtrlList::GetItemCount>},
    {1005, CallReversed<&IWSCtrlList::CalcLineY, FlagAt(1)>},
    {1006, Call<CalcLineFromY>},
    {1007, Call<&IWSCtrlList::CalcCurFirstVisibleLine>},
    {1008, Call<&IWSCtrlList::CalcMaxFV>},
    {1009, Call<&IWSCtrlList::SetFV, kNoResult>},
    {1010, Call<&IWSCtrlList::GetFV>},
    {1011, CallReversed<&IWSCtrlList::MakeLineVisible, FlagAt(1)>},
    {1012, Call<&IWSCtrlList::SetBoderColor>},
    {1013, Call<&IWSCtrlList::SetBkColor>},
    {1014, Call<&IWSCtrlList::SetWheelRot>},
    {1015, Call<&IWSCtrlList::SetContentEdgeWidth>},
    {1016, Call<&IWSCtrlList::UpdateContent>},
    {1017, Call<&IWSCtrlList::SetEnableSelByUpDownArrow, FlagAt(0)>},
    {1018, Call<&IWSCtrlList::IsEnableSelByUpDownArrow>},
    {1019, Call<&IWSCtrlList::CalcMaxItemsHeight>},
    {1020, Call<&IWSCtrlList::CalcMaxViewHeight>},
    {1021, Call<&IWSCtrlList::FindItemByIndex>},
    {1022, Call<FindIndexByItem>},
    {1023, Call<&IWSCtrlList::SetSel>},
    {1024, Call<&IWSCtrlList::GetSel>},
    {1025, Call<&IWSCtrlList::GetSelItem>},
    {1026, Call<GetMulSel>},
    {1027, Call<SetMulSel>},
    {1028, Call<&IWSCtrlList::HasSelInMulSel>},
    {1029, Call<&IWSCtrlList::RemoveFromMulSel>},
    {1030, Call<&IWSCtrlList::AddToMulSel>},
    {1031, Call<&IWSCtrlList::GetMulSelCount>},
    {1032, Call<&IWSCtrlList::EnableMulSel, FlagAt(0)>},
    {1033, Call<&IWSCtrlList::IsEnableMulSel>},
    {1034, CallReversed<&IWSCtrlList::InsertColorItem>},
    {1035, Call<&IWSCtrlList::SetSelOnBtnUp, FlagAt(0)>},
    {1036, Call<&IWSCtrlList::GetSelOnBtnUp>},
    {1037, Call<&IWSCtrlList::SetSelOnMulRbutton, FlagAt(0)>},
    {1038, Call<&IWSCtrlList::GetSelOnMulRbutton>},
    {1039, Call<&IWSCtrlList::GetScrollBar>},
    {1040, Call<&IWSCtrlList::StateBottomOnRectChange, FlagAt(0)>},
    {1041, Call<&IWSCtrlList::IsStateBottomOnRectChange>},
    {1042, Call<&IWSCtrlList::SetScrollPageSize>},
    {1043, Call<&IWSCtrlList::GetScrollRageSize>},
    {1044, Call<&IWSCtrlList::GetTopBerthBtn>},
    {1045, Call<&IWSCtrlList::GetTopBerthItem>},
    {1046, Call<&IWSCtrlList::SetToMouseWheelMgr, FlagAt(0)>},
};

constexpr ScriptClass<IWSCtrlList> kScriptClass{"qo.skin.ctrllist", "CImCtrlList", kCommands};

}  // namespace

CImObj CWSkinCtrlList::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return kScriptClass.CallCtrl(*this, id, args, handled);
}
