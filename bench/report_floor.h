#pragma once

#include <string_view>

#include "bench/comparison.h"

namespace office::bench {

inline constexpr int reportRounds = 9;
inline constexpr Targets reportTargets{.ratio = 2, .megabytes = 300, .growth = 12};

/// A report beside SQLite's shell, which is given the report's own query: the same rows in the same order, and no
/// column that the report does not read. `fill` adds so many rows to a new database at `path`.
Contenders reportAndDump(
    std::string_view path, void (*fill)(int rows), int rows, const Step& report, const Step& prepare = [] {});

}  // namespace office::bench
