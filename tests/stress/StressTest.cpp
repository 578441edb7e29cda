/*
 * Drives a test from posted window messages, so that its steps keep coming while a popup or a
 * sizing loop pumps messages of its own. A message-only window receives one private message, posts
 * the next, then calls the step, which may bring it back here through a nested loop. The fixture's
 * constructor and destructor empty the clipboard, set the skin colour and release the keys around
 * each test.
 */
#include "StressTest.h"

#include "support/CrashReport.h"
#include "tavlon/checkedheap.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kSecondsPerStep = 60;
constexpr int kStepsPerHeapCheck = 10'000;

void CheckHeap() {
#ifdef QUILLET_CHECKED
    checkedheap::Checkpoint();
#endif
}

class Stepper final : public WLWnd {
public:
    // Keeps a reference to the function, which must outlive the window; RunSteps holds it for the
    // whole run.
    Stepper(int maxDepth, const std::function<bool()>& step) : m_maxDepth(maxDepth), m_step(step) {
        CreateW(0, L"QuilletStress", L"", 0, nullptr, HWND_MESSAGE);
    }

    void Run() {
        PostMessageW(kStepMessage);
        for (MSG message; !m_done && GetMessageW(&message, nullptr, 0, 0) > 0;)
            DispatchMessageW(&message);
    }

private:
    static constexpr UINT kStepMessage = WM_APP;

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kStepMessage)
            return WLWnd::ProcessMessage(message, wParam, lParam);
        // Posted before the step runs, because a modal loop that the step enters can only go on,
        // and be ended, if another message is waiting.
        PostMessageW(kStepMessage);
        // Once a step has answered false, later messages only end loops, until control is back in
        // Run.
        if (m_done) {
            EndModalLoops();
        } else if (m_depth >= m_maxDepth) {
            PaintWindows();
            EndModalLoops();
        } else {
            Step();
        }
        return 0;
    }

    void Step() {
        // Static, so short runs add up: the heap is checked at every 10,000th step of the process.
        static int steps = 0;
        if (++steps % kStepsPerHeapCheck == 0)
            CheckHeap();
        ReportHangAfter(kSecondsPerStep);
        ++m_depth;
        if (!m_step())
            m_done = true;
        --m_depth;
    }

    int m_maxDepth;
    const std::function<bool()>& m_step;
    int m_depth = 0;
    bool m_done = false;
};

BOOL CALLBACK AddVisible(HWND wnd, LPARAM windows) {
    if (IsWindowVisible(wnd))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(wnd);
    return TRUE;
}

}  // namespace

StressTest::StressTest() {
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    g_skinRes->SetSkinColor(m_theme);
}

StressTest::~StressTest() {
    host.SetReaction({});
    RunStep([&] {
        g_dragMgr->EndDrag(1);
        g_tipLib->CloseTip();
        g_tipLib->DestroyMgrWnd();
        g_skinRes->SelectSkinBg(0);
        g_skinRes->SetSkinColor(m_theme);
    });
    BYTE noKeys[256] = {};
    SetKeyboardState(noKeys);
    CheckHeap();
}

void RunSteps(int maxDepth, const std::function<bool()>& step) {
    Stepper(maxDepth, step).Run();
}

void RunStep(const std::function<void()>& action) {
    constexpr int kTurnsForPostedEvents = 8;
    int turn = 0;
    // The action runs on the first of eight turns; the other seven only let posted messages
    // arrive.
    RunSteps(1, [&] {
        if (turn++ == 0)
            action();
        return turn < kTurnsForPostedEvents;
    });
}

std::vector<HWND> VisibleWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), AddVisible, reinterpret_cast<LPARAM>(&windows));
    // Walks a copy, since AddVisible appends children to the vector itself.
    for (HWND topLevel : std::vector(windows))
        EnumChildWindows(topLevel, AddVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PaintWindows() {
    for (HWND wnd : VisibleWindows())
        UpdateWindow(wnd);
}

void EndModalLoops() {
    g_menuLib->CloseMenu();
    g_ComboBoxListLib->CloseComboBoxList();
    PostMessageW(nullptr, WM_LBUTTONUP, 0, 0);
}
