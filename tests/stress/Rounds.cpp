// Opening and closing a window with every control and popup, again and again, leaves everything level.

#include "Showcase.h"
#include "StressTest.h"
#include "tavlon/checkedheap.h"

namespace {

// What the library creates once and then keeps should exist before the first reading, or it would
// count as growth.
constexpr int kWarmUpRounds = 3;

size_t HeapBytes() {
#ifdef QUILLET_CHECKED
    return checkedheap::LiveBytes();
#else
    return 0;
#endif
}

class Rounds : public StressTest {
protected:
    // The readings are taken by the member initializers, so constructing a `Level` is the
    // measurement. That is why `Run` can end with an empty pair of braces: it measures after the
    // last round.
    struct Level {
        Census census = Census::Take();
        size_t heapBytes = HeapBytes();
    };

    Level Run(int rounds) {
        for (int round = 0; round < rounds; ++round)
            ShowEverything(clock);
        return {};
    }
};

TEST_F(Rounds, StayLevel) {
    const Level before = Run(kWarmUpRounds);
    const Level after = Run(g_options.rounds);
    std::printf("%d rounds: objects %ld to %ld, heap bytes %zu to %zu, GDI handles %d to %d, windows %d to %d\n",
                g_options.rounds, before.census.objects, after.census.objects, before.heapBytes, after.heapBytes,
                before.census.gdiHandles, after.census.gdiHandles, before.census.windows, after.census.windows);
    // Only growth fails; ending with less than before is fine.
    EXPECT_LE(after.census.objects, before.census.objects);
    EXPECT_LE(after.heapBytes, before.heapBytes);
    EXPECT_LE(after.census.gdiHandles, before.census.gdiHandles);
    EXPECT_LE(after.census.windows, before.census.windows);
}

}  // namespace
