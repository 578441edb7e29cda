#pragma once

#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinDraw.h"

/// Skins the window of a tooltip or message tip: a rounded bubble that lets the mouse through.
inline void CreateBubbleSkin(CWSkinObj& skin, HWND wnd, int unicode) {
    constexpr int kCorner = 2;

    skin.Create(wnd, unicode);
    skin.SetTransparent(1);
    const CImObT<IWSkinDrawBackImageEx> face = g_skinRes->NewDrawBackImageEx();
    face->SetImage("image\\BubbleClue\\newBubbleBG.png", kMagentaKey);
    face->SetMargins(kCorner, kCorner, kCorner, kCorner);
    skin.SetBkDraw(face);
    skin.SetRgnParam(kCorner, kMagentaKey);
}
