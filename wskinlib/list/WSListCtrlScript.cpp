#include "control/Script.h"
#include "list/WSPyListItem.h"
#include "wskinlib/WSListCtrl.h"
#include "wskinlib/WSkinTempl.h"

using namespace wnd_lib;

namespace {

/// Empty for any row that no script made.
CImObj ScriptObjectOf(WLListCtrlItem* item) {
    const auto* scriptRow = dynamic_cast<CWSPyListItem*>(item);
    return scriptRow ? scriptRow->GetPyObj() : CImObj();
}

template <class Element, class Convert>
CImObj ToSet(const std::vector<Element>& elements, Convert convert) {
    const int count = static_cast<int>(elements.size());
    const CImObT<IImSet> set = g_tavlon->NewSet(count);
    for (int i = 0; i < count; ++i)
        set->SetAt(i, convert(elements[i]));
    return set;
}

/// The scroll bar, as a control.
CImObj GetScrollBar(IWSListCtrl& list) {
    return list.GetScrollBar().GetCtrlObj();
}

/// Inserts a script-driven row at `index` and answers its script object, or an empty value when the list refuses it.
CImObj InsertScriptRow(IWSListCtrl& list, int index, bool startImgTimer) {
    CWSPyListItem* row = CReleaseObj<CWSPyListItem>::New();
    row->CreatePyObj();
    const wnd_lib::WLHeld<CImObj> scriptObject(row->GetPyObj());
    if (list.InsertItem(index, row, startImgTimer))
        return scriptObject;
    row->Release();
    return {};
}

/// The index of the script row, -1 when it is in no list.
int FindScriptRow(IWSListCtrl& list, CImObT<CWSPyListItemObj> scriptObject) {
    CWSPyListItem* row = scriptObject->GetItem();
    return row ? list.FindIndexByItem(row) : -1;
}

/// A set of every row's script object, in order; a row that no script made has an empty entry.
CImObj GetScriptRows(IWSListCtrl& list) {
    return ToSet(list.GetItemArray(), ScriptObjectOf);
}

/// The script object of the row at `index`; empty for a row that no script made.
CImObj GetScriptRow(IWSListCtrl& list, int index) {
    return ScriptObjectOf(list.FindItemByIndex(index));
}

/// The rectangle that `GetListRect` fills in.
WLRect GetListRect(IWSListCtrl& list) {
    WLRect rect;
    list.GetListRect(rect);
    return rect;
}

/// The rectangle that `CalcItemRect` fills in.
WLRect CalcItemRect(IWSListCtrl& list, int index) {
    WLRect rect;
    list.CalcItemRect(index, rect);
    return rect;
}

/// A set of the selected rows' indices, in the order of choosing; an empty value when none is selected.
CImObj GetMulSel(IWSListCtrl& list) {
    const std::vector<int> rows = list.GetMulSel();
    return rows.empty() ? CImObj() : ToSet(rows, std::identity());
}

/// A set of indices.
void SetMulSel(IWSListCtrl& list, CImObT<IImSet> set) {
    std::vector<int> rows(set->GetCount());
    for (int i = 0; i < set->GetCount(); ++i)
        rows[i] = set->GetAt(i).GetInt();
    list.SetMulSel(std::move(rows));
}

constexpr ScriptCommand<IWSListCtrl> kCommands[] = {
    {1002, Call<&IWSListCtrl::GetLoadingImgCount>},
    {1003, Call<&IWSListCtrl::SetScrollBar, kNoResult>},
    {1004, Call<&IWSListCtrl::RemoveScrollBar>},
    {1005, Call<GetScrollBar>},
    {1006, Call<&IWSListCtrl::SetContentEdgeWidth>},
    {1007, Call<&IWSListCtrl::GetContentEdgeWidth>},
    {1008, Call<&IWSListCtrl::SetBorderColor>},
    {1009, Call<&IWSListCtrl::GetBorderColor>},
    {1010, Call<&IWSListCtrl::SetBkColor>},
    {1011, Call<&IWSListCtrl::GetBkColor>},
    {1012, Call<&IWSListCtrl::SetItemHeight>},
    {1013, Call<&IWSListCtrl::GetItemHeight>},
    {1014, Call<InsertScriptRow>},
    {1015, Call<&IWSListCtrl::DeleteItem>},
    {1016, Call<&IWSListCtrl::DeleteAllItem>},
    {1017, Call<FindScriptRow>},
    {1018, Call<GetScriptRows>},
    {1019, Call<&IWSListCtrl::GetItemCount>},
    {1020, Call<GetListRect>},
    {1021, Call<CalcItemRect>},
    {1022, Call<&IWSListCtrl::SetSelImageW>},
    {1023, Call<&IWSListCtrl::SetSelOnMouseMove, FlagAt(0)>},
    {1024, Call<&IWSListCtrl::GetSelOnMouseMove>},
    {1025, Call<&IWSListCtrl::CalcLineFromY>},
    {1026, Call<&IWSListCtrl::CalcPageLines>},
    {1027, Call<&IWSListCtrl::MakeLineVisible>},
    {1028, Call<&IWSListCtrl::CalcMaxFV>},
    {1029, CallReversed<&IWSListCtrl::SetFV, FlagAt(1) | kNoResult>},
    {1030, Call<&IWSListCtrl::GetFV>},
    {1031, Call<&IWSListCtrl::SetWheelRot>},
    {1032, Call<&IWSListCtrl::GetWheelRot>},
    {1033, Call<&IWSListCtrl::SetSel, FlagAt(1) | kNoResult>},
    {1034, Call<&IWSListCtrl::GetSel>},
    {1035, Call<&IWSListCtrl::ClearSel>},
    {1036, Call<GetMulSel>},
    {1037, Call<SetMulSel>},
    {1038, Call<&IWSListCtrl::HasSelInMulSel>},
    {1039, Call<&IWSListCtrl::RemoveFromMulSel>},
    {1040, Call<&IWSListCtrl::AddToMulSel>},
    {1041, Call<&IWSListCtrl::GetMulSelCount>},
    {1042, Call<&IWSListCtrl::EnableMulSel, FlagAt(0)>},
    {1043, Call<&IWSListCtrl::IsEnableMulSel>},
    {1044, Call<GetScriptRow>},
    {1045, Call<&IWSListCtrl::GetItemData>},
    {1046, Call<&IWSListCtrl::CalcViewHeight>},
    {1047, Call<&IWSListCtrl::SetShowHover, FlagAt(0)>},
    {1048, Call<&IWSListCtrl::GetShowHover>},
    {1049, Call<&IWSListCtrl::GetItemParent>},
    {1050, Call<&IWSListCtrl::UpdateItemCtrlPos>},
    {1051, Call<&IWSListCtrl::IsItemSel>},
    {1052, Call<&IWSListCtrl::IsAllSel>},
    {1053, Call<&IWSListCtrl::CreateDelayUpdate>},
};

constexpr ScriptClass<IWSListCtrl> kScriptClass{"qo.skin.listctrl", "CImListCtrl", kCommands};

}  // namespace

CImObj CWSListCtrl::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return kScriptClass.CallCtrl(*this, id, args, handled);
}
