/*
 * Checks timers on a clock moved by hand and, in the last test, on real messages. Ticker notes
 * each tick as an offset from its own creation and then runs an optional action, so a test can
 * stop or destroy timers from inside a tick.
 */
#include <memory>

#include "CoreTest.h"
#include "support/TestClock.h"

namespace {

using testing::ElementsAre;

struct Ticker : WLTimerEvent {
    void OnTimer(WLTimer* fired) override {
        EXPECT_TRUE(timer.IsTimer(fired));
        // Unsigned subtraction stays right across the wrap: from an origin of 0xFFFFFF80, a count
        // of 0x48 gives 200.
        ticks.push_back(g_imTime->GetTickCount() - origin);
        // A copy is called because the action may destroy this Ticker and onTick with it.
        if (const auto action = onTick)
            action();
    }

    CImTimer timer;
    DWORD origin = g_imTime->GetTickCount();
    std::vector<DWORD> ticks;
    std::function<void()> onTick;
};

class TimerTest : public CoreTest {
protected:
    // The tick count wraps round in the middle of each test.
    TestClock clock{0xFFFFFF80};
    // Has to follow clock, because its origin is read from the tick count while it is constructed.
    Ticker ticker;
};

TEST_F(TimerTest, TicksOfSeveralTimersComeInOrder) {
    Ticker slow;
    slow.onTick = [&] { ticker.timer.Stop(); };
    slow.timer.Start(250, &slow);
    ticker.timer.Start(100, &ticker);
    clock.Advance(99);
    EXPECT_THAT(ticker.ticks, ElementsAre());
    // One step reaches 500 and passes several due times. The tick of slow at 250 stops the other
    // timer before its third tick at 300.
    clock.Advance(401);
    EXPECT_THAT(ticker.ticks, ElementsAre(100, 200));
    EXPECT_THAT(slow.ticks, ElementsAre(250, 500));
}

TEST_F(TimerTest, SecondStartChangesOnlyTheInterval) {
    Ticker other;
    ticker.timer.Start(500, &ticker);
    clock.Advance(50);
    // The new interval counts from this call, 50 + 100 = 150, while the receiver and the start
    // tick stay as they were.
    ticker.timer.Start(100, &other);
    clock.Advance(200);
    EXPECT_THAT(ticker.ticks, ElementsAre(150, 250));
    EXPECT_EQ(ticker.timer.GetInterval(), 100U);
    EXPECT_EQ(ticker.timer.GetStartTick(), ticker.origin);

    ticker.timer.Restart(30);
    EXPECT_EQ(ticker.timer.GetStartTick(), ticker.origin + 250);
}

TEST_F(TimerTest, AnIdleHolderStaysIdle) {
    EXPECT_EQ(CImTimer(ticker.timer).GetStartTick(), 0U);
    ticker.timer.Stop();
    ticker.timer.Restart(10);
    ticker.timer.Start(10, nullptr);
    EXPECT_FALSE(ticker.timer.IsRunning());
    EXPECT_FALSE(ticker.timer.IsTimer(nullptr));
    EXPECT_EQ(g_imTimerLib->GetTimeToNext(), INFINITE);
}

TEST_F(TimerTest, AReceiverMayDieInItsOwnTick) {
    auto doomed = std::make_unique<Ticker>();
    // The timer dies with its receiver in the first tick, so the remaining 90 ms must not bring
    // another.
    doomed->onTick = [&] { doomed.reset(); };
    doomed->timer.Start(10, doomed.get());
    clock.Advance(100);
    EXPECT_EQ(doomed, nullptr);
}

using SystemTimerTest = CoreTest;

TEST_F(SystemTimerTest, OthersTickInsideAModalLoopButNotTheTimerThatRunsIt) {
    Ticker modal;
    Ticker inner;
    modal.onTick = [&] {
        // Three inner ticks take longer than the 10 ms of modal, yet modal must not tick again
        // while its own OnTimer is running.
        inner.timer.Start(15, &inner);
        EXPECT_TRUE(PumpUntil([&] { return inner.ticks.size() >= 3; }));
        modal.timer.Stop();
    };
    // Restart has to replace the wait of a minute, or PumpUntil gives up after five seconds.
    modal.timer.Start(60'000, &modal);
    modal.timer.Restart(10);
    EXPECT_TRUE(PumpUntil([&] { return !modal.timer.IsRunning(); }));
    EXPECT_EQ(modal.ticks.size(), 1U);
}

}  // namespace
