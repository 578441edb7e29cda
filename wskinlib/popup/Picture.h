#pragma once

#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"

/// Adds a picture that lets the mouse through to what lies beneath it. The caller places it.
inline CWSCtrl AddPicture(const CWSCtrl& parent, const wchar_t* path, COLORREF key = kNoColor) {
    const CWSCtrl picture = g_skinRes->CreateStaticDraw(parent->GetOwner(), parent);
    picture->QueryStatic()->SetBkImageW(path, key);
    picture->SetAcceptMouseMsg(0);
    picture->SetProcessMouseMsg(0);
    return picture;
}
