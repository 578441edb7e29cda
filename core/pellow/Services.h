/*
 * Gives the window code its shared window registry, wheel manager and new shadows.
 */
#pragma once

#include "pellow/wndlib.h"

class CPellow;

namespace pellow {

IPellowMgr& GetRegistry();
void AddToRegistry(CPellow* wnd);
void RemoveFromRegistry(CPellow* wnd);

IImMouseWheelMgr& GetWheelMgr();

CImObj NewShadow();

}  // namespace pellow
