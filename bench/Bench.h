#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bench {

/// Takes one measurement. It may set up and tear down whatever it needs around the part that it measures.
using Measure = std::function<double()>;

/// The bar of a row that only shows where the library stands.
inline constexpr std::nullopt_t kNoBar = std::nullopt;

/// One row of the table: the median of `ours` may be at most `bar` times the median of `reference`.
struct Case {
    std::string name;
    Measure ours;
    Measure reference;
    std::optional<double> bar;
    std::string unit = "ms";
};

/// Define one at namespace scope for each case.
struct Register {
    explicit Register(Case benchCase);
};

/// The milliseconds that `work` takes, as the mean of `repeats` calls; under --quick it is called once.
double Time(const std::function<void()>& work, int repeats = 1);

/// Whether this run only checks that the cases work, so that they may cut their sizes down.
bool IsQuick();
/// Where pictures of the measured windows go; empty when none are wanted.
const std::string& ShotFolder();

}  // namespace bench
