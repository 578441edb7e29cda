#pragma once

#include "wskinlib/WSkinDef.h"
#include "zorvath/zorvath.h"

/// Stores a holder in `*holder`. The thumbnail library stays loaded while any holder lives.
extern "C" QUILLET_API void Qo_InitWin7Dp(CImObj* holder);

/// Never null: a null object serves without a holder, before Windows 6.0, without zorvath.dll, and when the resource
/// directory has a file "thumbnailshield.txt".
extern "C" QUILLET_API IZorvath* Qo_GetWin7Dp();
