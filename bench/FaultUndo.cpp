// What a frame pays for setting a flag around a call out with an undo step, against setting and putting it back bare.

#include <utility>

#include "Bench.h"
#include "tavlon/wlfaultundo.h"

namespace {

using namespace bench;

constexpr int kSets = 1'000'000;

[[gnu::noinline]] void SetWithStep(int& flag) {
    const wnd_lib::WLScopedSet set(flag, 1);
    __asm__ volatile("" : : : "memory");  // the call out
}

[[gnu::noinline]] void SetBare(int& flag) {
    const int old = std::exchange(flag, 1);
    __asm__ volatile("" : : : "memory");
    flag = old;
}

template <void (*Set)(int&)>
double NanosecondsPerSet() {
    int flag = 0;
    const int sets = IsQuick() ? 1 : kSets;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    return Time([&] {
               for (int set = 0; set < sets; ++set)
                   Set(flag);
           }) *
           kNanosecondsPerMillisecond / sets;
}

const Register kStep({"fault_undo_step", NanosecondsPerSet<SetWithStep>, NanosecondsPerSet<SetBare>, kNoBar, "ns"});

}  // namespace
