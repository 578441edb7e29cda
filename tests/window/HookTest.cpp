#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <thread>

#include "Spy.h"
#include "support/CrashReport.h"
#include "tavlon/imscript.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSTableCtrl.h"
#include "wskinlib/WSTableItem.h"
#include "wskinlib/WSkinBtnDraw.h"
#include "wskinlib/WSkinBtnX.h"
#include "wskinlib/WSkinClipWndCtrl.h"
#include "wskinlib/WSkinScrollBar.h"
#include "wskinlib/WSkinViewSizing.h"

namespace {

using wnd_lib::WLWndHook;

using HookTest = SkinTest;

TEST_F(HookTest, PassesMessagesOnAndLeavesTheWindowAsItWas) {
    HostWnd first;
    HostWnd second;
    const LONG_PTR procedure = GetWindowLongPtrW(first, GWLP_WNDPROC);
    WLWndHook hook;
    ASSERT_TRUE(hook.CreateHook(first, nullptr, nullptr));
    EXPECT_EQ(GetPropW(first, L"WLWndHook_This_Ptr"), &hook);
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);

    ASSERT_TRUE(hook.CreateHook(second, nullptr, nullptr));
    EXPECT_EQ(GetPropW(first, L"WLWndHook_This_Ptr"), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(first, GWLP_WNDPROC), procedure);

    second.DestroyWindow();
    EXPECT_EQ(hook.m_hWnd, nullptr);
}

/// Counts the `WM_USER` messages that reach it under a property name of its own.
struct NamedHook : wnd_lib::TWLWndHook<NamedHook> {
    static const wchar_t* ____GetHookName() { return L"NamedHook"; }
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        heard += message == WM_USER;
        return WLWndHook::ProcessMessage(message, wParam, lParam);
    }
    int heard = 0;
};

TEST_F(HookTest, EachHookOfAWindowHearsItsOwnMessagesUntilItLeaves) {
    HostWnd first;
    HostWnd second;
    struct : WLWndHook {
        LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            heard += message == WM_USER;
            return WLWndHook::ProcessMessage(message, wParam, lParam);
        }
        int heard = 0;
    } plain;
    NamedHook named;
    ASSERT_TRUE(plain.CreateHook(first, nullptr, nullptr));
    ASSERT_TRUE(named.CreateHook(first));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 1);
    EXPECT_EQ(named.heard, 1);

    ASSERT_TRUE(named.CreateHook(second));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(second.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 2);
    EXPECT_EQ(named.heard, 2) << "from the second window only";

    plain.DestroyHook();
    ASSERT_TRUE(plain.CreateHook(second, nullptr, nullptr));
    EXPECT_EQ(first.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(second.SendMessageW(WM_USER), HostWnd::kAnswer);
    EXPECT_EQ(plain.heard, 3);
    EXPECT_EQ(named.heard, 3);
}

TEST_F(HookTest, RefusesWhatItCannotSubclass) {
    CWSkinObj skin;
    for (HWND wnd : {HWND{}, GetDesktopWindow(), window.Handle()}) {
        EXPECT_FALSE(skin.Create(wnd, 1));
        EXPECT_FALSE(skin.IsCreate());
    }
    EXPECT_EQ(GetPropW(GetDesktopWindow(), L"CWSkinObj"), nullptr);
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(window.Handle()), Skin());
}

TEST_F(HookTest, UnicodeWindowsStayUnicodeUnlessTheLibrarySaysOtherwise) {
    for (const int wide : {0, 1}) {
        g_skinLib->SetUnicodeWndProc(wide);
        HostWnd host;
        CWSkinObj skin;
        skin.Create(host, 1);
        EXPECT_EQ(IsWindowUnicode(host) != FALSE, wide == 1);
    }
}

TEST_F(HookTest, FaultsInTheReplacedProcedureAreLoggedAndAnswerZero) {
    const DeliberateFaults deliberate;
    HostWnd host;
    CWSkinObj skin;
    skin.Create(host, 1);
    int* volatile nowhere = reinterpret_cast<int*>(16);
    host.react = [&](UINT message) {
        if (message == WM_USER || message == WM_CHAR)
            *nowhere = 1;
    };

    log.Clear();
    EXPECT_EQ(host.SendMessageW(WM_USER, 1, 2), 0);
    EXPECT_TRUE(log.Contains("WndHook : err 1024 , 1 , 2"));
    log.Clear();
    EXPECT_EQ(host.SendMessageW(WM_USER, 3, 4), 0);
    EXPECT_THAT(log.Texts(), ElementsAre("WndHook : err 1024 , 3 , 4"));  // and no second crash report
    log.Clear();
    host.SendMessageW(WM_CHAR, L'p', 1);
    EXPECT_THAT(log.Texts(), ElementsAre("WndHook : err 258 , 0 , 0")) << "what was typed stays out of the log";

    host.react = {};
    EXPECT_EQ(host.SendMessageW(WM_USER), HostWnd::kAnswer);
}

TEST_F(HookTest, MayDeleteItselfInTheLastMessage) {
    struct Fleeting : WLWndHook {
        LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            const LRESULT result = WLWndHook::ProcessMessage(message, wParam, lParam);
            if (message == WM_NCDESTROY)
                owner->reset();
            return result;
        }
        std::unique_ptr<Fleeting>* owner = nullptr;
    };
    HostWnd host;
    auto hook = std::make_unique<Fleeting>();
    hook->owner = &hook;
    hook->CreateHook(host, nullptr, nullptr);
    host.DestroyWindow();
    EXPECT_EQ(hook, nullptr);
}

}  // namespace

namespace {

/// A skin on the host's window, whose procedure asks the skin for something while one of the skin's listeners writes
/// through a null pointer.
class FaultTest : public HostedSkinTest {
protected:
    FaultTest() {
        parent->SetFromLTWH(0, 0, 200, 150, 1);
        spy->SetFromLTWH(10, 10, 50, 50, 1);
        spy->SetSkinEvent(&listener);
    }

    /// Runs `ask` in the host's procedure, where the fault is caught.
    void AskInHostProcedure(std::function<void()> ask) {
        host.react = [&](UINT message) {
            if (message == WM_USER)
                ask();
        };
        EXPECT_EQ(host.SendMessageW(WM_USER), 0) << "the fault answers 0";
        host.react = {};
    }

    /// How many of ten adds and removes of a child of `parent`, each made through `enter`, finish.
    int AddsThatFinish(const std::function<void(const std::function<void()>&)>& enter) {
        int finished = 0;
        for (int round = 0; round < 10; ++round) {
            enter([&] {
                parent->RemoveChild(Create<Spy>(&skin, parent));
                ++finished;
            });
        }
        return finished;
    }

    const DeliberateFaults deliberate;
    const std::function<void()> fault = [] {
        int* volatile nowhere = reinterpret_cast<int*>(16);
        *nowhere = 1;
    };
    const CWSCtrl parent = Create<CWSkinCtrl>(&skin, {});
    Spy* spy = Create<Spy>(&skin, parent);
};

TEST_F(FaultTest, ACaughtFaultInACachedPaintGivesTheCacheItsOwnFontBack) {
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, wnd_lib::WLDC& dc) override { ::SelectObject(dc, font); }
        HFONT font = nullptr;
    } starter;
    starter.font = ::CreateFontW(-60, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    skin.SetOwnerBgDC(1);
    skin.SetSkinEvent(&starter);
    spy->react = fault;
    AskInHostProcedure([&] {
        ::InvalidateRect(host, nullptr, FALSE);
        host.SendMessageW(WM_PAINT);
    });
    spy->react = {};
    skin.SetSkinEvent(&listener);
    EXPECT_TRUE(::DeleteObject(starter.font));
    EXPECT_EQ(::GetObjectType(starter.font), 0u) << "the font is gone";
}

TEST_F(FaultTest, WhatTheFaultCutShortIsUndone) {
    Canvas canvas(200, 150);
    int paints = 0;
    const CWSCtrl root = skin.GetRootCtrl();
    // Writes through a null pointer when a paint of its window begins, while armed. It also counts the paints that it
    // is offered, and keeps the last request of a picture of the parent window that reached its window.
    static constexpr UINT kPaintIntoPicture = 0x1788;
    struct Faulting : CWSkinEvent {
        int OnSkinCustomPaint(HDC, CWSCtrl) override {
            ++paints;
            return 0;
        }
        void OnSkinPaintBegin(IWSkin*, wnd_lib::WLDC&) override {
            if (!armed)
                return;
            int* volatile nowhere = reinterpret_cast<int*>(16);
            *nowhere = 1;
        }
        LRESULT OnSkinUnhandledMessage(IWSkin*, UINT message, WPARAM, LPARAM lParam, int&) override {
            if (message == kPaintIntoPicture)
                request = lParam;
            return 0;
        }
        bool armed = false;
        int paints = 0;
        LPARAM request = 0;
    };
    Faulting faulting;
    faulting.armed = true;
    Faulting childListener;
    const CWSCtrl childWnd = Create<CWSkinClipWndCtrl>(&skin, parent);
    childWnd->SetFromLTWH(120, 60, 40, 40, 1);
    HWND child = childWnd->GetCtrlWnd();
    g_skinLib->GetSkinFromWnd(child)->SetSkinEvent(&childListener);

    // A button that shows a control which is itself hidden.
    Spy* shown = Create<Spy>(&skin, parent);
    shown->SetFromLTWH(70, 60, 40, 30, 1);
    shown->SetVisible(0);
    const CImObT<CWSkinBtnDrawOtherCtrl> drawer = New<CWSkinBtnDrawOtherCtrl>();
    drawer->SetCtrl(shown);
    const CWSCtrl btn = Create<CWSkinBtnX>(&skin, parent);
    btn->SetFromLTWH(70, 10, 40, 30, 1);
    btn->QueryBtn()->SetBtnDraw(drawer, 0);

    // Rounded corners, which the window works out again from its face whenever it is asked to.
    struct Face : CWSkinDraw {
        void Draw(wnd_lib::WLDC&, wnd_lib::WLRect&, int) override {
            if (!*armed)
                return;
            int* volatile nowhere = reinterpret_cast<int*>(16);
            *nowhere = 1;
        }
        const bool* armed = nullptr;
    };
    bool faceArmed = false;
    const CImObT<CWSkinDraw> face = New<Face>();
    static_cast<Face*>(face.Get())->armed = &faceArmed;
    skin.SetBkDraw(face);
    skin.SetRgnParam(5, kMagentaKey);

    const struct {
        const char* where;
        std::function<void()> arm;
        std::function<void()> ask;
    } cases[] = {
        {"a paint inside a picture's paint",
         [&] { spy->react = [&] { ++paints == 1 ? (void)skin.GetBitmap(nullptr) : fault(); }; },
         [&] { skin.SkinPaint(canvas, {}); }},
        {"a walk of the children", [&] { spy->react = fault; }, [&] { root->ResetState(); }},
        {"a notification", [&] { skin.SetSkinEvent(&faulting); }, [&] { (void)skin.GetBitmap(nullptr); }},
        {"a paint of the window", [&] { skin.SetSkinEvent(&faulting); },
         [&] {
             ::InvalidateRect(host, nullptr, FALSE);
             host.SendMessageW(WM_PAINT);
         }},
        {"a paint of the window with alpha",
         [&] {
             skin.SetLayeredWindow(1);
             spy->react = fault;
         },
         [&] {
             ::InvalidateRect(host, nullptr, FALSE);
             host.SendMessageW(WM_PAINT);
         }},
        {"the window's region", [&] { faceArmed = true; }, [&] { skin.ChangeWindowRgn(200, 150, 1); }},
        {"a redraw in place", [&] { spy->react = fault; }, [&] { spy->Invalidate(WSKIN_REDRAW_IMMEDIATE); }},
        {"a picture of a control", [&] { spy->react = fault; }, [&] { (void)spy->GetBitmap(kWhite); }},
        {"a control shown on a button", [&] { shown->react = fault; }, [&] { skin.SkinPaint(canvas, {}); }},
        {"a child window's part of a picture", [&] { childListener.armed = true; },
         [&] { (void)skin.GetBitmap(nullptr); }},
    };
    for (const auto& [where, arm, ask] : cases) {
        SCOPED_TRACE(where);
        Pump();
        ask();
        const wnd_lib::WLRect clip = skin.GetDCClipRect();  // as the request leaves it when nothing faults
        const Census before = Census::Take();
        arm();
        AskInHostProcedure(ask);
        spy->react = shown->react = {};
        childListener.armed = faceArmed = false;
        skin.SetLayeredWindow(0);
        skin.SetSkinEvent(&listener);
        EXPECT_FALSE(skin.GetRootCtrl()->GetChildren()->IsBeingWalked());
        EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
        EXPECT_TRUE(skin.GetCurPaintDC().IsNull());
        EXPECT_EQ(skin.GetDCClipRect(), clip);
        EXPECT_FALSE(skin.IsOnPaint());
        const int childPaints = childListener.paints;
        ::SendMessageW(child, kPaintIntoPicture, 0, std::exchange(childListener.request, 0));
        EXPECT_EQ(childListener.paints, childPaints) << "a picture that has ended asks for nothing more";
        const Census after = Census::Take();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.gdiHandles, before.gdiHandles);

        Spy* added = Create<Spy>(&skin, parent);
        skin.SkinPaint(canvas, {});
        EXPECT_EQ(canvas.Pixel(20, 20), kRed);
        parent->RemoveChild(added);
        const int spyPaints = spy->paints;
        ::InvalidateRect(host, nullptr, FALSE);
        ::UpdateWindow(host);
        EXPECT_GT(spy->paints, spyPaints) << "the window paints again";
    }
    parent->RemoveChild(childWnd);
    skin.SetRgnParam(0, kMagentaKey);
    skin.SetBkDraw({});
}

}  // namespace

namespace {

/// Ticks on the system's clock while it lives, and walks `walked`'s children on each tick.
struct WalkingTimer : WLTimerEvent {
    explicit WalkingTimer(CWSCtrl walked) : walked(walked) { timer.Start(10, this); }
    ~WalkingTimer() override { timer.Stop(); }
    void OnTimer(WLTimer*) override {
        ++ticks;
        walked->ResetState();
    }
    const SystemClock clock;
    CWSCtrl walked;
    CImTimer timer;
    int ticks = 0;
};

// The system's dispatch of a timer's call-back and the boundary that delivers a sent message catch faults themselves.
TEST_F(FaultTest, AFaultCaughtOutsideTheLibraryLeavesNothingBehind) {
    struct Faulting : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, wnd_lib::WLDC&) override { Fault(paintArmed); }
        void OnSkinCtrlRectChange(CWSCtrl) override { Fault(sizeArmed); }
        static void Fault(bool armed) {
            int* volatile nowhere = reinterpret_cast<int*>(16);
            if (armed)
                *nowhere = 1;
        }
        bool paintArmed = false;
        bool sizeArmed = false;
    } faulting;
    skin.SetSkinEvent(&faulting);
    // It follows the window's right edge, so that a new size moves it.
    const CWSCtrl follower = Create<CWSkinCtrl>(&skin, parent);
    follower->SetFromRTWH(10, 10, 20, 20, 1);
    follower->SetSkinEvent(&faulting);
    WalkingTimer ticking(parent);
    const auto tick = [&] {
        const int ticks = ticking.ticks;
        return RunMessageLoopUntil([&] { return ticking.ticks > ticks; });
    };
    RECT place = {};
    ::GetWindowRect(host, &place);

    const struct {
        const char* where;
        std::function<void()> arm;
        std::function<void()> deliver;
    } cases[] = {
        {"a timer's tick on the system's clock", [&] { spy->react = fault; }, [&] { tick(); }},
        {"a paint that UpdateWindow sends", [&] { faulting.paintArmed = true; },
         [&] {
             ::InvalidateRect(host, nullptr, FALSE);
             ::UpdateWindow(host);
         }},
        {"a new size that SetWindowPos sends", [&] { faulting.sizeArmed = true; },
         [&] {
             static int grow = 0;
             grow = 10 - grow;
             ::SetWindowPos(host, nullptr, 0, 0, place.right - place.left + grow, place.bottom - place.top,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
         }},
    };
    for (const auto& [where, arm, deliver] : cases) {
        SCOPED_TRACE(where);
        Pump();
        deliver();
        const Census before = Census::Take();
        arm();
        deliver();
        spy->react = {};
        faulting.paintArmed = faulting.sizeArmed = false;
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
        EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
        EXPECT_FALSE(skin.GetRootCtrl()->GetChildren()->IsBeingWalked());
        EXPECT_TRUE(skin.GetCurPaintDC().IsNull());
        EXPECT_FALSE(skin.IsOnPaint());

        EXPECT_TRUE(tick()) << "the timer ticks again";

        // A fault that the hook's guard catches then finds only what is its own to undo.
        spy->react = fault;
        AskInHostProcedure([&] { parent->ResetState(); });
        spy->react = {};
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
        EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
        const Census after = Census::Take();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.gdiHandles, before.gdiHandles);

        const int spyPaints = spy->paints;
        ::InvalidateRect(host, nullptr, FALSE);
        ::UpdateWindow(host);
        EXPECT_GT(spy->paints, spyPaints) << "the window paints again";
    }
    ::SetWindowPos(host, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    parent->RemoveChild(follower);
    skin.SetSkinEvent(&listener);
}

// A guard inside another undoes what lies inside it, and the outer frame goes on as it was.
TEST_F(FaultTest, AFaultCaughtByAnInnerGuardLeavesTheOuterWalkUnderWay) {
    HostWnd other;
    CWSkinObj otherSkin;
    otherSkin.Create(other, 1);
    other.react = [&](UINT message) {
        if (message == WM_USER)
            fault();
    };
    std::vector<bool> walkedMeanwhile;
    spy->react = [&] {
        EXPECT_EQ(other.SendMessageW(WM_USER), 0) << "the other window's guard caught the fault";
        walkedMeanwhile.push_back(parent->GetChildren()->IsBeingWalked());
    };
    Spy* second = Create<Spy>(&skin, parent);
    second->hovered = true;
    host.react = [&](UINT message) {
        if (message == WM_USER)
            parent->ResetState();
    };
    EXPECT_EQ(host.SendMessageW(WM_USER), HostWnd::kAnswer);
    host.react = {};
    spy->react = {};
    other.react = {};
    EXPECT_THAT(walkedMeanwhile, ElementsAre(true));
    EXPECT_FALSE(second->hovered) << "the walk went on to the next child";
    EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
    EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    parent->RemoveChild(second);
}

/// Runs a call at the next tick of a timer procedure of the host's own, which the system's dispatch calls.
class HostTimerProc {
public:
    HostTimerProc() : m_id(::SetTimer(nullptr, 0, 10, OnTick)) {}
    ~HostTimerProc() { ::KillTimer(nullptr, m_id); }
    HostTimerProc(const HostTimerProc&) = delete;
    HostTimerProc& operator=(const HostTimerProc&) = delete;

    void RunAtNextTick(const std::function<void()>& call) {
        s_call = call;
        const int ticks = s_ticks;
        EXPECT_TRUE(RunMessageLoopUntil([&] { return s_ticks > ticks; }));
        s_call = {};
    }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        if (const auto call = std::exchange(s_call, {})) {
            ++s_ticks;
            call();
        }
    }

    UINT_PTR m_id;
    static inline std::function<void()> s_call;
    static inline int s_ticks = 0;
};

/// A window of the host's that is neither skinned nor one of the library's, and runs a call when it is resized.
class PlainWnd {
public:
    PlainWnd() {
        WNDCLASSW type = {};
        type.lpfnWndProc = Procedure;
        type.hInstance = ::GetModuleHandleW(nullptr);
        type.lpszClassName = L"QuilletPlainHost";
        ::RegisterClassW(&type);  // fails harmlessly when a test before has registered it
        m_hWnd = ::CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                   type.hInstance, nullptr);
    }
    ~PlainWnd() { ::DestroyWindow(m_hWnd); }
    PlainWnd(const PlainWnd&) = delete;
    PlainWnd& operator=(const PlainWnd&) = delete;

    /// Runs `call` in the `WM_SIZE` that `SetWindowPos` sends.
    void RunAtResize(const std::function<void()>& call) {
        s_onSize = call;
        m_width = m_width == 100 ? 150 : 100;
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_width, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_FALSE(s_onSize) << "the window heard its new size";
        s_onSize = {};
    }

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_SIZE) {
            if (const auto call = std::exchange(s_onSize, {}))
                call();
        }
        return ::DefWindowProcW(wnd, message, wParam, lParam);
    }

    HWND m_hWnd = nullptr;
    int m_width = 100;
    static inline std::function<void()> s_onSize;
};

// However the host came into the library, what the library's frames set, linked or held comes back once the fault in
// the host's code beneath them is caught, with nothing asked of the host.
TEST_F(FaultTest, AFaultBeneathAWayInOfTheHostsIsUndoneWhoeverCatchesIt) {
    struct : CWSkinEvent {
        void OnBtnStateChange(CWSCtrl, int) override {
            int* volatile nowhere = reinterpret_cast<int*>(16);
            if (std::exchange(armed, false))
                *nowhere = 1;
        }
        bool armed = false;
    } faulting;
    const CWSCtrl button = Create<CWSkinBtnX>(&skin, parent);
    button->SetFromLTWH(70, 10, 40, 30, 1);
    button->SetSkinEvent(&faulting);
    button->QueryBtn()->SetStateChangeData(1);  // so that it reports its states
    HostTimerProc timerProc;
    PlainWnd plain;

    using Call = std::function<void()>;
    const struct {
        const char* where;
        std::function<void(const Call&)> enter;
    } waysIn[] = {
        {"the host's own timer procedure", [&](const Call& call) { timerProc.RunAtNextTick(call); }},
        {"a plain window's procedure", [&](const Call& call) { plain.RunAtResize(call); }},
        {"the host's own handler around a direct call", [&](const Call& call) { CatchAsAHostWould(call); }},
    };
    const struct {
        const char* what;
        Call arm;
        Call call;
    } faults[] = {
        {"a listener", [&] { faulting.armed = true; }, [&] { parent->SetEnable(0); }},
        {"a host's override",
         [&] {
             spy->react = [&] {
                 spy->react = {};
                 fault();
             };
         },
         [&] { parent->ResetState(); }},
    };
    for (const auto& [where, enter] : waysIn) {
        for (const auto& [what, arm, call] : faults) {
            SCOPED_TRACE(std::string(what) + " beneath " + where);
            const Census before = Census::Take();
            arm();
            enter(call);
            EXPECT_FALSE(faulting.armed || spy->react) << "the fault happened";
            EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
            EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
            parent->SetEnable(1);

            EXPECT_EQ(AddsThatFinish(enter), 10);
            EXPECT_EQ(Census::Take().objects, before.objects);
        }
    }
    parent->RemoveChild(button);
}

// A step that faults is logged, and every other step still runs, once.
TEST_F(FaultTest, AStepThatFaultsKeepsNoOtherStepFromRunning) {
    WalkingTimer ticking(parent);
    const auto tick = [&] {
        const int ticks = ticking.ticks;
        return RunMessageLoopUntil([&] { return ticking.ticks > ticks; });
    };
    const struct {
        const char* where;
        std::function<void()> deliver;
    } cases[] = {
        {"a timer's tick on the system's clock", [&] { tick(); }},
        {"the hook's guard", [&] { AskInHostProcedure([&] { parent->ResetState(); }); }},
    };
    for (const auto& [where, deliver] : cases) {
        SCOPED_TRACE(where);
        int outer = 0, faulty = 0, inner = 0;
        bool flag = false;
        spy->react = [&] {
            spy->react = {};
            const wnd_lib::WLOnCutShort outerStep([&] { ++outer; });
            const wnd_lib::WLOnCutShort faultyStep([&] {
                ++faulty;
                fault();
            });
            const wnd_lib::WLScopedSet setFlag(flag, true);
            const wnd_lib::WLOnCutShort innerStep([&] { ++inner; });
            fault();
        };
        const LogCapture log;
        deliver();
        EXPECT_EQ(inner, 1);
        EXPECT_FALSE(flag);
        EXPECT_EQ(faulty, 1);
        EXPECT_EQ(outer, 1);
        EXPECT_TRUE(log.Contains("a step faulted"));
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
        EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
        EXPECT_TRUE(tick()) << "the timer ticks again";
    }
}

/// Where a host's handler goes on after a fault, far up the stack from the frames that it abandons.
void* g_landing[5];
bool g_abandonedStepRan = false;

[[noreturn]] void LandAbandoningTheFrames() {
    __builtin_longjmp(g_landing, 1);
}

/// Goes on from an access violation at the landing: nothing unwinds the frames in between.
LONG CALLBACK AbandonAtFault(EXCEPTION_POINTERS* fault) {
    return ContinueAtAccessViolation(fault, LandAbandoningTheFrames) ? EXCEPTION_CONTINUE_EXECUTION
                                                                     : EXCEPTION_CONTINUE_SEARCH;
}

[[gnu::noinline]] void FaultBeneathAStep() {
    const wnd_lib::WLOnCutShort abandoned([] { g_abandonedStepRan = true; });
    int* volatile nowhere = reinterpret_cast<int*>(16);
    *nowhere = 1;
}

[[gnu::noinline]] void FaultFarDown() {
    constexpr size_t kDepth = 64 * 1024;
    volatile char* below = static_cast<char*>(__builtin_alloca(kDepth));
    below[0] = 0;
    FaultBeneathAStep();
}

/// Faults some 64 KB further down the stack, beneath a step that notes whether it ever runs, and goes on here without
/// unwinding: the step's frame is gone, and its entry is left as the head of the thread's handlers on x86.
void AbandonAFaultFarDown() {
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing))
        FaultFarDown();
    ::RemoveVectoredExceptionHandler(handler);
}

/// Uses enough stack to write over the frames that were abandoned below.
[[gnu::noinline]] void WriteOverTheAbandonedFrames() {
    unsigned char scratch[128 * 1024];
    std::memset(scratch, 0xA5, sizeof scratch);
    __asm__ volatile("" : : "r"(scratch) : "memory");
}

// Frames that a host's handler abandoned without unwinding them are neither followed nor run, whatever has since been
// written over them; the library's steps of a later fault run once each, whoever catches it.
TEST_F(FaultTest, FramesAbandonedWithoutUnwindingLeaveLaterFaultsToBeUndone) {
    using Call = std::function<void()>;
    const struct {
        const char* catcher;
        std::function<void(const Call&)> enter;
    } catchers[] = {
        {"the hook's guard around the host's procedure",
         [&](const Call& call) {
             host.react = [&](UINT message) {
                 if (message == WM_USER)
                     call();
             };
             host.SendMessageW(WM_USER);
             host.react = {};
         }},
        // A catch set up while the abandoned entry still led the list would ask to unwind to a frame that is gone,
        // which the system refuses once the library has linked anything above it: the host goes on with the library
        // first.
        {"the host's own handler around a direct call",
         [&](const Call& call) {
             parent->ResetState();
             EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr) << "the call's first step took the abandoned off";
             CatchAsAHostWould(call);
         }},
        {"the library's guard around a direct call",
         [&](const Call& call) {
             wnd_lib::WLFaultUndo::CallCatchingFaults([](void* context) { (*static_cast<const Call*>(context))(); },
                                                      const_cast<Call*>(&call));
         }},
    };
    const struct {
        const char* where;
        std::function<void()> abandon;
    } abandonments[] = {
        {"in the host's frames", AbandonAFaultFarDown},
        // The walk's frames are still there when the listener returns into them, and the next walk lies where this
        // one lay.
        {"from a listener that returns into the walk",
         [&] {
             spy->react = [&] {
                 spy->react = {};
                 AbandonAFaultFarDown();
             };
#ifndef _WIN64
             const DWORD handlers = __readfsdword(offsetof(NT_TIB, ExceptionList));
#endif
             for (int walk = 0; walk < 2; ++walk)
                 parent->ResetState();
#ifndef _WIN64
             EXPECT_EQ(__readfsdword(offsetof(NT_TIB, ExceptionList)), handlers)
                 << "the walk's end puts the thread's handlers back as they were";
#endif
         }},
    };
    for (const auto& [catcher, enter] : catchers) {
        for (const auto& [where, abandon] : abandonments) {
            for (const bool writtenOver : {false, true}) {
                SCOPED_TRACE(std::string(catcher) + ", abandoned " + where +
                             (writtenOver ? ", the abandoned frames written over" : ""));
                const Census before = Census::Take();
                g_abandonedStepRan = false;
                abandon();
                if (writtenOver)
                    WriteOverTheAbandonedFrames();

                bool faulted = false;
                enter([&] {
                    spy->react = [&] {
                        spy->react = {};
                        faulted = true;
                        fault();
                    };
                    parent->ResetState();
                });
                EXPECT_TRUE(faulted);
                EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
                EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());

                EXPECT_EQ(AddsThatFinish(enter), 10);
                EXPECT_EQ(Census::Take().objects, before.objects);
                EXPECT_FALSE(g_abandonedStepRan);
            }
        }
    }
}

#ifndef _WIN64
DWORD HandlerListHead() {
    return __readfsdword(offsetof(NT_TIB, ExceptionList));
}

/// A handler record of the host's own, as `__try` links one, with a handler that lets every fault pass on.
struct HostRecord {
    DWORD next;
    EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*, void*, CONTEXT*, void*);
};

EXCEPTION_DISPOSITION PassOn(EXCEPTION_RECORD*, void*, CONTEXT*, void*) {
    return ExceptionContinueSearch;
}
#endif

/// Makes `depth` nested calls, each holding a step that notes whether it ever runs, and faults in the innermost when
/// asked to.
[[gnu::noinline]] void CallBeneathSteps(int depth, bool fault) {
    const wnd_lib::WLOnCutShort abandoned([] { g_abandonedStepRan = true; });
    if (depth > 1) {
        CallBeneathSteps(depth - 1, fault);
        return;
    }
    int* volatile nowhere = reinterpret_cast<int*>(16);
    if (fault)
        *nowhere = 1;
}

/// What a host does next from the frame that it landed in.
enum class FromTheLanding {
    kGuardThrice,    ///< calls the library's guard three times around a walk that faults again
    kSameCallAgain,  ///< makes the same call again, with no fault: its steps lie where the abandoned ones lay
    kWayIn,          ///< goes into the library as the system does and makes the same steps further down
};

/// Goes on from a fault `depth` steps down in the very frame that made the call, the plainest landing, and does `next`
/// from that frame. Answers how many of the guarded calls a fault ended.
[[gnu::noinline]] int LandWhereItCalled(int depth, FromTheLanding next, CWSCtrl* parent) {
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing))
        CallBeneathSteps(depth, true);
    ::RemoveVectoredExceptionHandler(handler);
    using wnd_lib::WLFaultUndo;
    switch (next) {
    case FromTheLanding::kGuardThrice: {
        const auto walk = [](void* ctrl) { (*static_cast<CWSCtrl*>(ctrl))->ResetState(); };
        const bool first = WLFaultUndo::CallCatchingFaults(walk, parent);
        const bool second = WLFaultUndo::CallCatchingFaults(walk, parent);
        const bool third = WLFaultUndo::CallCatchingFaults(walk, parent);
        return !first + !second + !third;
    }
    case FromTheLanding::kSameCallAgain:
        CallBeneathSteps(depth, false);
        return 0;
    case FromTheLanding::kWayIn:
        WLFaultUndo::CallFromSystem([](void* steps) { CallBeneathSteps(*static_cast<int*>(steps), false); }, &depth);
        return 0;
    }
    return 0;
}

/// A host's frame that links a handler record of its own, goes on inside itself from a fault `depth` steps further
/// down, and then puts the thread's handlers back as it returns, over the steps' entries that it abandoned (x86).
[[gnu::noinline]] void LandInsideAFrameWithARecord(int depth) {
#ifndef _WIN64
    volatile HostRecord record{HandlerListHead(), PassOn};
    __writefsdword(offsetof(NT_TIB, ExceptionList), reinterpret_cast<DWORD>(&record));
#endif
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing)) {
        // Far enough below the frame that any later guard of the host's lies above the abandoned steps.
        volatile char* below = static_cast<char*>(__builtin_alloca(256));
        below[0] = 0;
        CallBeneathSteps(depth, true);
    }
    ::RemoveVectoredExceptionHandler(handler);
#ifndef _WIN64
    __writefsdword(offsetof(NT_TIB, ExceptionList), record.next);
#endif
}

// Hosts that abandon frames with nothing between them and what the host does next: the library's guard catches each
// later fault, runs no step of what was abandoned, and leaves the thread's handlers as the host had them.
TEST_F(FaultTest, AbandonedFramesRightBelowTheHostsNextCallLeaveTheGuardCatching) {
    const auto guard = [](const std::function<void()>& call) {
        return wnd_lib::WLFaultUndo::CallCatchingFaults(
            [](void* context) { (*static_cast<const std::function<void()>*>(context))(); },
            const_cast<std::function<void()>*>(&call));
    };
    auto* const walked = const_cast<CWSCtrl*>(&parent);
    const struct {
        const char* host;
        std::function<void(int depth)> abandon;
        bool endsWithTheLibrary;  ///< so that the thread's handlers are the host's by then
    } hosts[] = {
        {"lands in the frame that called, and guards from there",
         [&](int depth) { EXPECT_EQ(LandWhereItCalled(depth, FromTheLanding::kGuardThrice, walked), 3); }, true},
        {"lands in the frame that called, and makes the same call again",
         [&](int depth) { LandWhereItCalled(depth, FromTheLanding::kSameCallAgain, walked); }, true},
        {"lands in the frame that called, and goes in as the system does from there",
         [&](int depth) { LandWhereItCalled(depth, FromTheLanding::kWayIn, walked); }, true},
        {"a frame with a record of its own puts the handlers back over them, then abandons again",
         [&](int depth) {
             LandInsideAFrameWithARecord(depth);
             AbandonAFaultFarDown();
         },
         false},
    };
    for (const auto& [host, abandon, endsWithTheLibrary] : hosts) {
        for (const int depth : {1, 5, 300}) {
            SCOPED_TRACE(std::string(host) + ", " + std::to_string(depth) + " steps deep");
            const Census before = Census::Take();
#ifndef _WIN64
            const DWORD handlers = HandlerListHead();
#endif
            g_abandonedStepRan = false;
            spy->react = fault;
            abandon(depth);
#ifndef _WIN64
            if (endsWithTheLibrary) {
                EXPECT_EQ(HandlerListHead(), handlers) << "the host's last call put the thread's handlers back";
            }
#endif
            EXPECT_FALSE(guard([&] { parent->ResetState(); })) << "a later fault is caught";
            spy->react = {};
#ifndef _WIN64
            EXPECT_EQ(HandlerListHead(), handlers) << "the thread's handlers are the host's";
#endif
            EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
            EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
            EXPECT_EQ(AddsThatFinish([&](const std::function<void()>& call) { guard(call); }), 10);
            EXPECT_EQ(Census::Take().objects, before.objects);
            EXPECT_FALSE(g_abandonedStepRan);
        }
    }
}

/// Lands in the frame that called a walk of `parent`'s children whose listener faults, and guards thrice from there.
[[gnu::noinline]] int LandWhereAWalkWasCalled(CWSCtrl* parent) {
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing))
        (*parent)->ResetState();
    ::RemoveVectoredExceptionHandler(handler);
    const auto walk = [](void* ctrl) { (*static_cast<CWSCtrl*>(ctrl))->ResetState(); };
    int caught = 0;
    for (int guarded = 0; guarded < 3; ++guarded)
        caught += !wnd_lib::WLFaultUndo::CallCatchingFaults(walk, parent);
    return caught;
}

/// Lands in the frame that walked `parent`'s children itself, and walks them again from there.
[[gnu::noinline]] void LandWhereASetWasWalkedAndWalkAgain(CWSCtrl* parent) {
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing))
        (*parent)->GetChildren()->ResetState();
    (*parent)->GetChildren()->ResetState();
    ::RemoveVectoredExceptionHandler(handler);
}

// A walk of a child set abandoned without unwinding is over for the set: it neither defers the set's changes nor has
// them reach into the frame that is gone, whether the host guards from its landing or walks the same set again in the
// same places. What the abandoned walks held, the set among it, stays held.
TEST_F(FaultTest, AWalkAbandonedWithoutUnwindingIsOverForItsSet) {
    KeepWhatAbandonedFramesHeld();
    spy->react = fault;
    EXPECT_EQ(LandWhereAWalkWasCalled(const_cast<CWSCtrl*>(&parent)), 3);
    spy->react = {};
    EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
    parent->RemoveChild(Create<Spy>(&skin, parent));

    int reactions = 0;
    spy->react = [&] {
        if (reactions++ == 0)
            fault();
        else
            parent->RemoveChild(Create<Spy>(&skin, parent));
    };
    LandWhereASetWasWalkedAndWalkAgain(const_cast<CWSCtrl*>(&parent));
    spy->react = {};
    EXPECT_EQ(reactions, 2);
    EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
    parent->RemoveChild(Create<Spy>(&skin, parent));
}

// The list of handlers that a host puts back is x86's; on x64 a host has nothing to put back, and the library cannot
// tell such a landing's frames from live ones.
#ifndef _WIN64
/// The thread's handlers where the host sets its landing, which it puts back first thing there.
DWORD g_handlersAtTheLanding = 0;

void PutTheHandlersBack() {
    __writefsdword(offsetof(NT_TIB, ExceptionList), g_handlersAtTheLanding);
}

/// What a host does from its landing, in a function of its own with a few locals.
enum class AfterTheLanding {
    kWalkAgain,   ///< walks the parent again, and a listener faults
    kFaultItself  ///< faults in its own code
};

[[gnu::noinline]] void GoOnFromTheLanding(AfterTheLanding next, const CWSCtrl& parent) {
    char locals[100];
    std::memset(locals, 0xA5, sizeof locals);
    __asm__ volatile("" : : "r"(locals) : "memory");
    if (next == AfterTheLanding::kWalkAgain) {
        parent->ResetState();
        return;
    }
    int* volatile nowhere = reinterpret_cast<int*>(16);
    *nowhere = 1;
}

/// The host's procedure as the guide shows it: it saves the thread's handlers where it sets a landing, goes on there
/// from a fault in a walk of `parent` and puts them back, and then does `next`.
[[gnu::noinline]] void LandPuttingTheHandlersBack(AfterTheLanding next, const CWSCtrl& parent) {
    g_handlersAtTheLanding = HandlerListHead();
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (__builtin_setjmp(g_landing))
        PutTheHandlersBack();
    else
        parent->ResetState();
    ::RemoveVectoredExceptionHandler(handler);
    GoOnFromTheLanding(next, parent);
}

// A host that lands from a fault in a walk and puts the thread's handlers back: whatever it does first from there and
// however its procedure was entered, the guard around the procedure catches the next fault, and nothing of the
// abandoned walk is run or read.
TEST_F(FaultTest, AfterALandingThatPutsTheHandlersBackNothingAbandonedRuns) {
    KeepWhatAbandonedFramesHeld();
    constexpr UINT kCloseTheMenu = WM_USER + 1;
    const struct {
        const char* way;
        std::function<void()> enter;
    } ways[] = {
        {"a sent message", [&] { EXPECT_EQ(host.SendMessageW(WM_USER), 0); }},
        {"a posted message",
         [&] {
             ::PostMessageW(host, WM_USER, 0, 0);
             Pump();
         }},
        {"a popup menu's loop",
         [&] {
             const CImObT<IWSMenuDesc> menu = g_menuLib->NewMenuDesc();
             menu->NewItem()->InitCommand(1, L"&Open");
             ::PostMessageW(host, WM_USER, 0, 0);
             ::PostMessageW(host, kCloseTheMenu, 0, 0);
             EXPECT_EQ(g_menuLib->TrackPopupMenu(host, menu, 0, 10, 10), -1);
         }},
    };
    const DWORD handlers = HandlerListHead();
    for (const auto& [way, enter] : ways) {
        for (const AfterTheLanding next : {AfterTheLanding::kWalkAgain, AfterTheLanding::kFaultItself}) {
            for (int turn = 0; turn < 3; ++turn) {
                SCOPED_TRACE(std::string(way) + (next == AfterTheLanding::kWalkAgain ? ", walks again" : ", faults") +
                             ", turn " + std::to_string(turn));
                int faults = 0;
                g_abandonedStepRan = false;
                log.Clear();
                const auto faultTwice = [&] {
                    if (++faults == 1)
                        FaultFarDown();  // beneath a step whose memory nothing writes over
                    else if (faults == 2)
                        fault();
                };
                host.react = [&](UINT message) {
                    if (message == WM_USER) {
                        spy->react = faultTwice;
                        LandPuttingTheHandlersBack(next, parent);
                    } else if (message == kCloseTheMenu) {
                        spy->react = {};
                        g_menuLib->CloseMenu();
                    }
                };
                enter();
                host.react = {};
                spy->react = {};
                EXPECT_EQ(faults, next == AfterTheLanding::kWalkAgain ? 2 : 1);
                EXPECT_FALSE(g_abandonedStepRan);
                EXPECT_FALSE(log.Contains("a step faulted")) << "nothing ran of what now lies where the walk was";
                EXPECT_EQ(HandlerListHead(), handlers);
                EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
                EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
                EXPECT_EQ(AddsThatFinish([](const std::function<void()>& call) { call(); }), 10);
            }
        }
    }
}

/// Two flags, each set for as long as a frame lives by one of two steps of the frame.
bool g_earlierSet = false;
bool g_laterSet = false;

[[gnu::noinline]] void FaultStepsDown(int levels) {
    const wnd_lib::WLOnCutShort level([] {});
    if (levels > 1) {
        FaultStepsDown(levels - 1);
        return;
    }
    int* volatile nowhere = reinterpret_cast<int*>(16);
    *nowhere = 1;
}

/// Sets both flags with steps that lie as an array of them does, the later-made at the higher address, and faults
/// three levels down.
[[gnu::noinline]] void SetTwoFlagsAndFault() {
    const struct {
        wnd_lib::WLScopedSet<bool> earlier{g_earlierSet, true};
        wnd_lib::WLScopedSet<bool> later{g_laterSet, true};
    } flags;
    FaultStepsDown(3);
}

jmp_buf g_unwindingLanding;

[[noreturn]] void LandUnwinding() {
    longjmp(g_unwindingLanding, 1);
}

LONG CALLBACK UnwindAtFault(EXCEPTION_POINTERS* fault) {
    return ContinueAtAccessViolation(fault, LandUnwinding) ? EXCEPTION_CONTINUE_EXECUTION : EXCEPTION_CONTINUE_SEARCH;
}

/// Lands in the frame that called, puts the thread's handlers back, and makes the same call again from there, which
/// the host catches with the C runtime's `longjmp`, unwinding the frames.
[[gnu::noinline]] void LandPutBackAndCallAgain() {
    g_handlersAtTheLanding = HandlerListHead();
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (__builtin_setjmp(g_landing))
        PutTheHandlersBack();
    else
        SetTwoFlagsAndFault();
    ::RemoveVectoredExceptionHandler(handler);
    g_earlierSet = g_laterSet = false;  // what the abandoned steps held stays held

    handler = ::AddVectoredExceptionHandler(1, UnwindAtFault);
    if (!setjmp(g_unwindingLanding))
        SetTwoFlagsAndFault();
    ::RemoveVectoredExceptionHandler(handler);
}

// The same call again from the landing makes its steps where the abandoned ones lay, the later-made one of a frame
// higher up: an unwinding of that call undoes every step of it (x86, whose list of handlers the host puts back).
TEST_F(FaultTest, TheSameCallAgainFromALandingIsUndoneWhole) {
    const DWORD handlers = HandlerListHead();
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        LandPutBackAndCallAgain();
        EXPECT_FALSE(g_earlierSet);
        EXPECT_FALSE(g_laterSet);
        EXPECT_EQ(HandlerListHead(), handlers);
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    }
}
#endif

#ifdef _WIN64
/// How many times a step of `CountBeneathSteps` has run.
int g_stepRuns = 0;

/// Makes `depth` nested calls, each holding a step that counts its runs, and faults in the innermost.
[[gnu::noinline]] void CountBeneathSteps(int depth) {
    const wnd_lib::WLOnCutShort counted([] { ++g_stepRuns; });
    if (depth > 1) {
        CountBeneathSteps(depth - 1);
        return;
    }
    int* volatile nowhere = reinterpret_cast<int*>(16);
    *nowhere = 1;
}

/// Lands in the frame that called, leaving the thread's handlers as the fault left them, and makes the same call
/// again from there, whose fault the guard outside catches.
[[gnu::noinline]] void LandAndCallAgain(int depth) {
    static PVOID handler = nullptr;
    handler = ::AddVectoredExceptionHandler(1, AbandonAtFault);
    if (!__builtin_setjmp(g_landing))
        CountBeneathSteps(depth);
    ::RemoveVectoredExceptionHandler(handler);
    g_stepRuns = 0;
    CountBeneathSteps(depth);
}

// The same call again from a landing makes its first step where the abandoned call's first step lay: the guard that
// catches its fault runs each step of the new call once, and none of the abandoned one's (x64, where no list of
// handlers tells the live steps from the abandoned).
TEST_F(FaultTest, TheSameCallAgainFromALandingRunsEachStepOnce) {
    for (const int depth : {1, 3}) {
        SCOPED_TRACE(std::to_string(depth) + " steps deep");
        EXPECT_FALSE(wnd_lib::WLFaultUndo::CallCatchingFaults(
            [](void* steps) { LandAndCallAgain(*static_cast<int*>(steps)); }, const_cast<int*>(&depth)));
        EXPECT_EQ(g_stepRuns, depth);
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
    }
}
#endif

// Each thread has steps of its own: a guard and a caught fault in a worker thread leave the user-interface thread's
// walk under way, so that its listener may remove a control as the walk allows.
using wnd_lib::WLFaultUndo;
using wnd_lib::WLScopedSet;

TEST_F(FaultTest, AGuardInAnotherThreadLeavesThisThreadsWalkAlone) {
    Spy* const leaving = Create<Spy>(&skin, parent);
    bool heard = false;
    leaving->react = [&] {
        leaving->react = {};
        heard = true;
        const wnd_lib::WLFaultUndo* const walk = wnd_lib::WLFaultUndo::Innermost();
        struct Work {
            int flag = 0;
            bool caught = false;
            WLFaultUndo* innermost = nullptr;
        } work;
        std::thread([&work] {
            work.innermost = WLFaultUndo::Innermost();
            work.caught = !WLFaultUndo::CallCatchingFaults(
                [](void* context) {
                    const WLScopedSet<int> set(static_cast<Work*>(context)->flag, 1);
                    int* volatile nowhere = reinterpret_cast<int*>(16);
                    *nowhere = 1;
                },
                &work);
        }).join();
        EXPECT_TRUE(work.caught);
        EXPECT_EQ(work.flag, 0) << "the worker's own step ran";
        EXPECT_EQ(work.innermost, nullptr) << "the worker sees none of this thread's steps";
        EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), walk);
        EXPECT_TRUE(parent->GetChildren()->IsBeingWalked());
        parent->RemoveChild(leaving);
    };
    EXPECT_TRUE(WLFaultUndo::CallCatchingFaults([](void* ctrl) { (*static_cast<CWSCtrl*>(ctrl))->ResetState(); },
                                                const_cast<CWSCtrl*>(&parent)));
    EXPECT_TRUE(heard);
    EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
}
}  // namespace

namespace {

/// Hears what the controls say, and writes through a null pointer where it is armed.
struct Watcher : CWSkinEvent {
    void OnMouseEnter(CWSCtrl ctrl) override {
        ++enters;
        if (keeps)
            kept = std::move(ctrl);
        Fault(enterArmed);
    }
    int ScrollPos(CWSCtrl, int pos) override {
        positions.push_back(pos);
        Fault(posArmed);
        return 1;
    }
    void OnSkinCtrlKillFocus(CWSCtrl) override {
        ++losses;
        Fault(lossArmed);
    }
    void OnSliderPosChange(CWSCtrl) override { Fault(slideArmed); }
    void OnSkinCtrlRectChange(CWSCtrl) override { Fault(rectArmed); }
    static void Fault(bool armed) {
        int* volatile nowhere = reinterpret_cast<int*>(16);
        if (armed)
            *nowhere = 1;
    }
    int enters = 0;
    std::vector<int> positions;
    int losses = 0;
    bool keeps = false;
    CWSCtrl kept;
    bool enterArmed = false;
    bool posArmed = false;
    bool lossArmed = false;
    bool slideArmed = false;
    bool rectArmed = false;
    bool widthsArmed = false;
};

/// A square box that its edges size, heard by `watcher`.
CWSkinSMoveBtn* AddSizingBox(IWSkin* skin, const CWSCtrl& parent, POINT at, int side, Watcher& watcher) {
    auto* box = Create<CWSkinSMoveBtn>(skin, parent);
    box->SetFromLTWH(at.x, at.y, side, side, 1);
    auto* sizing = new CWSkinViewStdSizing;
    sizing->Create(box);
    box->SetSizing(sizing);
    box->SetSkinEvent(&watcher);
    return box;
}

/// A row of a table that faults, when its watcher is armed, as it hears of new column widths.
struct FaultingRow : CWSTableTextItem {
    explicit FaultingRow(const Watcher& watcher) : watcher(watcher) {}
    void OnLableWidthUpdate(CWSTableCtrlCol*, int) override { Watcher::Fault(watcher.widthsArmed); }
    const Watcher& watcher;
};

// The host's procedure pumps the input, as a host's wait loop does, and its guard catches the listener's fault.
TEST_F(FaultTest, AControlWhoseListenerFaultedWorksOnAsBefore) {
    Watcher watcher;
    const CWSCtrl button = Create<CWSkinBtnX>(&skin, parent);
    button->SetFromLTWH(70, 10, 40, 30, 1);
    button->SetSkinEvent(&watcher);
    const CWSCtrl bar = g_skinRes->CreateScrollBarV(&skin, parent, nullptr);
    bar->SetFromLTWH(170, 10, 15, 130, 1);
    bar->SetSkinEvent(&watcher);
    IWSkinScrollBar* scroll = bar->QueryScrollBar();
    scroll->SetMax(100);
    scroll->SetPage(50);
    Spy* focused = Create<Spy>(&skin, parent);
    focused->SetSkinEvent(&watcher);
    const CWSCtrl slider = g_skinRes->CreateSlider(&skin, parent, 0);
    slider->SetFromLTWH(10, 70, 105, 20, 1);
    slider->SetSkinEvent(&watcher);
    // Three handles that a drag moves, each let go right after its last move.
    const CWSCtrl mover = Create<CWSkinMoveBtn>(&skin, parent);
    mover->SetFromLTWH(120, 45, 10, 10, 1);
    mover->SetSkinEvent(&watcher);
    auto* box = AddSizingBox(&skin, parent, {120, 60}, 30, watcher);
    const CWSCtrl table = g_skinRes->CreateTableCtrl(&skin, parent, {});
    table->SetFromLTWH(10, 95, 150, 50, 1);
    CWSTableCtrlCol columns[2];
    columns[0].m_iWidth = columns[1].m_iWidth = 50;
    table->QueryTableCtrl()->SetColumns(columns, 2, 0);
    auto* row = new FaultingRow(watcher);
    row->Create(table);
    table->QueryListCtrl()->InsertItem(-1, row, 0);
    const auto firstWidth = [&] {
        table->QueryTableCtrl()->GetColumns(columns, 2);
        return columns[0].m_iWidth;
    };
    int expected = 0;
    // Drags from `from` by `dx` forth or back: the handles swing between two places from one drag to the next.
    const auto dragBack = [&](POINT from, bool forth, int dx) {
        mouse.Press(from);
        mouse.MoveTo({from.x + (forth ? dx : -dx), from.y});
        mouse.Release();
    };
    const POINT away = {130, 120};
    const auto dragThumb = [&] {
        scroll->SetPos(0);
        wnd_lib::WLRect thumb;
        scroll->GetThumbRect(&thumb, nullptr);
        const POINT middle = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        mouse.Press(middle);
        mouse.MoveTo({middle.x, middle.y + 30});
        mouse.Release();
    };

    const struct {
        const char* where;
        bool* armed;
        std::function<void()> use;
        std::function<void()> check;
    } cases[] = {
        {"a button's OnMouseEnter", &watcher.enterArmed,
         [&] {
             mouse.MoveTo(away);
             mouse.MoveTo(CentreOf(button));
         },
         [&] {
             EXPECT_EQ(watcher.enters, 1) << "the button hovers again";
             EXPECT_EQ(button->QueryBtn()->GetState(), IWSkinBtn::STATE_HOVER);
         }},
        {"a scroll bar's ScrollPos at the end of a drag", &watcher.posArmed, dragThumb,
         [&] {
             ASSERT_EQ(watcher.positions.size(), 1u) << "the drag ends with its position";
             EXPECT_GT(watcher.positions[0], 0);
         }},
        // The slider's value changes only as the drag is let go, between two of its steps.
        {"a slider's OnSliderPosChange as its drag is let go", &watcher.slideArmed,
         [&] {
             mouse.MoveTo(CentreOf(button));
             slider->QuerySlider()->SetValue(0);
             slider->QuerySlider()->UpdateThumb(0);
             mouse.Press({12, 80});
             mouse.MoveTo({62, 80});
             mouse.Release();
         },
         [&] {
             EXPECT_EQ(watcher.enters, 1) << "the next control under the pointer hears it";
             EXPECT_EQ(slider->QuerySlider()->GetValue(), 5);
             EXPECT_FALSE(slider->QuerySlider()->GetPressed());
         }},
        {"a move button's OnSkinCtrlRectChange as its drag is let go", &watcher.rectArmed,
         [&] {
             const bool forth = mover->GetPos().x < 130;
             expected = mover->GetPos().x + (forth ? 20 : -20);
             dragBack(CentreOf(mover), forth, 20);
         },
         [&] { EXPECT_EQ(mover->GetPos().x, expected) << "the button ends where it was let go"; }},
        {"a sizing box's OnSkinCtrlRectChange as its resize is let go", &watcher.rectArmed,
         [&] {
             const wnd_lib::WLRect rect = box->GetRect();
             const bool forth = rect.right < 155;
             expected = rect.right + (forth ? 10 : -10);
             dragBack({rect.right - 2, (rect.top + rect.bottom) / 2}, forth, 10);
         },
         [&] { EXPECT_EQ(box->GetRect().right, expected) << "the box's edge ends where it was let go"; }},
        {"a table's row hearing of the widths as a column splitter is let go", &watcher.widthsArmed,
         [&] {
             const int width = firstWidth();
             const bool forth = width < 60;
             expected = width + (forth ? 20 : -20);
             const wnd_lib::WLRect rect = table->GetRect();
             dragBack({rect.left + width - 2, rect.top + 10}, forth, 20);
         },
         [&] { EXPECT_EQ(firstWidth(), expected) << "the column ends where its splitter was let go"; }},
        {"a control's OnSkinCtrlKillFocus", &watcher.lossArmed,
         [&] {
             skin.SetCtrlFocus(focused);
             skin.SetCtrlFocus({});
         },
         [&] {
             EXPECT_EQ(watcher.losses, 1) << "the control's next loss of the focus is heard";
             EXPECT_THAT(focused->Take(), ElementsAre("focus", "blur"));
         }},
    };
    for (const auto& [where, armed, use, check] : cases) {
        SCOPED_TRACE(where);
        Census before;
        for (int round = 0; round <= 25; ++round) {
            if (round == 1)
                before = Census::Take();
            *armed = true;
            AskInHostProcedure(use);
            *armed = false;
            EXPECT_TRUE(skin.GetCtrlCapture().IsNull()) << "the capture is free once the fault is caught";
            EXPECT_NE(::GetCapture(), host.m_hWnd);
            mouse.MoveTo(away);
            skin.SetCtrlFocus({});
            focused->Take();
            watcher.enters = watcher.losses = 0;
            watcher.positions.clear();
            use();
            check();
            mouse.MoveTo(away);
            EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
        }
        const Census after = Census::Take();
        EXPECT_EQ(after.objects, before.objects) << "over 25 faults";
        EXPECT_EQ(after.gdiHandles, before.gdiHandles) << "over 25 faults";
    }
    for (const CWSCtrl& ctrl : {button, bar, CWSCtrl(focused), mover, CWSCtrl(box), table})
        parent->RemoveChild(ctrl);
}

// A fault in the last step of a resize ends the resize: a drag that begins on the background and is let go inside the
// box afterwards sizes nothing.
TEST_F(FaultTest, AResizeWhoseLastStepFaultedIsOver) {
    Watcher watcher;
    auto* box = AddSizingBox(&skin, parent, {100, 40}, 40, watcher);
    watcher.rectArmed = true;
    AskInHostProcedure([&] {
        mouse.Press({138, 60});
        mouse.MoveTo({150, 60});
        mouse.Release();
    });
    watcher.rectArmed = false;
    const wnd_lib::WLRect sized = box->GetRect();
    ASSERT_EQ(sized.right, 152) << "the right edge went where it was let go";

    mouse.MoveTo({20, 130});
    mouse.Press({20, 130});
    mouse.MoveTo({110, 60});
    mouse.Release();
    EXPECT_EQ(box->GetRect(), sized);
    parent->RemoveChild(box);
}

// A fault in the window's listener as a release comes ends the press all the same, once it is caught.
TEST_F(FaultTest, AReleaseWhoseWindowListenerFaultedEndsThePress) {
    parent->RemoveChild(spy);
    for (const char* where : {"OnSkinPreProcessMessage", "OnSkinMouseNoCtrl"}) {
        listener.On(where, [&](const Notification& heard) {
            if (heard.numbers[0] == WM_LBUTTONUP)
                fault();
        });
        for (const auto& pressable : AddPressables(&skin, parent, listener)) {
            SCOPED_TRACE(std::string(where) + ", " + pressable.kind);
            AskInHostProcedure([&] {
                mouse.Press(pressable.press);
                mouse.MoveTo(pressable.release);
                mouse.Release();
            });
            EXPECT_TRUE(skin.GetCtrlCapture().IsNull());
            EXPECT_NE(::GetCapture(), host.m_hWnd);
            EXPECT_FALSE(pressable.IsDrawnPressed());
            parent->RemoveChild(pressable.ctrl);
        }
        listener.On(where, {});
    }
}

// The handle that a listener is given is its own: it may keep it, moved away, and still fault.
TEST_F(FaultTest, AListenerMayKeepTheHandleThatItWasGivenAndThenFault) {
    Watcher watcher;
    watcher.keeps = watcher.enterArmed = true;
    const CWSCtrl button = Create<CWSkinBtnX>(&skin, parent);
    button->SetFromLTWH(70, 10, 40, 30, 1);
    button->SetSkinEvent(&watcher);
    mouse.MoveTo({130, 120});
    AskInHostProcedure([&] { mouse.MoveTo(CentreOf(button)); });
    mouse.MoveTo({130, 120});
    EXPECT_EQ(watcher.kept, button);
    parent->RemoveChild(button);
    EXPECT_TRUE(watcher.kept.IsNull()) << "the kept handle outlives its control";
    watcher.kept = {};
}

}  // namespace

namespace {

/// Writes through a null pointer when armed, which it disarms first: the fault comes once.
void FaultOnce(bool& armed) {
    int* volatile nowhere = reinterpret_cast<int*>(16);
    if (std::exchange(armed, false))
        *nowhere = 1;
}

/// A control of the host's, one of whose operations faults once while armed.
struct FaultingCtrl : CWSkinCtrl {
    enum Operation { kNone, kEnable, kShow, kAlpha };

    void SetEnable(int enable) override {
        Fault(kEnable);
        CWSkinCtrl::SetEnable(enable);
    }
    void ShowCtrlWnd(int show) override {
        Fault(kShow);
        CWSkinCtrl::ShowCtrlWnd(show);
    }
    void _ModifyAllCtrlAlpha() override { Fault(kAlpha); }

    void Fault(Operation operation) {
        bool armed = operation == faulting;
        if (armed)
            faulting = kNone;
        FaultOnce(armed);
    }

    Operation faulting = kNone;
};

/// A value of the host's that faults when it is let go, once while armed. It is no object that the census counts.
struct FaultingValue : IImObj {
    long _Release() override {
        FaultOnce(armed);
        return 1;
    }
    bool armed = false;
};

/// A drawer and a context of the host's that fault when their button's state changes, once while armed.
class FaultingBtnDraw : public IWSkinBtnDraw {
    IM_CLASS(FaultingBtnDraw, IWSkinBtnDraw, "TEST")

    void OnStateChanged(CWSCtrl, IWSkinBtn::WLSTATE) override { FaultOnce(*armed); }
    bool* armed = nullptr;
};
class FaultingBtnCtx : public IWSkinBtnCtx {
    IM_CLASS(FaultingBtnCtx, IWSkinBtnCtx, "TEST")

    void OnStateChanged(IWSkinBtn::WLSTATE) override { FaultOnce(*armed); }
    bool* armed = nullptr;
};
/// A drawer of the host's that faults when it paints, once while armed.
class FaultingDraw : public IWSkinCtrlDraw {
    IM_CLASS(FaultingDraw, IWSkinCtrlDraw, "TEST")

    void Draw(CWSCtrl, wnd_lib::WLDC&) override { FaultOnce(*armed); }
    bool* armed = nullptr;
};

// What the library held across the call that faulted, its temporaries included, goes with the fault: once the parent
// has gone, nothing of it is left. While the parent lives, its children and their handles hide such a leak.
TEST_F(FaultTest, WhatTheLibraryHeldAcrossTheFaultGoesWithTheParent) {
    enum Script : unsigned { kRemoveChild = 11, kSetDraw = 1000, kSetPaintCallBack = 1005 };
    bool armed = false;
    FaultingValue value;
    const auto faultingChild = [&](const CWSCtrl& parent, FaultingCtrl::Operation operation) {
        FaultingCtrl* ctrl = Create<FaultingCtrl>(&skin, parent);
        ctrl->faulting = operation;
        return CWSCtrl(ctrl);
    };
    // A child whose end lets go of the faulting value.
    const auto endingChild = [&](const CWSCtrl& parent) {
        const CWSCtrl child = Create<CWSkinCtrl>(&skin, parent);
        {
            CImObj held;
            held.SetPtr(&value, 1);
            child->SetUserObj(held);
        }
        value.armed = true;
        return child;
    };
    const auto button = [&](const CWSCtrl& parent) {
        const CWSCtrl btn = Create<CWSkinBtnX>(&skin, parent);
        btn->SetFromLTWH(0, 0, 40, 30, 1);
        armed = true;
        return btn;
    };
    // A button with a follower of its state, which faults once while armed.
    const auto followedButton = [&](const CWSCtrl& parent, const auto& follower, const auto& attach) {
        const CWSCtrl btn = button(parent);
        follower->armed = &armed;
        attach(btn->QueryBtn(), follower);
        return btn;
    };
    const auto disable = [](const CWSCtrl&, const CWSCtrl& btn) { btn->SetEnable(0); };
    const auto paintedStatic = [&](const CWSCtrl& parent) {
        const CWSCtrl ctrl = g_skinRes->CreateStaticDraw(&skin, parent);
        ctrl->SetFromLTWH(0, 0, 40, 30, 1);
        armed = true;
        return ctrl;
    };

    const struct {
        const char* where;
        std::function<CWSCtrl(const CWSCtrl& parent)> make;
        std::function<void(const CWSCtrl& parent, const CWSCtrl& child)> ask;
    } cases[] = {
        {"the children's SetEnable",
         [&](const CWSCtrl& parent) { return faultingChild(parent, FaultingCtrl::kEnable); },
         [](const CWSCtrl& parent, const CWSCtrl&) { parent->SetEnable(0); }},
        {"the children's ShowCtrlWnd",
         [&](const CWSCtrl& parent) { return faultingChild(parent, FaultingCtrl::kShow); },
         [](const CWSCtrl& parent, const CWSCtrl&) { parent->SetVisible(0); }},
        {"the children's ModifyAllCtrlAlpha",
         [&](const CWSCtrl& parent) { return faultingChild(parent, FaultingCtrl::kAlpha); },
         [](const CWSCtrl& parent, const CWSCtrl&) { parent->ModifyAllCtrlAlpha(); }},
        {"the end of a child that RemoveChild lets go", endingChild,
         [](const CWSCtrl& parent, const CWSCtrl& child) { parent->RemoveChild(child); }},
        {"the end of a child that RemoveAllChildren lets go", endingChild,
         [](const CWSCtrl& parent, const CWSCtrl&) { parent->RemoveAllChildren(); }},
        {"the end of a child that a script's RemoveChild lets go", endingChild,
         [](const CWSCtrl& parent, const CWSCtrl& child) { (void)parent.Call(kRemoveChild, child); }},
        {"a button's drawer that hears of its state",
         [&](const CWSCtrl& parent) {
             return followedButton(parent, CImObT<FaultingBtnDraw>(New<FaultingBtnDraw>()),
                                   [](IWSkinBtn* btn, const auto& drawer) { btn->SetBtnDraw(drawer, 0); });
         },
         disable},
        {"a button's context that hears of its state",
         [&](const CWSCtrl& parent) {
             return followedButton(parent, CImObT<FaultingBtnCtx>(New<FaultingBtnCtx>()),
                                   [](IWSkinBtn* btn, const auto& context) { btn->SetBtnCtx(context); });
         },
         disable},
        {"a static's drawer",
         [&](const CWSCtrl& parent) {
             const CWSCtrl ctrl = paintedStatic(parent);
             const CImObT<FaultingDraw> drawer = New<FaultingDraw>();
             drawer->armed = &armed;
             (void)ctrl.Call(kSetDraw, drawer);
             return ctrl;
         },
         [](const CWSCtrl&, const CWSCtrl& ctrl) { (void)ctrl->GetBitmap(kWhite); }},
        {"a static's paint call-back",
         [&](const CWSCtrl& parent) {
             const CWSCtrl ctrl = paintedStatic(parent);
             (void)ctrl.Call(kSetPaintCallBack, g_pyLib->MakeCallable([&](const CImObj&) {
                 FaultOnce(armed);
                 return CImObj();
             }));
             return ctrl;
         },
         [](const CWSCtrl&, const CWSCtrl& ctrl) { (void)ctrl->GetBitmap(kWhite); }},
    };
    for (const auto& [where, make, ask] : cases) {
        SCOPED_TRACE(where);
        Census before;
        for (int round = 0; round <= 7; ++round) {
            if (round == 1)
                before = Census::Take();
            const CWSCtrl parent = Create<CWSkinCtrl>(&skin, {});
            const CWSCtrl child = make(parent);
            AskInHostProcedure([&] { ask(parent, child); });
            EXPECT_FALSE(armed || value.armed) << "it faulted";
            skin.GetRootCtrl()->RemoveChild(parent);
            EXPECT_TRUE(child.IsNull()) << "the child went with its parent";
            EXPECT_EQ(wnd_lib::WLFaultUndo::Innermost(), nullptr);
        }
        EXPECT_EQ(Census::Take().objects, before.objects) << "over 7 faults";
    }
}

}  // namespace

namespace {

/// A listener that recurses without end: the spy's reset resets its parent again. Each turn holds the parent's walk.
class OverflowTest : public FaultTest {
protected:
    void SetUp() override {
        FaultTest::SetUp();
        if (RunsEmulated())
            GTEST_SKIP() << "the emulator cannot start a process of its own";
    }

    /// What the process of its own answers once all is well: one that the system ends for want of stack answers 0.
    static constexpr int kWentOn = 17;

    /// Enters the recursion three times through `enter`, in a process of its own, each followed by an ordinary fault,
    /// and checks that the window works on.
    void ExpectThreeCaught(const std::function<void(const std::function<void()>&)>& enter) {
        EXPECT_EXIT(
            {
                spy->react = [this] { parent->ResetState(); };
                for (int round = 0; round < 3; ++round) {
                    enter([this] { parent->ResetState(); });
                    EXPECT_FALSE(parent->GetChildren()->IsBeingWalked());
                    enter(fault);
                }
                spy->react = {};
                (void)spy->Take();
                mouse.Click(CentreOf(CWSCtrl(spy)));
                EXPECT_THAT(spy->Take(), ElementsAre("down", "up"));
                EXPECT_EQ(host.SendMessageW(WM_USER), HostWnd::kAnswer);
                std::_Exit(HasFailure() ? 1 : kWentOn);
            },
            testing::ExitedWithCode(kWentOn), "");
    }
};

TEST_F(OverflowTest, ThreeInARowAreCaughtInAGuard) {
    ExpectThreeCaught([](const std::function<void()>& call) {
        EXPECT_FALSE(wnd_lib::WLFaultUndo::CallCatchingFaults(
            [](void* context) { (*static_cast<const std::function<void()>*>(context))(); },
            const_cast<std::function<void()>*>(&call)));
    });
}

TEST_F(OverflowTest, ThreeInARowAreCaughtInAWindowMessageThatFaultsFirst) {
    // The host's log formats its lines on the stack, in more than an overflow leaves.
    struct StackHungryLog : IImLogSink {
        StackHungryLog() : next(ImLog_SetSink(this)) {}
        ~StackHungryLog() override { ImLog_SetSink(next); }
        void OnLog(const ImLogRecord& record) override {
            char line[128 * 1024];
            std::snprintf(line, sizeof line, "%s", record.text);
            next->OnLog(record);
        }
        IImLogSink* next;
    } hungry;
    int faults = 0;
    ExpectThreeCaught([&](const std::function<void()>& call) {
        log.Clear();
        AskInHostProcedure(call);
        EXPECT_TRUE(log.Contains("WndHook : err 1024 , 0 , 0"));
        const bool first = faults++ == 0;
        EXPECT_EQ(log.Contains(first ? "fault 0xC00000FD" : "fault 0x"), first) << "the crash reporter hears the first";
    });
}

// The guard puts the stack's guard page back as soon as it has unwound, before the library is entered again.
TEST_F(OverflowTest, AnOverflowAfterOneThatAGuardCaughtIsRaisedToo) {
    struct Heard {
        static LONG CALLBACK Overflow(EXCEPTION_POINTERS* fault) {
            if (fault->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW)
                std::_Exit(kWentOn);
            return EXCEPTION_CONTINUE_SEARCH;
        }
    };
    EXPECT_EXIT(
        {
            spy->react = [this] { parent->ResetState(); };
            CWSCtrl walked = parent;
            EXPECT_FALSE(wnd_lib::WLFaultUndo::CallCatchingFaults(
                [](void* walked) { (*static_cast<CWSCtrl*>(walked))->ResetState(); }, &walked));
            ::AddVectoredExceptionHandler(1, Heard::Overflow);
            parent->ResetState();  // outside any guard
            std::_Exit(1);
        },
        testing::ExitedWithCode(kWentOn), "");
}

// The system's dispatch of a timer's call-back catches an overflow itself, and puts no guard page back.
TEST_F(OverflowTest, ThreeInARowAreCaughtInATimersTick) {
    struct : WLTimerEvent {
        void OnTimer(WLTimer*) override {
            timer.Stop();
            ++ticks;
            call();
        }
        std::function<void()> call;
        CImTimer timer;
        int ticks = 0;
    } library;
    const SystemClock clock;
    HostTimerProc host;
    int round = 0;
    ExpectThreeCaught([&](const std::function<void()>& call) {
        if (round++ % 4 < 2) {
            host.RunAtNextTick(call);
            return;
        }
        library.call = call;
        library.timer.Start(10, &library);
        const int ticks = library.ticks;
        EXPECT_TRUE(RunMessageLoopUntil([&] { return library.ticks > ticks; }));
    });
}

bool g_overflowAgain = false;

/// Recurses without end, each turn in a guard of its own. Where `g_overflowAgain` is set, the first guard that catches
/// the overflow goes on to overflow again from where it lies.
void RecurseInGuards(void*) {
    if (!wnd_lib::WLFaultUndo::CallCatchingFaults(RecurseInGuards, nullptr) && std::exchange(g_overflowAgain, false))
        RecurseInGuards(nullptr);
}

TEST_F(OverflowTest, ThreeInARowWithAGuardInEachTurnAreCaughtWhereTheStackHasRoom) {
    EXPECT_EXIT(
        {
            for (int round = 0; round < 3; ++round) {
                g_overflowAgain = true;
                EXPECT_TRUE(wnd_lib::WLFaultUndo::CallCatchingFaults(RecurseInGuards, nullptr)) << "a guard inside";
            }
            std::_Exit(HasFailure() ? 1 : kWentOn);
        },
        testing::ExitedWithCode(kWentOn), "");
}

}  // namespace
