#pragma once

#include <string>

#include "tavlon/wlgeometry.h"

/// Saves what the screen shows in `area` as a PNG file.
bool SaveScreenshot(const wnd_lib::WLRect& area, const std::wstring& path);
