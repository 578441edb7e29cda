#include "Spy.h"
#include "support/CrashReport.h"

namespace {

using GuideFaultTest = SkinTest;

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
