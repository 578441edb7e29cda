/*
 * Starts the stress tests: turns on crash reports, reads the options into g_options, starts GDI+
 * and runs googletest. Googletest takes its own flags out of the arguments first, so ReadOptions
 * sees only the rest. Trace, which the tests call, prints only if the options ask for it.
 */
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include "Options.h"
#include "support/CrashReport.h"

namespace {

constexpr char kUsage[] = R"(usage: ./dev stress [--short] [--seed N] [--steps N] [--rounds N] [--only PART] [--trace]

  --short      a little of every part
  --seed N     replays the run that printed this seed
  --steps N    the length of the random walk
  --rounds N   how often the window with every control is opened and closed
  --only PART  Walk, Commands, Files or Rounds
  --trace      prints every step
)";

bool ReadOptions(int argc, char** argv) {
    // Without --seed each run differs; main prints the seed so that it can be replayed.
    g_options.seed = GetTickCount();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--trace") {
            g_options.trace = true;
            continue;
        }
        // Options apply in order: --short --steps 500 takes 500 steps, while the reverse order
        // takes 3000.
        if (option == "--short") {
            g_options.steps = 3000;
            g_options.rounds = 3;
            g_options.thinning = 25;
            continue;
        }
        // Every option from here on needs a value, so one in last place fails.
        if (++i == argc)
            return false;
        if (option == "--seed")
            g_options.seed = std::strtoul(argv[i], nullptr, 10);
        else if (option == "--steps")
            g_options.steps = std::atoi(argv[i]);
        else if (option == "--rounds")
            g_options.rounds = std::atoi(argv[i]);
        else if (option == "--only")
            GTEST_FLAG_SET(filter, std::string(argv[i]) + ".*");
        else
            return false;
    }
    return true;
}

}  // namespace

void Trace(const char* format, ...) {
    if (!g_options.trace)
        return;
    va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 255 characters.
    char line[256];
    std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    std::puts(line);
}

int main(int argc, char** argv) {
    // Unbuffered, so that output printed before a crash is not lost.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ReportCrashes();
    testing::InitGoogleTest(&argc, argv);
    if (!ReadOptions(argc, argv)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::printf("seed %u\n", g_options.seed);

    ULONG_PTR gdiplusToken = 0;
    const Gdiplus::GdiplusStartupInput gdiplusInput;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);

    // Running no test counts as failure, which catches a misspelt --only.
    return RUN_ALL_TESTS() != 0 || testing::UnitTest::GetInstance()->test_to_run_count() == 0;
}
