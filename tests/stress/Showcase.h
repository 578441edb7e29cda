#pragma once

#include "Stage.h"
#include "support/TestClock.h"

/// Opens a window with every control, paints it, shows every kind of popup, and closes it. It is the same each time.
void ShowEverything(TestClock& clock);
