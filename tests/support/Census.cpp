/*
 * Takes one count of live objects, windows and GDI handles, with caches emptied beforehand.
 */
#include "support/Census.h"

#include "corvane/surface.h"
#include "support/Handles.h"

Census Census::Take() {
    wnd_lib::QO_GetGlobal()->ReleaseCaches();
    return {.objects = ImObj_GetLiveCount(), .windows = CountWindows(), .gdiHandles = CountGdiHandles()};
}
