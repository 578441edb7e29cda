// A user who does anything at all, and a host that does anything at all from inside its notifications.

#include "Controls.h"
#include "Meddling.h"
#include "Rows.h"
#include "Stage.h"
#include "StressTest.h"
#include "User.h"

using namespace wnd_lib;

namespace {

constexpr SIZE kCell = {110, 100};
constexpr int kColumns = 2;
constexpr int kCellCount = 4;
constexpr POINT kFirstCell = {8, 30};
constexpr SIZE kWindowSize = {250, 250};

/// A maximised window is slow to paint, and a minimised one idle.
constexpr int kStepsPerRestore = 10;
// Steps nest through modal loops, mischief through call-outs that mischief itself sets off, so
// each has its own limit.
constexpr int kMaxStepDepth = 4;
constexpr int kMaxMischiefDepth = 3;
/// Each kind of call gets mischief about once in so many steps, so the rare ones get as much as the chatter does.
/// Wild spells find the unguarded call-outs, and calm ones let long gestures finish.
constexpr long long kStepsPerMischief[] = {30, 400, 4000, 4000};
constexpr int kStepsPerSpell = 1000;

constexpr int kKeys[] = {VK_LEFT, VK_RIGHT,  VK_UP,   VK_DOWN,   VK_HOME,  VK_END,    VK_PRIOR, VK_NEXT,
                         VK_TAB,  VK_RETURN, VK_BACK, VK_DELETE, VK_SPACE, VK_INSERT, 'A',      'C',
                         'V',     'X',       'Y',     'Z',       'S',      'O'};

class Walk : public StressTest {
protected:
    Walk() { host.SetReaction(std::bind_front(&Walk::React, this)); }
    // Detaches the reaction before the members go, since closing the stage could otherwise call
    // React on a half-destroyed object.
    ~Walk() override { host.SetReaction({}); }

    void Step();

    int m_steps = 0;
    int m_mischiefs = 0;

private:
    // One entry of a weighted table. The name is the source text of the call, which the trace
    // prints.
    struct Move {
        const char* name;
        int weight;
        void (*run)(Walk& walk, const CWSCtrl& ctrl);
    };
    static const Move kSteps[];
    static const Move kMischiefs[];

    void React(const char* name, long count, const CWSCtrl& sender);
    void FillCell(int index);
    CWSCtrl PickCtrl() { return dice.OneIn(3) ? PickDescendant(dice, dice.Pick(m_cells)) : dice.Pick(m_cells); }
    CWSCtrl PickPopupCtrl();
    /// The sender, or else the nearest control around it that the host made itself.
    CWSCtrl OuterCtrl(CWSCtrl ctrl) const;
    static void Remove(const CWSCtrl& ctrl) { ctrl->GetParent()->RemoveChild(ctrl); }

    /// Keeps a counted control alive for a while, whatever becomes of its parent and its window.
    void Keep(const CWSCtrl& ctrl) { std::exchange(m_kept[dice.Below(std::ssize(m_kept))], ctrl.GetCtrlObj()); }

    void Nudge();
    void Toggle(const User::Button& button);
    void DoubleClick(const User::Button& button);
    void Resize();
    void ChangeTheme();
    void ShowPopup();

    // Declared before the cells and the kept objects, so it is destroyed after them and the window
    // closes last.
    Stage m_stage;
    std::array<CWSCtrl, kCellCount> m_cells;
    std::array<CImObj, 3> m_kept;
    User m_user;
    // Drawn anew for each spell; a higher value makes mischief rarer.
    long long m_stepsPerMischief = 0;
    int m_mischiefDepth = 0;
    // True while Stage::Open is on the stack, so that a step nested inside it does not open the
    // stage a second time.
    bool m_opening = false;
};

// Variadic, so that commas inside the call survive. The same text becomes both the name and the
// body of a lambda without captures, which can use only walk and ctrl.
#define MOVE(weight, ...) {#__VA_ARGS__, weight, [](Walk& walk, const CWSCtrl& ctrl) { __VA_ARGS__; }}

// The weights add up to 1002, so each is roughly a share in a thousand: Escape comes about once in
// 1000 picks, a popup three times.
const Walk::Move Walk::kSteps[] = {
    MOVE(140, walk.m_user.MoveOver(walk.dice, ctrl)),
    MOVE(60, walk.m_user.MoveOver(walk.dice, walk.PickPopupCtrl())),
    MOVE(120, walk.Nudge()),
    MOVE(100, walk.Toggle(User::kLeft)),
    MOVE(90, walk.m_user.Click(User::kLeft)),
    MOVE(15, walk.Toggle(User::kRight)),
    MOVE(25, walk.m_user.Click(User::kRight)),
    MOVE(15, walk.m_user.Click(User::kMiddle)),
    MOVE(30, walk.DoubleClick(walk.dice.Pick({User::kLeft, User::kLeft, User::kRight, User::kMiddle}))),
    MOVE(40, walk.m_user.Wheel(walk.dice.Between(-3, 2))),
    MOVE(90, walk.m_user.Tap(walk.dice.Pick(kKeys))),
    MOVE(1, walk.m_user.Tap(VK_ESCAPE)),
    MOVE(20, walk.m_user.SetKey(walk.dice.Pick({VK_SHIFT, VK_CONTROL, VK_SPACE}), walk.dice.OneIn(3))),
    MOVE(40, User::Type(walk.dice.Pick(L"a7-. \b\r\t\x03\x16中\U0001F600"))),
    MOVE(70, walk.clock.Advance(walk.dice.Pick({10, 30, 110, 110, 600}))),
    MOVE(40, PaintWindows()),
    MOVE(40, Meddle(walk.dice, ctrl)),
    MOVE(20, walk.FillCell(walk.dice.Below(kCellCount))),
    MOVE(10, walk.Keep(ctrl)),
    MOVE(10, Meddle(walk.dice, walk.dice.Pick(walk.m_kept))),
    MOVE(3, walk.ShowPopup()),
    MOVE(5, EndModalLoops()),
    MOVE(5, walk.m_stage.Skin().DoTab(walk.dice.Flag(), 1)),
    MOVE(8, SetFocus(walk.dice.OneIn(4) ? nullptr : walk.m_stage.Handle())),
    MOVE(4, walk.Resize()),
    MOVE(1, walk.ChangeTheme()),
};

// These run while the code that called the host is still on the stack. Of a total weight of 107,
// 35 goes to removing controls and 7 to closing the window or its skin under that caller.
const Walk::Move Walk::kMischiefs[] = {
    MOVE(12, Remove(ctrl)),
    MOVE(12, Remove(walk.OuterCtrl(ctrl))),
    MOVE(4, Remove(walk.PickCtrl())),
    MOVE(4, Remove(ctrl->GetParent())),
    MOVE(3, ctrl->GetParent()->RemoveAllChildren()),
    MOVE(3, walk.m_stage.Close()),
    MOVE(2, walk.m_stage.DestroyWindow()),
    MOVE(2, walk.m_stage.DeleteSkin()),
    MOVE(20, Meddle(walk.dice, ctrl)),
    MOVE(20, Meddle(walk.dice, walk.OuterCtrl(ctrl))),
    MOVE(5, Meddle(walk.dice, walk.PickCtrl())),
    MOVE(3, walk.ShowPopup()),
    MOVE(3, EndModalLoops()),
    MOVE(2, walk.Resize()),
    MOVE(2, PaintWindows()),
    MOVE(4, walk.Keep(ctrl)),
    MOVE(3, walk.clock.Advance(600)),
    MOVE(3, walk.m_user.MoveOver(walk.dice, walk.PickCtrl())),
};

#undef MOVE

// Takes one step: opens the stage if it is closed, perhaps fills an empty cell, perhaps restores
// the window, and otherwise makes a weighted move. It can be re-entered from any modal loop that
// the move starts.
void Walk::Step() {
    if (m_steps++ % kStepsPerSpell == 0)
        m_stepsPerMischief = dice.Pick(kStepsPerMischief);
    if (!m_stage.IsOpen()) {
        Trace("%d: open", m_steps);
        // If an outer step is still opening the stage, this one ends whatever loop holds that up.
        if (!std::exchange(m_opening, true)) {
            m_stage.Open(dice, kWindowSize);
            m_opening = false;
        } else {
            EndModalLoops();
        }
        return;
    }
    // A cell is empty before its first filling and again once mischief has removed its control.
    // Filling it only half the time lets the walk also go on with gaps in the window.
    if (const auto empty = std::ranges::find_if(m_cells, [](auto& cell) { return !cell->GetOwner(); });
        empty != m_cells.end() && dice.OneIn(2)) {
        Trace("%d: fill", m_steps);
        FillCell(static_cast<int>(empty - m_cells.begin()));
        return;
    }
    if (m_steps % kStepsPerRestore == 0 && (IsZoomed(m_stage.Handle()) || IsIconic(m_stage.Handle())))
        return Resize();
    const Move& step = dice.PickByWeight(kSteps);
    // Traced before it runs, so the last line printed before a crash names the move that caused
    // it.
    Trace("%d: %s", m_steps, step.name);
    step.run(*this, PickCtrl());
}

void Walk::React(const char* name, long count, const CWSCtrl& sender) {
    // The chance falls as a kind of call becomes frequent. With 30 steps per mischief after 999
    // steps, a call counted 500 times gets one in 4 + 30 * 500 / 1000 = 19, and one counted once
    // gets one in 4. The product is a long long because 4000 * count could overflow a 32-bit long.
    if (m_mischiefDepth >= kMaxMischiefDepth || !dice.OneIn(4 + m_stepsPerMischief * count / (m_steps + 1)))
        return;
    const Move& mischief = dice.PickByWeight(kMischiefs);
    Trace("  in %s: %s", name, mischief.name);
    ++m_mischiefs;
    ++m_mischiefDepth;
    // A call-out without a sender gets a random control. The sender may be gone from its window
    // when this returns.
    mischief.run(*this, sender.IsNull() ? PickCtrl() : sender);
    --m_mischiefDepth;
}

// Takes the old control out before the new one goes in, so a cell never deliberately holds two.
// Index 3 is column 1, row 1: x = 8 + 110 = 118 and y = 30 + 100 = 130, sized 106 by 96 to leave a
// gap of 4.
void Walk::FillCell(int index) {
    Remove(m_cells[index]);
    const WLRect cell = WLRect::FromSize(kFirstCell.x + index % kColumns * kCell.cx,
                                         kFirstCell.y + index / kColumns * kCell.cy, kCell.cx - 4, kCell.cy - 4);
    m_cells[index] = AddControl(dice, dice.PickByWeight(AllControlKinds()), m_stage.Root(), cell);
}

// With no popup open this finds the frame's controls too.
CWSCtrl Walk::PickPopupCtrl() {
    std::vector<CWSCtrl> roots;
    // Looks at every visible window of the thread except the stage's own, and skips those without
    // a skin.
    for (HWND wnd : VisibleWindows()) {
        if (IWSkin* skin = wnd == m_stage.Handle() ? nullptr : g_skinLib->GetSkinFromWnd(wnd))
            roots.push_back(skin->GetRootCtrl());
    }
    return PickDescendant(dice, roots.empty() ? m_stage.Root() : dice.Pick(roots));
}

// Climbs from parent to parent until it meets a cell's control. A control that lies in no cell,
// such as the root, gives a null one.
CWSCtrl Walk::OuterCtrl(CWSCtrl ctrl) const {
    while (ctrl.IsNotNull() && std::ranges::find(m_cells, ctrl) == m_cells.end())
        ctrl = ctrl->GetParent();
    return ctrl;
}

void Walk::Nudge() {
    const int reach = dice.Pick({3, 12, 40});
    m_user.MoveTo({m_user.Pointer().x + dice.Between(-reach, reach), m_user.Pointer().y + dice.Between(-reach, reach)});
}

// Leaves the button down between steps, so that a later Nudge becomes a drag and a later Toggle
// drops it.
void Walk::Toggle(const User::Button& button) {
    if (m_user.IsDown(button.key))
        m_user.Release(button);
    else
        m_user.Press(button);
}

// Follows the system's order for a double click: down, up, double-click, up.
void Walk::DoubleClick(const User::Button& button) {
    m_user.Click(button);
    m_user.Press(button, true);
    m_user.Release(button);
}

void Walk::Resize() {
    if (dice.OneIn(10))
        ShowWindow(m_stage.Handle(), dice.Pick({SW_MINIMIZE, SW_MAXIMIZE, SW_HIDE}));
    // Also undoes the minimising, maximising or hiding just above, which is why Step can call this
    // to bring back a zoomed or iconic window.
    ShowWindow(m_stage.Handle(), SW_RESTORE);
    SetWindowPos(m_stage.Handle(), nullptr, dice.Below(200), dice.Below(200), kWindowSize.cx + dice.Between(-40, 40),
                 kWindowSize.cy + dice.Between(-40, 40), SWP_NOZORDER);
}

// Changes the background in a quarter of the calls, and the alpha or the colour in three eighths
// each. These settings are global and outlast the stage.
void Walk::ChangeTheme() {
    if (dice.OneIn(4))
        g_skinRes->SelectSkinBg(dice.Below(4));
    else if (dice.Flag())
        g_skinRes->SetSkinAlpha(static_cast<BYTE>(dice.Below(101)));
    else
        g_skinRes->SetSkinColor({.m_color = static_cast<COLORREF>(dice.Below(0x1000000))});
}

void Walk::ShowPopup() {
    // The menu is listed twice and so comes up in half the picks. Menus and drop-down lists return
    // only when they have ended, and until then steps run nested inside this call.
    dice.Pick({ShowMenu, ShowMenu, ShowDropDownList, ShowNotice})(dice, m_stage.Handle(), m_user.Pointer());
}

TEST_F(Walk, SurvivesAnyUserAndAnyListener) {
    RunSteps(kMaxStepDepth, [&] {
        // Nested steps count too, so the limit holds for the whole walk. Answering false at any
        // depth also ends the outer loops.
        if (m_steps >= g_options.steps)
            return false;
        Step();
        return true;
    });
    host.Report();
    std::printf("%d steps, %d mischiefs from inside call-outs\n", m_steps, m_mischiefs);
}

}  // namespace
