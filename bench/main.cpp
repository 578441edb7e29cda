/*
 * Runs the chosen benchmark cases and prints both sides' median times with their ratio. Register
 * objects fill the list behind Cases() during static initialisation, so it is complete when main()
 * begins. main() parses the arguments and starts GDI+ and the common controls, then Main() stores
 * the options in g_options, where IsQuick() and ShotFolder() read them; asked earlier, these
 * answer with defaults. Each chosen case passes through Run() and Print(), and WriteJson() comes
 * last.
 */
#include <windows.h>

#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Bench.h"

namespace bench {
namespace {

constexpr int kRuns = 7;
constexpr int kUsageError = 2;

// The path and the filters point into argv and are not copied, which holds because argv lasts as
// long as the program.
struct Options {
    bool quick = false;
    const char* jsonPath = nullptr;
    std::string shotFolder;
    std::vector<std::string_view> filters;
};

struct Result {
    double Ratio() const { return ours / reference; }
    // Strictly above: a ratio equal to the bar still passes.
    bool Missed() const { return benchCase->bar && Ratio() > *benchCase->bar; }

    // Points into the list of Cases(), which must not grow while results exist.
    const Case* benchCase;
    double ours;
    double reference;
};

Options g_options;

// Local to the function, so the list is built at its first use, even by a Register object that is
// initialised before this file's own globals.
std::vector<Case>& Cases() {
    static std::vector<Case> cases;
    return cases;
}

// An option that lacks its value falls through to the test for a dash and is a usage error. A
// value is taken as it comes, so `--json --quick` names a file `--quick`.
std::optional<Options> Parse(std::span<char*> args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--quick")
            options.quick = true;
        else if (arg == "--json" && i + 1 < args.size())
            options.jsonPath = args[++i];
        else if (arg == "--shots" && i + 1 < args.size())
            options.shotFolder = args[++i];
        else if (arg.starts_with('-'))
            return std::nullopt;
        else
            options.filters.push_back(arg);
    }
    return options;
}

// One matching part of a name is enough: `tree` picks tree_fill, tree_scale and tree_scroll.
bool IsChosen(const Case& benchCase, const Options& options) {
    const auto matches = [&](std::string_view filter) { return benchCase.name.find(filter) != std::string::npos; };
    return options.filters.empty() || std::ranges::any_of(options.filters, matches);
}

// Sorts its own copy. Seven values give the one at index 3, a single value gives itself; an empty
// list is not allowed.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two sides take turns, so that a busy spell of the machine falls on both.
Result Run(const Case& benchCase) {
    const int runs = IsQuick() || !ShotFolder().empty() ? 1 : kRuns;
    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(benchCase.ours());
        reference.push_back(benchCase.reference());
    }
    return {&benchCase, Median(ours), Median(reference)};
}

/// The bar as `format` writes it, or `none` for a row without one.
std::string BarText(const Case& benchCase, const char* format, const char* none) {
    if (!benchCase.bar)
        return none;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, *benchCase.bar);
    return text.data();
}

void Print(const Result& result) {
    const Case& benchCase = *result.benchCase;
    std::printf("%-20s %12.4f %12.4f %-5s %8.3f %6s%s\n", benchCase.name.c_str(), result.ours, result.reference,
                benchCase.unit.c_str(), result.Ratio(), BarText(benchCase, "%.2f", "-").c_str(),
                !IsQuick() && result.Missed() ? "  missed" : "");
    std::fflush(stdout);
}

bool WriteJson(const char* path, const std::vector<Result>& results) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), std::fclose);
    if (!file)
        return false;
    std::fputs("[", file.get());
    for (const Result& result : results) {
        std::fprintf(file.get(),
                     "%s\n  {\"name\": \"%s\", \"ours\": %g, \"reference\": %g, \"ratio\": %g, \"bar\": %s}",
                     &result == results.data() ? "" : ",", result.benchCase->name.c_str(), result.ours,
                     result.reference, result.Ratio(), BarText(*result.benchCase, "%g", "null").c_str());
    }
    // Flushing brings out errors, such as a full disk, that buffered writes had not met yet.
    return std::fputs("\n]\n", file.get()) >= 0 && std::fflush(file.get()) == 0;
}

/// A missed bar is shown but is no failure: timings depend on the machine.
int Main(const Options& options) {
    g_options = options;
    if (!options.shotFolder.empty())
        CreateDirectoryA(options.shotFolder.c_str(), nullptr);
    std::printf("%-20s %12s %12s %-5s %8s %6s\n", "name", "ours", "reference", "unit", "ratio", "bar");
    std::vector<Result> results;
    for (const Case& benchCase : Cases()) {
        if (IsChosen(benchCase, options))
            Print(results.emplace_back(Run(benchCase)));
    }
    if (results.empty()) {
        std::fputs("bench: no case has such a name\n", stderr);
        return EXIT_FAILURE;
    }
    if (options.jsonPath && !WriteJson(options.jsonPath, results)) {
        std::fprintf(stderr, "bench: cannot write %s\n", options.jsonPath);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

Register::Register(Case benchCase) {
    Cases().push_back(std::move(benchCase));
}

// Answers milliseconds per call. GDI batches drawing, so one flush keeps earlier work out of the
// measured span and the other brings the calls' own work into it. At 10,000,000 ticks a second,
// 2,000,000 ticks over 20 calls make 10 ms.
double Time(const std::function<void()>& work, int repeats) {
    const int calls = IsQuick() ? 1 : repeats;
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    QueryPerformanceFrequency(&frequency);
    GdiFlush();
    QueryPerformanceCounter(&start);
    for (int call = 0; call < calls; ++call)
        work();
    GdiFlush();
    QueryPerformanceCounter(&end);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) /
           calls;
}

bool IsQuick() {
    return g_options.quick;
}

const std::string& ShotFolder() {
    return g_options.shotFolder;
}

}  // namespace bench

int main(int argc, char** argv) {
    const auto options = bench::Parse({argv + 1, argv + argc});
    if (!options) {
        std::fputs("usage: bench [--quick] [--json FILE] [--shots DIR] [PART_OF_A_NAME...]\n", stderr);
        return bench::kUsageError;
    }
    ULONG_PTR gdiplusToken = 0;
    const Gdiplus::GdiplusStartupInput gdiplusInput;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
    InitCommonControls();
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));  // where it hovers over nothing
    return bench::Main(*options);
}
