/*
 * Drives the drag manager with a simulated mouse over two drop targets in two windows. The targets
 * and the carried parcel append what they are told to one shared story, and the tests compare that
 * story with the expected order. A test presses the button, begins a drag, moves and waits so that
 * the manager's timer can tick, then releases or ends the drag. Reactions hooked into the
 * notifications end drags, start others, destroy targets or fault, to show that the manager copes
 * with being re-entered or cut short.
 */
#include "support/CrashReport.h"
#include "support/SkinTest.h"
#include "wskinlib/ImDragMgr.h"
#include "wskinlib/WSkinBtnX.h"

using namespace wnd_lib;

namespace {

using Story = std::vector<std::string>;

class Target : public IImDropTarget {
public:
    Target(std::string name, HWND wnd, const RECT& rect, Story& story)
        : m_name(std::move(name)), m_wnd(wnd), m_rect(rect), m_story(story) {}

    HWND GetDropWnd() override { return m_wnd; }
    void GetDropRect(RECT* rect) override { *rect = m_rect; }
    void OnDragEnter() override { Tell("enter"); }
    void OnDragLeave() override { Tell("leave"); }
    void OnDrop() override { Tell("drop"); }

    std::function<void()> reaction;

private:
    void Tell(const char* what) {
        m_story.push_back(what + (" " + m_name));
        // The reaction is moved out before it runs, so it fires once even if it causes another
        // notification. It may also destroy this target, as nothing here touches a member after
        // the call.
        if (const auto callback = std::exchange(reaction, {}))
            callback();
    }

    std::string m_name;
    HWND m_wnd;
    RECT m_rect;
    Story& m_story;
};

// The object being carried. It records its own end in the story and can run a one-time reaction
// there or when asked for its view.
class Parcel : public CImOQuery, public IImDragObject {
    IM_CLASS(Parcel, CImOQuery, "TEST")
    IM_PART(IImDragObject)

    CImObT<IImMouseView> GetView() override {
        if (const auto callback = std::exchange(viewReaction, {}))
            callback();
        return view;
    }
    void OnDragEnd() override {
        story->push_back("end");
        if (const auto callback = std::exchange(reaction, {}))
            callback();
    }

    CImObT<IImMouseView> view;
    // Must be set before the drag can end, as OnDragEnd writes through it unchecked. NewParcel
    // does so.
    Story* story = nullptr;
    std::function<void()> reaction;
    std::function<void()> viewReaction;
};

class DragTest : public SkinTest {
protected:
    DragTest() {
        // The space gets a plain pointer, and the fixture goes on owning the target.
        space->AddTarget(nearby.get());
        space->AddTarget(distant.get());
    }
    ~DragTest() override {
        // Some tests finish with a drag still running. It is cancelled here, while the targets and
        // the story that it reports to still exist.
        g_dragMgr->EndDrag(1);
        g_dragMgr->RemoveSpace("parcels");
    }

    // What a host passes lives in its own frame, which a fault in a notification cuts short too: it keeps nothing
    // there.
    void Begin(const CImObT<IImMouseView>& view = {}, std::function<void()> onEnd = {},
               std::function<void()> onView = {}) {
        g_dragMgr->BeginDrag(space, NewParcel(view, std::move(onEnd), std::move(onView)));
    }
    CImObj NewParcel(const CImObT<IImMouseView>& view, std::function<void()> onEnd, std::function<void()> onView) {
        const CImObT<Parcel> parcel = New<Parcel>();
        parcel->view = view;
        parcel->story = &story;
        parcel->reaction = std::move(onEnd);
        parcel->viewReaction = std::move(onView);
        return parcel;
    }
    void DragTo(POINT point) {
        mouse.MoveTo(point);
        // The manager speaks from its timer, so the story changes after some time has passed and
        // not on the move itself.
        Wait(30);
    }
    void Drop() {
        mouse.Release();
        Wait(30);
    }

    static constexpr POINT kNowhere = {200, 200};
    static constexpr POINT kOverNear = {50, 50};
    static constexpr POINT kOverFar = {550, 50};
    // It lies 100 pixels right of and below kOverFar, further than the 100 by 100 target reaches.
    static constexpr POINT kOverOtherWindow = {650, 150};  // on no target

    // The order of these members matters: the targets keep a reference to the story and need the
    // handle of the second window, so both must be built before them and destroyed after them.
    Story story;
    const SkinWindow other{{600, 100, 800, 300}};
    std::unique_ptr<Target> nearby = std::make_unique<Target>("near", window.Handle(), RECT{0, 0, 100, 100}, story);
    std::unique_ptr<Target> distant = std::make_unique<Target>("far", other.Handle(), RECT{0, 0, 100, 100}, story);
    CImObT<IImDragSpace> space = g_dragMgr->GetSpace("parcels", 1);
};

TEST_F(DragTest, AnObjectIsCarriedAcrossWindowsUnderItsView) {
    const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
    view->SetLayer(0, {0, 0, 30, 20}, SolidImg(30, 20, kRed));
    // The two layers together span 40 by 30 pixels: the first is 30 wide, and this one adds 10
    // more and is the taller.
    view->SetLayer(1, {30, 0, 40, 30}, SolidImg(10, 30, kBlue));
    view->SetOffset(5, 6);
    mouse.Press(kNowhere);
    Begin(view);
    DragTo(kOverNear);
    WLRect shown;
    view->GetWndRect(&shown);
    // The offset is the point of the view that sits under the pointer. With a drag position of
    // (150, 150) the window would start at (145, 144).
    EXPECT_EQ(shown, WLRect::FromSize(g_dragMgr->GetDragPos().x - 5, g_dragMgr->GetDragPos().y - 6, 40, 30));

    DragTo(kOverFar);
    Drop();
    // A drop takes the place of the leave, so the far target hears no "leave far" before the end.
    EXPECT_THAT(story, ElementsAre("enter near", "leave near", "enter far", "drop far", "end"));
    EXPECT_FALSE(g_dragMgr->IsDragging());
    EXPECT_FALSE(view->HasWnd());
}

TEST_F(DragTest, ADragFromAPressedControlLeavesTheMouseToTheWindowUnderIt) {
    const CWSCtrl handle = Add<CWSkinBtnExX>({150, 150, 250, 250});
    handle->QueryBtn()->EnableDragEvent(1);
    // The drag begins inside the button's own notification, while the button still holds the
    // capture that the drag has to take from it.
    listener.On("OnBtnDrag", [&](auto&) { Begin(); });
    mouse.Press(kNowhere);
    ASSERT_TRUE(handle->HasCtrlCapture());
    DragTo({kNowhere.x + 20, kNowhere.y});
    ASSERT_TRUE(g_dragMgr->IsDragging());
    // This point is over the second window but on no target, so it adds nothing to the story.
    DragTo(kOverOtherWindow);
    EXPECT_NE(GetCapture(), window.Handle());
    EXPECT_FALSE(handle->HasCtrlCapture());
    DragTo(kOverFar);
    Drop();
    EXPECT_THAT(story, ElementsAre("enter far", "drop far", "end"));
}

TEST_F(DragTest, ACancelledDragLeavesItsTarget) {
    mouse.Press(kNowhere);
    Begin();
    DragTo(kOverNear);
    // With 1 the drag is cancelled and the entered target hears a leave, whereas EndDrag(0) drops.
    // The release that follows must add nothing.
    g_dragMgr->EndDrag(1);
    Drop();
    EXPECT_THAT(story, ElementsAre("enter near", "leave near", "end"));
}

TEST_F(DragTest, ANotificationMayEndTheDragOrWaitInALoopOfItsOwn) {
    mouse.Press(kNowhere);
    Begin();
    DragTo(kOverNear);
    // The near target has been entered already, so this fires on its leave. The drag then ends
    // between the two targets, and the far one is never entered.
    nearby->reaction = [] { g_dragMgr->EndDrag(1); };
    DragTo(kOverFar);
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("enter near", "leave near", "end"));

    Begin();
    DragTo(kOverNear);
    nearby->reaction = [&] {
        // Ticks go on arriving while the drop is still being handled. They must neither repeat the
        // drop nor take the drag data away.
        Wait(100);
        EXPECT_TRUE(g_dragMgr->GetDragData().IsNotNull());
    };
    Drop();
    EXPECT_THAT(story, ElementsAre("enter near", "drop near", "end"));
}

TEST_F(DragTest, AViewLetsTheMouseThroughAtEveryAlphaAndHasOneWindow) {
    const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
    view->SetLayer(0, {0, 0, 40, 40}, SolidImg(40, 40, kRed));
    view->MoveTo(200, 200);
    ASSERT_TRUE(g_mouseViewMgr->ShowView(view));
    EXPECT_FALSE(g_mouseViewMgr->ShowView(view));
    EXPECT_FALSE(g_mouseViewMgr->ShowView({}));
    // Showing the view must not activate it, so the window created last stays active.
    EXPECT_EQ(GetActiveWindow(), other.Handle());
    for (const BYTE alpha : {255, 150, 255}) {
        view->SetAlpha(alpha);
        Pump();
        // The view covers 200 to 239 both ways, so the point is inside it and the answer has to be
        // the window beneath.
        EXPECT_EQ(WindowFromPoint({220, 220}), window.Handle()) << +alpha;
    }
    // Hiding a view that was never shown must leave the shown one alone.
    g_mouseViewMgr->HideView(g_mouseViewMgr->CreateView());
    EXPECT_TRUE(view->HasWnd());
}

TEST_F(DragTest, ATargetMayVanishOrBeginAnotherDrag) {
    mouse.Press(kNowhere);
    Begin();
    // The target is destroyed inside its own OnDragEnter, which is why the story holds no "leave
    // near".
    nearby->reaction = [&] { nearby.reset(); };
    DragTo(kOverNear);
    DragTo(kOverFar);
    // The new drag begins while the first is still delivering its drop. The single "end" belongs
    // to the first parcel.
    distant->reaction = [&] { Begin(); };
    g_dragMgr->EndDrag(0);
    EXPECT_THAT(story, ElementsAre("enter near", "enter far", "drop far", "end"));
    EXPECT_TRUE(g_dragMgr->IsDragging()) << "the second drag goes on";
}

TEST_F(DragTest, AWindowDragIgnoresTheDraggedWindow) {
    mouse.Press(kNowhere);
    g_dragMgr->BeginWndDrag(space, window.Handle(), true, 7);
    DragTo(kOverNear);
    // The near target lives in the window being dragged, so it does not count although the pointer
    // is over it.
    EXPECT_FALSE(g_dragMgr->IsWndDragOverTarget());
    DragTo(kOverFar);
    EXPECT_TRUE(g_dragMgr->IsWndDragOverTarget());
    Drop();
    // No parcel takes part in a window drag, so no "end" is told.
    EXPECT_THAT(story, ElementsAre("enter far", "drop far"));
    EXPECT_EQ(g_dragMgr->GetDragValue(), 7);
}

// The drag manager tells its listeners from the ticks of a timer on the system's clock, and the system's dispatch of
// the tick catches a fault in one of them.
TEST_F(DragTest, AFaultInANotificationEndsTheDragWithNoLateDrop) {
    const DeliberateFaults deliberate;
    const SystemClock systemClock;
    const auto fault = [] {
        // The address is in the first page, which Windows never maps, and the volatile pointer
        // keeps the compiler from seeing the bad write.
        int* volatile nowhere = reinterpret_cast<int*>(16);
        *nowhere = 1;
    };
    const auto told = [&](const char* what) {
        // Waits for the entry itself and not for a fixed time, because the ticks now follow the
        // system's clock.
        return RunMessageLoopUntil([&] { return std::ranges::find(story, what) != story.end(); });
    };
    const auto dragOnto = [&](POINT point) {
        mouse.MoveTo(point);
        return told(point.x == kOverNear.x ? "enter near" : "enter far");
    };
    const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
    view->SetLayer(0, {0, 0, 30, 20}, SolidImg(30, 20, kRed));

    // The host's own timer on the system's clock, from which it begins or ends a drag itself.
    struct HostTick : WLTimerEvent {
        void OnTimer(WLTimer*) override {
            timer.Stop();
            // Set before the action runs: a fault in the action cuts this method short, and the
            // loop waiting for the flag would miss its signal.
            done = true;
            action();
        }
        std::function<void()> action;
        CImTimer timer;
        bool done = false;
    };
    const auto fromHostsTimer = [](std::function<void()> action) {
        HostTick tick;
        tick.action = std::move(action);
        tick.timer.Start(10, &tick);
        RunMessageLoopUntil([&] { return tick.done; });
    };

    const struct {
        const char* where;
        int faults;
        std::function<void()> faultingDrag;
        Story heard;
    } cases[] = {
        {"OnDragEnter",
         25,
         [&] {
             // Hooked before the drag begins, so that the very first notification is the one that
             // faults.
             nearby->reaction = fault;
             Begin(view);
             dragOnto(kOverNear);
         },
         {"enter near"}},
        {"OnDrop",
         25,
         [&] {
             Begin(view);
             dragOnto(kOverNear);
             nearby->reaction = fault;
             mouse.Release();
             told("drop near");
         },
         {"enter near", "drop near"}},
        {"OnDragEnd",
         25,
         [&] {
             // The parcel writes "end" before its reaction faults, so the entry is still expected.
             Begin(view, fault);
             dragOnto(kOverNear);
             mouse.Release();
             told("end");
         },
         {"enter near", "drop near", "end"}},
        {"GetView, when the host begins the drag", 3, [&] { fromHostsTimer([&] { Begin(view, {}, fault); }); }, {}},
        {"OnDrop, when the host ends the drag",
         3,
         [&] {
             Begin(view);
             dragOnto(kOverNear);
             nearby->reaction = fault;
             fromHostsTimer([] { g_dragMgr->EndDrag(0); });
         },
         {"enter near", "drop near"}},
        {"OnDrop, when the host ends a window's drag",
         3,
         [&] {
             g_dragMgr->BeginWndDrag(space, window.Handle(), true, 1);
             // The near target would be ignored here, since its own window is the one being
             // dragged.
             dragOnto(kOverFar);
             distant->reaction = fault;
             fromHostsTimer([] { g_dragMgr->EndWndDrag(0); });
             EXPECT_TRUE(g_dragMgr->GetCurSpace().IsNull());
             EXPECT_FALSE(g_dragMgr->GetDragFlag());
         },
         {"enter far", "drop far"}},
    };
    for (const auto& [where, faults, faultingDrag, heard] : cases) {
        SCOPED_TRACE(where);
        Census before;
        // Round 0 lets one-time allocations happen before the first census. With 25 faults there
        // are 26 rounds, of which the last 25 are measured.
        for (int round = 0; round <= faults; ++round) {
            if (round == 1)
                before = Census::Take();
            story.clear();
            mouse.Press(kNowhere);
            faultingDrag();
            EXPECT_FALSE(g_dragMgr->IsDragging());
            EXPECT_FALSE(view->HasWnd()) << "the view has gone";
            mouse.Release();
            RunMessageLoopUntil([] { return false; }, 100);  // for a late drop
            // Emptying the story here lets the ordinary drag below start from nothing.
            EXPECT_EQ(std::exchange(story, {}), heard) << "nothing more is heard of the drag";

            mouse.Press(kNowhere);
            Begin(view);
            EXPECT_TRUE(dragOnto(kOverFar));
            mouse.Release();
            EXPECT_TRUE(told("end"));
            EXPECT_THAT(story, ElementsAre("enter far", "drop far", "end")) << "the next drag has no late drop";
            EXPECT_FALSE(g_dragMgr->IsDragging());
        }
        const Census after = Census::Take();
        // Equal counts mean that the drags cut short by a fault left no object behind.
        EXPECT_EQ(after.objects, before.objects) << "over " << faults << " faults";
        EXPECT_EQ(after.gdiHandles, before.gdiHandles) << "over " << faults << " faults";
    }
}

}  // namespace
