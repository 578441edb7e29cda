#pragma once

/// What the command line asks for.
struct Options {
    unsigned seed = 0;
    int steps = 50'000;
    int rounds = 500;
    int thinning = 1;  ///< only one in so many script commands and damaged files is tried
    bool trace = false;
};

inline Options g_options;

/// With `--trace`, prints a line: the last ones tell what led to a crash.
[[gnu::format(gnu_printf, 1, 2)]] void Trace(const char* format, ...);
