#include "button/WSkinBtnScript.h"

namespace {

/// `SetToolTipName` with the text as a text object.
void SetToolTipName(IWSkinBtn& btn, const wchar_t* name) {
    btn.SetToolTipName(CImObj(name));
}

/// The form with four edges and a flag.
void SetMoveRgn(IWSkinBtn& btn, int left, int top, int right, int bottom, bool absolute) {
    btn.SetMoveRgn(left, top, right, bottom, absolute);
}

constexpr ScriptCommand<IWSkinBtn> kCommands[] = {
    {1001, Call<&IWSkinBtn::SetLockState>},
    {1002, Call<&IWSkinBtn::GetLockState>},
    {1003, Call<&IWSkinBtn::SetToolTipStrW>},
    {1004, Call<&IWSkinBtn::GetToolTipStrW>},
    {1005, Call<&SetToolTipName>},
    {1006, Call<&IWSkinBtn::GetToolTipName>},
    {1007, Call<&IWSkinBtn::SetToolTipMaxWidth>},
    {1008, Call<&IWSkinBtn::GetToolTipMaxWidth>},
    {1009, Call<&IWSkinBtn::SetBtnDownShowTip, FlagAt(0)>},
    {1010, Call<&IWSkinBtn::ShowBtnDownTip>},
    {1011, Call<&IWSkinBtn::GetState>},
    {1012, Call<&IWSkinBtn::GetClickBtn>},
    {1013, Call<&IWSkinBtn::SetPressInterval>},
    {1014, Call<&IWSkinBtn::GetPressInterval>},
    {1015, Call<&IWSkinBtn::SetDblClkMode>},
    {1016, Call<&IWSkinBtn::GetDblClkMode>},
    {1017, Call<&IWSkinBtn::SetRClickMode, FlagAt(0)>},
    {1018, Call<&IWSkinBtn::GetRClickMode>},
    {1019, Call<&SetMoveRgn>},
    {1020, Call<&IWSkinBtn::GetMoveRgn>},
    {1021, Call<&IWSkinBtn::SetStateSource>},
    {1022, Call<&IWSkinBtn::GetStateSource>},
    {1023, Call<&IWSkinBtn::SetNoBtnUpOnDbkClick, FlagAt(0)>},
    {1024, Call<&IWSkinBtn::GetNoBtnUpOnDbkClick>},
    {1025, Call<&IWSkinBtn::SetBtnDraw>},
    {1026, Call<&IWSkinBtn::GetBtnDraw>},
    {1027, Call<&IWSkinBtn::SetBtnDrawCount>},
    {1028, Call<&IWSkinBtn::GetBtnDrawCount>},
    {1029, Call<&IWSkinBtn::SetCurBtnDraw>},
    {1030, Call<&IWSkinBtn::GetCurBtnDraw>},
    {1031, Call<&IWSkinBtn::ShowTipWithBtnTextWhenWidthNoEnough, FlagAt(0)>},
    {1032, Call<&IWSkinBtn::SetToolTipSupportNextLine, FlagAt(0)>},
    {1033, Call<&IWSkinBtn::GetToolTipSupportNextLine>},
    {1034, Call<&IWSkinBtn::GetCaseIndex>},
    {1035, Call<&IWSkinBtn::SetCaseIndex, FlagAt(0)>},
    {1036, Call<&IWSkinBtn::SetInfoTip>},
    {1037, Call<&IWSkinBtn::GetInfoTip>},
    {1038, Call<&IWSkinBtn::SetScriptValue>},
    {1039, Call<&IWSkinBtn::GetScriptValue>},
};

}  // namespace

constexpr ScriptClass<IWSkinBtn> kBtnScript{"qo.skin.btn", "CImBtn", kCommands};
