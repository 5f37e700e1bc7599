#include "bench/comparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "tests/support/scratch_office.h"

namespace office::bench {
namespace {

bool allMet = true;

struct Best : Cost {
    Best() : Cost{INFINITY, INFINITY} {}

    void tryAgain(const Measure& measure) {
        const Cost cost = measure();
        seconds = std::min(seconds, cost.seconds);
        megabytes = std::min(megabytes, cost.megabytes);
    }
};

void run(benchmark::State& state, int rounds, const Targets& targets, const Contenders& contenders) {
    Best subject, floor, tenth;
    for ([[maybe_unused]] const auto once : state) {
        for (int round = 0; round < rounds; ++round) {
            subject.tryAgain(contenders.subject);
            floor.tryAgain(contenders.floor);
            if (contenders.tenth) tenth.tryAgain(contenders.tenth);
        }
        state.SetIterationTime(subject.seconds);
    }

    std::string misses;
    const auto report = [&](const std::string& name, double figure, std::optional<double> target) {
        if (!target) return;
        state.counters[name] = figure;
        if (figure > *target) misses += " " + name;
    };
    state.counters["floor_ms"] = floor.seconds * 1000;
    state.counters["MB"] = subject.megabytes;
    report("ratio", subject.seconds / floor.seconds, targets.ratio);
    report("MB", subject.megabytes, targets.megabytes);
    report("MB_ratio", subject.megabytes / floor.megabytes, targets.memoryRatio);
    report("growth", subject.seconds / tenth.seconds, targets.growth);
    if (misses.empty()) return;
    state.SetLabel("MISSES:" + misses);
    allMet = false;
}

}  // namespace

void compare(const std::string& name, const char* programFolder, int rounds, const Targets& targets,
             const std::function<Contenders()>& setUp) {
    const auto inNewOffice = [=](benchmark::State& state) {
        const ScratchOffice office(programFolder);
        office.addStartingData();
        if (const auto failure = failureOf([&] { run(state, rounds, targets, setUp()); })) {
            state.SkipWithError(failure->what());
            allMet = false;
        }
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what is registered.
    benchmark::RegisterBenchmark(name.c_str(), inNewOffice)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

bool everyTargetWasMet() {
    return allMet;
}

}  // namespace office::bench
