#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/comparison.h"

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // Qt remarks on what a virtual display lacks, in the middle of the table.
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    office::bench::addDeskBenchmarks();
    office::bench::addLogBenchmarks();
    office::bench::addStockBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    return office::bench::everyTargetWasMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
