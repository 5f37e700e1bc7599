#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bench/cost.h"

namespace office::bench {

using Measure = std::function<Cost()>;

struct Contenders {
    Measure subject;
    Measure floor;
    /// The subject on a tenth of the rows, where it has rows.
    Measure tenth;
};

/// Upper limits, each under the name of its figure.
struct Targets {
    /// The subject's time over the floor's.
    double ratio;
    std::optional<double> megabytes;
    /// The subject's memory over the floor's.
    std::optional<double> memoryRatio;
    /// The subject's time over that for a tenth of the rows.
    std::optional<double> growth;
};

/// Adds a benchmark whose contenders take turns, the subject first, and count with their best round. `setUp` runs in a
/// new office with its starting files, whose `programFolder` is the current one.
void compare(const std::string& name, const char* programFolder, int rounds, const Targets& targets,
             const std::function<Contenders()>& setUp);

bool everyTargetWasMet();

void addDeskBenchmarks();
void addLogBenchmarks();
void addStockBenchmarks();

}  // namespace office::bench
