/*
 * Opens the caption object to scripts: _Call passes a command number to one constant table, whose
 * rows name the method to run. Small adapters serve where a method answers through a pointer, and
 * hand the result back as a return value instead.
 */
#include "control/Script.h"
#include "wskinlib/WSkinText.h"

namespace {

/// `CalcTextSizeW`.
SIZE SizeOf(IWSkinText& caption, const wchar_t* text) {
    SIZE size = {};
    caption.CalcTextSizeW(text, &size);
    return size;
}

/// `CalcTextHeightW`: a list of the height and the width that the text takes.
CImObj HeightAndWidthOf(IWSkinText& caption, const wchar_t* text, int width) {
    // Stays 0 if there is no control to measure with, as CalcTextHeightW then returns before
    // writing it; the list is then 6 and 0.
    int usedWidth = 0;
    const int height = caption.CalcTextHeightW(text, width, &usedWidth);
    return CImObj::ListOf({height, usedWidth});
}

/// The colour of the normal state, which `SetNormalColor` sets; the same as `GetColor`.
COLORREF GetNormalColor(IWSkinText& caption) {
    return caption.GetColor();
}

// The numbers are what callers of _Call pass as id, so a number already in use has to keep its
// method.
constexpr ScriptCommand<CWSkinTextX> kCommands[] = {
    {1, Call<&IWSkinText::SetCtrl>},
    {2, Call<&IWSkinText::GetCtrl>},
    {3, CallReversed<&IWSkinText::SetFontW, FlagAt(3) | FlagAt(4) | FlagAt(5) | kNoResult>},
    {4, Call<&CWSkinTextX::GetResFont>},
    {5, Call<&IWSkinText::SetColor>},
    {6, Call<&IWSkinText::GetColor>},
    {7, Call<&IWSkinText::SetFormat>},
    {8, Call<&IWSkinText::GetFormat>},
    {9, Call<&IWSkinText::SetNormalColor>},
    {10, Call<GetNormalColor>},
    {11, Call<&IWSkinText::SetHoverColor>},
    {12, Call<&IWSkinText::GetHoverColor>},
    {13, Call<&IWSkinText::SetPressedColor>},
    {14, Call<&IWSkinText::GetPressedColor>},
    {15, Call<&IWSkinText::SetClipByParent>},
    {16, Call<&IWSkinText::GetClipByParent>},
    {17, CallReversed<&IWSkinText::AdjustWidth>},
    {18, Call<&IWSkinText::SetPrefixTextW>},
    {19, Call<&CWSkinTextX::GetPrefixTextW>},
    {20, Call<&SizeOf>},
    {21, CallReversed<&HeightAndWidthOf>},
    {22, Call<&IWSkinText::SetTextW>},
    {23, Call<&IWSkinText::GetTextW>},
    {24, Call<&IWSkinText::SetColorAdjust, FlagAt(0)>},
    {25, Call<&IWSkinText::GetColorAdjust>},
};

constexpr ScriptClass<CWSkinTextX> kScriptClass{"qo.skin.text", "CImText", kCommands};

}  // namespace

CImObj CWSkinTextX::_Call(unsigned id, const CImObj& args, int& handled) {
    return kScriptClass.CallObject(*this, id, args, handled);
}
