// Linked into every module of the library on x64, whose link sends the C++ handler of the module's frames through
// here. That handler leaves alone the frames that a fault, rather than a C++ exception, unwinds, so the undo steps that
// such a frame holds are run first.

#include <windows.h>

#include "tavlon/wlfaultundo.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names for the wrapped handler and the wrapper
extern "C" EXCEPTION_DISPOSITION __real__GCC_specific_handler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                              DISPATCHER_CONTEXT* dispatch, void* personality);

extern "C" EXCEPTION_DISPOSITION __wrap__GCC_specific_handler(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                              DISPATCHER_CONTEXT* dispatch, void* personality) {
    wnd_lib::WLFaultUndo::UndoUnwoundFrame(record, dispatch);
    return __real__GCC_specific_handler(record, frame, context, dispatch, personality);
}
// NOLINTEND(bugprone-reserved-identifier)
