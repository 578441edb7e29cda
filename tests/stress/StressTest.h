#pragma once

#include "Dice.h"
#include "Host.h"
#include "Options.h"
#include "support/SkinTest.h"

/// Gives each part the same start, so that it replays alone too, and fails it for anything that it leaves behind.
class StressTest : public testing::Test {
protected:
    StressTest();
    ~StressTest() override;

private:
    LeakCheck m_leakCheck;
    CWSAlphaBkParam m_theme = g_skinRes->GetSkinColorParam();

protected:
    TestClock clock;
    Dice dice{g_options.seed};
    Host host;
};

/// Runs `step` from posted messages until it answers false, so that steps go on inside the modal loop of a popup.
/// With `maxDepth` steps under way, one inside the other, the popups are painted and ended instead.
///
/// A posted message is always waiting, which also keeps the system's own timers, paints and input out of the run.
void RunSteps(int maxDepth, const std::function<bool()>& step);
/// Runs `action` once, and ends each popup that it opens.
void RunStep(const std::function<void()>& action);

/// The thread's visible windows, children included, from the top down.
std::vector<HWND> VisibleWindows();
void PaintWindows();
/// Ends the open menu or drop-down list, and the system's loop for moving or sizing.
void EndModalLoops();
