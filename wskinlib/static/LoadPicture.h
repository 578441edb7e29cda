#pragma once

#include "corvane/imgmgr.h"

/// Loads a picture, as a portrait when it is to be cut to an ellipse, and answers whether that worked.
inline int LoadPicture(CImg& image, const wchar_t* path, int ellipse) {
    const CImgLoadModeLock mode(ellipse ? kImgLoadEllipse : g_imgMgr->GetLoadMode());
    return image.SetW(path);
}
