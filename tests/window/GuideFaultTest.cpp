#include "Spy.h"
#include "support/CrashReport.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"

namespace {

/// Writes through a null pointer once the given listener runs, and hears whether the button clicks after that.
struct FaultOnce : CWSkinEvent {
    void OnBtnClickUp(CWSCtrl) override {
        if (faulted && clicksAfter++ == 0)
            ::PostQuitMessage(0);
        Fault("a click");
    }
    void OnBtnStateChange(CWSCtrl, int state) override {
        if (state == IWSkinBtn::STATE_PRESSED)
            Fault("a press");
    }
    LRESULT OnSkinPreProcessMessage(IWSkin*, UINT message, WPARAM, LPARAM, int&) override {
        if (message == WM_APP)
            Fault("a posted message");
        return 0;
    }
    void OnEditChange(CWSCtrl) override { Fault("a typed key"); }

    void Fault(const char* where) {
        if (armed != where)
            return;
        armed.clear();
        faulted = true;
        int* volatile nowhere = reinterpret_cast<int*>(16);
        *nowhere = 1;
    }

    std::string armed;
    bool faulted = false;
    int clicksAfter = 0;
};

void CALLBACK GiveUp(HWND, UINT, UINT_PTR, DWORD) {
    ::PostQuitMessage(0);
}

/// The message loop of the host's guide, until a listener quits it or five seconds have passed.
void RunTheGuidesLoop() {
    const UINT_PTR deadline = ::SetTimer(nullptr, 0, 5000, GiveUp);
#include "guide/dispatch-guard.inc"
    ::KillTimer(nullptr, deadline);
}

using GuideFaultTest = SkinTest;

// A host that guards its dispatch as the guide shows goes on after a fault in any listener that the skin's dispatch
// calls, and the button clicks again.
TEST_F(GuideFaultTest, TheGuardAroundTheHostsDispatchCatchesEveryListenersFault) {
    const DeliberateFaults deliberate;
    FaultOnce host;
    const CWSCtrl button = Place(g_skinRes->CreateButton(Skin(), {}, 0), {10, 10, 90, 40});
    button->QueryBtn()->SetStateChangeData(1);
    button->SetSkinEvent(&host);
    const CWSCtrl edit = Place(g_skinRes->CreateEdit(Skin(), {}, 0), {10, 60, 200, 84});
    edit->SetSkinEvent(&host);
    Skin()->SetSkinEvent(&host);

    const struct {
        const char* where;
        std::function<void()> cause;
    } cases[] = {
        {"a click", [&] { mouse.Click(CentreOf(button)); }},
        {"a press", [&] { mouse.Click(CentreOf(button)); }},
        {"a posted message", [&] { ::PostMessageW(window.Handle(), WM_APP, 0, 0); }},
        {"a typed key",
         [&] {
             Skin()->SetCtrlFocus(edit);
             ::PostMessageW(window.Handle(), WM_CHAR, L'x', 1);
         }},
    };
    for (const auto& [where, cause] : cases) {
        SCOPED_TRACE(where);
        host.armed = where;
        host.faulted = false;
        host.clicksAfter = 0;
        mouse.QueueOnly(true);
        cause();
        mouse.Click(CentreOf(button));
        mouse.QueueOnly(false);
        RunTheGuidesLoop();
        EXPECT_TRUE(host.faulted);
        EXPECT_EQ(host.clicksAfter, 1) << "the button clicks again";
        host.faulted = false;
        Pump();
    }
    Skin()->SetSkinEvent(&listener);
}

void* g_landing[5];

[[noreturn]] void Land() {
    __builtin_longjmp(g_landing, 1);
}

LONG CALLBACK LandAtFault(EXCEPTION_POINTERS* fault) {
    return ContinueAtAccessViolation(fault, Land) ? EXCEPTION_CONTINUE_EXECUTION : EXCEPTION_CONTINUE_SEARCH;
}

/// Sets the landing as the host's guide shows, walks `parent`'s children, and goes on at the landing when a fault ends
/// the walk, abandoning its frames. Answers whether it landed.
[[gnu::noinline]] bool WalkAndLandAsTheGuideShows(const CWSCtrl& parent) {
    static bool walked;
    static bool returned;
    walked = returned = false;
    void** const landing = g_landing;
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, LandAtFault);
#include "guide/landing.inc"
    if (!walked) {
        walked = true;
        parent->ResetState();
        returned = true;
    }
    ::RemoveVectoredExceptionHandler(handler);
    return !returned;
}

#ifndef _WIN64
DWORD HandlerListHead() {
    return __readfsdword(offsetof(NT_TIB, ExceptionList));
}
#endif

// A host that lands from a fault without unwinding, as the guide shows, finds the thread's handlers as it left them,
// and the library's guard catches the next fault.
TEST_F(GuideFaultTest, AHostThatLandsAsTheGuideShowsGoesOnWithTheLibrary) {
    KeepWhatAbandonedFramesHeld();
    const DeliberateFaults deliberate;
    Spy* spy = AddSpy(Skin(), {10, 10, 50, 50});
    const auto fault = [] {
        int* volatile nowhere = reinterpret_cast<int*>(16);
        *nowhere = 1;
    };
    spy->react = fault;
#ifndef _WIN64
    const DWORD handlers = HandlerListHead();
#endif
    EXPECT_TRUE(WalkAndLandAsTheGuideShows(Root()));
#ifndef _WIN64
    EXPECT_EQ(HandlerListHead(), handlers) << "the landing put the thread's handlers back";
#endif
    const auto walk = [](void* root) { (*static_cast<CWSCtrl*>(root))->ResetState(); };
    CWSCtrl root = Root();
    EXPECT_FALSE(wnd_lib::WLFaultUndo::CallCatchingFaults(walk, &root));
    spy->react = {};
    EXPECT_TRUE(wnd_lib::WLFaultUndo::CallCatchingFaults(walk, &root));
    EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    EXPECT_FALSE(Root()->GetChildren()->IsBeingWalked());
}

}  // namespace
