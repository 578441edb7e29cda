/*
 * Asks the skin resources for a back-image face and gives it eight frame pieces, four corners and
 * four edges, and a scale image, from fixed paths in one folder; nothing is cached here, so each
 * call sets up its face afresh.
 */
#include "theme/StockFrame.h"

#include "wskinlib/IWSkinRes.h"

CImObT<IWSkinDrawBackImageAlpha> NewStockFrame() {
    const CImObT<IWSkinDrawBackImageAlpha> face = g_skinRes->NewDrawBackImageAlpha();
    face->SetLeftTopImage(L"image\\newskin\\frame\\top_left.png");
    face->SetRightTopImage(L"image\\newskin\\frame\\top_right.png");
    face->SetLeftBottomImage(L"image\\newskin\\frame\\bottom_left.png");
    face->SetRightBottomImage(L"image\\newskin\\frame\\bottom_right.png");
    face->SetLeftImage(L"image\\newskin\\frame\\mid_left.png");
    face->SetRightImage(L"image\\newskin\\frame\\mid_right.png");
    face->SetTopImage(L"image\\newskin\\frame\\top_mid.png");
    face->SetBottomImage(L"image\\newskin\\frame\\bottom_mid.png");
    face->SetScaleImage(L"image\\newskin\\frame\\rgn.png");
    return face;
}
