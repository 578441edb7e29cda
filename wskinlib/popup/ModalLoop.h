#pragma once

#include <functional>

#include "tavlon/wlwnd.h"

/// Dispatches the thread's messages for as long as `popup` has a window and `stale`, if given, answers false; then
/// calls `end`. A `WM_QUIT` stops it early and is posted again afterwards, for the loop outside. The caller keeps the
/// object `popup` alive, through a `WLHeld`: a fault that cuts the loop short then lets it go, which ends its window.
void RunModalLoop(const wnd_lib::WLWndBase& popup, const std::function<void()>& end,
                  const std::function<bool()>& stale = {});
