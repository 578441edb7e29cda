#pragma once

namespace wnd_lib {

/// Calls `function(context)` and answers false when a fault ended it. No destructor runs in the abandoned frames; the
/// undo steps that they registered (`WLFaultUndo`) run in their place. The first such fault of the process goes to the
/// crash reporter.
bool CallGuarded(void (*function)(void*), void* context) __asm__("wl_call_guarded");

}  // namespace wnd_lib
