#include <memory>
#include <numeric>

#include "PellowFixture.h"
#include "pellow/wlposter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wnd_lib::WLWndPoster;

class CCallEvent : public wnd_lib::WLWndPosterEvent {
    IM_CLASS(CCallEvent, WLWndPosterEvent, "TEST")

    void OnPostEvent(int) override { onFire(); }
    void _Uninit() override { onRelease(); }

    std::function<void()> onFire;
    std::function<void()> onRelease = [] {};
};

class PosterTest : public PellowFixture {
protected:
    CImObT<CCallEvent> Event(int id, const std::function<void()>& then = [] {}) {
        const CImObT<CCallEvent> event = New<CCallEvent>();
        event->onFire = [this, id, then] {
            fired.push_back(id);
            then();
        };
        return event;
    }

    void Post(WLWndPoster& poster, const CImObj& event) { poster.PostEvent(event, -1); }

    std::vector<int> fired;
    WLWndPoster a;
    WLWndPoster b;
};

TEST_F(PosterTest, FiresLaterInPostingOrderAcrossPosters) {
    Post(a, Event(1, [this] { Post(b, Event(4)); }));
    Post(b, Event(2));
    Post(b, {});
    Post(a, Event(3));
    EXPECT_THAT(fired, IsEmpty());
    Pump();
    EXPECT_THAT(fired, ElementsAre(1, 2, 3, 4));
}

TEST_F(PosterTest, ModalLoopInsideAnEventDeliversTheNextOnes) {
    Post(a, Event(1, [this] {
             Pump();
             fired.push_back(-1);
         }));
    Post(b, Event(2));
    Post(a, Event(3));
    Pump();
    EXPECT_THAT(fired, ElementsAre(1, 2, 3, -1));
}

TEST_F(PosterTest, EventMayCancelOrDestroyPosters) {
    auto doomed = std::make_unique<WLWndPoster>();
    Post(*doomed, Event(1, [&] {
        doomed.reset();
        a.CancelEvent();
    }));
    Post(*doomed, Event(2));
    Post(a, Event(3));
    Post(b, Event(4));
    WLWndPoster(b).CancelEvent();  // a copy has no events of its own
    Pump();
    EXPECT_THAT(fired, ElementsAre(1, 4));
}

TEST_F(PosterTest, CancelledEventMayPostAsItDies) {
    Post(a, [this] {
        const auto event = Event(1);
        event->onRelease = [this] { Post(a, Event(2)); };
        return event;
    }());
    a.CancelEvent();
    Pump();
    EXPECT_THAT(fired, ElementsAre(2));
}

TEST_F(PosterTest, MoreEventsThanTheMessageQueueHolds) {
    std::vector<int> ids(10'500);
    std::iota(ids.begin(), ids.end(), 0);
    for (const int id : ids)
        Post(a, Event(id));
    Pump();
    EXPECT_EQ(fired, ids);
}

TEST_F(PosterTest, LastUnRegisterLosesNoEventAndLeavesNoWindow) {
    const int before = CountWindows();
    WLWndPoster::UnRegister();  // unbalanced, and harmless
    WLWndPoster::Register();
    Post(a, Event(1));
    Pump();
    EXPECT_EQ(CountWindows(), before + 1);

    Post(a, Event(2, WLWndPoster::UnRegister));
    Post(b, Event(3));
    Pump();
    EXPECT_THAT(fired, ElementsAre(1, 2, 3));
    EXPECT_EQ(CountWindows(), before);

    Post(a, Event(4));
    a.CancelEvent();
}

}  // namespace
