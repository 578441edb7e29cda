/*
 * Plays a fixed scene of steps: open a stage, fill it with one control of each kind, hover, click,
 * show popups, start a drag and close. Each act runs through `RunStep` and relies on the ones
 * before it, so their order matters.
 */
#include "Showcase.h"

#include "Controls.h"
#include "Rows.h"
#include "StressTest.h"
#include "User.h"

using namespace wnd_lib;

namespace {

constexpr SIZE kCell = {60, 50};
constexpr int kColumns = 8;
constexpr SIZE kWindowSize = {500, 340};
constexpr DWORD kHoverMs = 1000;

using CtrlsByKind = std::map<std::string_view, CWSCtrl>;

CtrlsByKind AddEveryControl(Dice& dice, const CWSCtrl& root) {
    CtrlsByKind ctrls;
    for (int index = 0; const ControlKind& kind : AllControlKinds()) {
        // Cells fill row by row: index 10 is column 2 of row 1, at x = 8 + 2 * 60 = 128 and y = 30
        // + 50 = 80.
        const WLRect cell =
            WLRect::FromSize(8 + index % kColumns * kCell.cx, 30 + index / kColumns * kCell.cy, kCell.cx, kCell.cy);
        ctrls[kind.name] = AddControl(dice, kind, root, cell);
        ++index;
    }
    return ctrls;
}

}  // namespace

void ShowEverything(TestClock& clock) {
    // Fresh dice from the same seed on each call make every show alike, which the comparison of
    // rounds depends on.
    Dice dice(g_options.seed);
    Stage stage;
    User user;
    CtrlsByKind ctrls;
    const auto pointAt = [&](const char* kind) {
        const RECT rect = ctrls[kind]->GetRect();
        POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        // The control's rectangle is relative to the window, while the pointer moves in screen
        // coordinates.
        ClientToScreen(stage.Handle(), &centre);
        user.MoveTo(centre);
    };
    const auto linger = [&] {
        clock.Advance(kHoverMs);
        PaintWindows();
    };

    const std::function<void()> acts[] = {
        [&] { stage.Open(dice, kWindowSize); },
        [&] { ctrls = AddEveryControl(dice, stage.Root()); },
        [&] { ctrls["image button"]->QueryBtn()->SetToolTipStrW(L"A tooltip"), pointAt("image button"); },
        linger,
        [&] { ctrls["info button"]->QueryInfoBtn()->SetTipText(L"A balloon"), pointAt("info button"); },
        linger,
        [&] { ShowNotice(dice, stage.Handle(), user.Pointer()); },
        linger,
        [&] { ShowMenu(dice, stage.Handle(), user.Pointer()); },
        [&] { ShowDropDownList(dice, stage.Handle(), user.Pointer()); },
        [&] { pointAt("edit"), user.Click(User::kLeft), user.Click(User::kRight); },
        [&] { ctrls["control list"]->QueryCtrlList()->StartDrag(1); },
        [&] { stage.Close(); },
    };
    for (const auto& act : acts)
        RunStep(act);
}
