/*
 * Makes the edit's operations callable by number. The table pairs each number with a wrapper that
 * the Call templates build from a method of IWSEdit, and CtrlCall hands number, arguments and
 * control to kScript, which holds that table. Methods that report through out parameters get a
 * small adapter that returns the result as a value instead.
 */
#include "control/Script.h"
#include "wskinlib/WSEdit.h"

namespace {

/// The two numbers that the operation fills in, as a list in the order of its parameters.
template <void (IWSEdit::*Getter)(int&, int&)>
CImObj ReadPair(IWSEdit& edit) {
    int first = 0;
    int second = 0;
    (edit.*Getter)(first, second);
    return CImObj::ListOf({first, second});
}

/// `CalcTextSizeW`.
SIZE CalcTextSize(IWSEdit& edit, const wchar_t* text) {
    // CalcTextSizeW writes a result even without a window, namely twice the edge width in both
    // directions.
    SIZE size = {};
    edit.CalcTextSizeW(text, &size);
    return size;
}

// FlagAt counts parameters from 0: for SetFontW, 3, 4 and 5 are italic, underline and strikeOut.
// The choice between Call and CallReversed fixes the order of the arguments, and since many
// methods take several ints, the compiler will not notice a wrong one. Callers know a command only
// by its number, so renumbering an entry would redirect existing calls.
constexpr ScriptCommand<IWSEdit> kCommands[] = {
    {1001, Call<&IWSEdit::SetNoFocusTipW>},
    {1002, Call<&IWSEdit::SetNoFocusColor>},
    {1003, Call<&IWSEdit::SetFontW, FlagAt(3) | FlagAt(4) | FlagAt(5) | kNoResult>},
    {1004, Call<&IWSEdit::SetFormat>},
    {1005, Call<&IWSEdit::GetFormat>},
    {1006, Call<&IWSEdit::GetCurLen>},
    {1007, Call<&IWSEdit::SetColor>},
    {1008, Call<&IWSEdit::GetColor>},
    {1009, Call<&IWSEdit::SetCursorColor>},
    {1010, Call<&IWSEdit::GetCursorColor>},
    {1011, Call<&IWSEdit::SetSelColor>},
    {1012, Call<&IWSEdit::GetSelColor>},
    {1013, Call<&IWSEdit::SetBoderColor>},
    {1014, Call<&IWSEdit::GetBoderColor>},
    {1015, Call<&IWSEdit::SetBkColor>},
    {1016, Call<&IWSEdit::GetBkColor>},
    {1017, Call<&IWSEdit::InsertTextByCursor>},
    {1018, Call<&IWSEdit::DeleteTextByCursor, FlagAt(0)>},
    {1019, Call<&IWSEdit::DeleteTextBySel>},
    {1020, Call<&IWSEdit::GetCursorPos>},
    {1021, CallReversed<&IWSEdit::SetCursorPos, FlagAt(1) | kNoResult>},
    {1022, CallReversed<&IWSEdit::SetCursorPosFromX, FlagAt(1) | FlagAt(2) | kNoResult>},
    {1023, CallReversed<&IWSEdit::FindPosFromX>},
    {1024, Call<&IWSEdit::MakeCursorVisible, FlagAt(0)>},
    {1025, Call<ReadPair<&IWSEdit::GetSel>>},
    {1026, Call<ReadPair<&IWSEdit::GetSelMinMax>>},
    {1027, Call<&IWSEdit::IsInSel>},
    {1028, CallReversed<&IWSEdit::IsPointInSel>},
    {1029, CallReversed<&IWSEdit::SetSel>},
    {1030, Call<&IWSEdit::HasSel>},
    {1031, Call<&IWSEdit::SetFV>},
    {1032, Call<&IWSEdit::GetFV>},
    {1033, Call<&IWSEdit::SetTextW>},
    {1034, CallReversed<&IWSEdit::GetTextW>},
    {1035, Call<&IWSEdit::Clear>},
    {1036, Call<&IWSEdit::Copy, kNoResult>},
    {1037, Call<&IWSEdit::Paste, kNoResult>},
    {1038, Call<&IWSEdit::Cut, kNoResult>},
    {1039, Call<&IWSEdit::GetReadOnly>},
    {1040, Call<&IWSEdit::SetReadOnly, FlagAt(0)>},
    {1041, Call<&IWSEdit::CanCmdBackward>},
    {1042, Call<&IWSEdit::CanCmdForward>},
    {1043, Call<&IWSEdit::CmdBackward>},
    {1044, Call<&IWSEdit::CmdForward>},
    {1045, Call<&IWSEdit::CmdClear>},
    {1046, Call<&IWSEdit::GetEdgeWidth>},
    {1047, Call<&IWSEdit::SetEdgeWidth>},
    {1048, Call<&IWSEdit::SetMaxWord>},
    {1049, Call<&IWSEdit::GetMaxWord>},
    {1050, Call<&IWSEdit::SetMaxChar>},
    {1051, Call<&IWSEdit::GetMaxChar>},
    {1052, Call<CalcTextSize>},
    {1053, Call<&IWSEdit::HasEditFocus>},
    {1054, CallReversed<&IWSEdit::AdjustWidth>},
    {1055, Call<&IWSEdit::SetRightFormatShowCursor, FlagAt(0)>},
    {1056, Call<&IWSEdit::GetRightFormatShowCursor>},
    {1057, Call<&IWSEdit::SetEnableMenu, FlagAt(0)>},
    {1058, Call<&IWSEdit::GetEnableMenu>},
    {1059, Call<&IWSEdit::SetMouseSelecting, FlagAt(0)>},
    {1060, Call<&IWSEdit::GetMouseSelecting>},
    {1061, Call<&IWSEdit::SetBorderAlpha>},
    {1062, Call<&IWSEdit::SetBkAlpha>},
    {1063, Call<&IWSEdit::SetShowNoFocusTipOnEmpty, FlagAt(0)>},
    {1064, Call<&IWSEdit::CheckCloseIME>},
};

// Bound to the interface and not to CWSEdit, so a method must be declared in IWSEdit before it can
// be listed.
constexpr ScriptClass<IWSEdit> kScript = {"qo.skin.sedit", "CImSEdit", kCommands};

}  // namespace

// Decides nothing itself: the result and handled both come from kScript, also for a number that is
// not in the table.
CImObj CWSEdit::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    return kScript.CallCtrl(*this, id, args, handled);
}
