// Prints each figure beside its target. A miss is marked, and is no failure: timings depend on the machine
// and on what else it is doing. Google Benchmark's flags apply, such as --benchmark_filter=getData.

#include "figures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace qvkx::bench {
namespace {

/// Keeps the best repetition of each benchmark, since a disturbance can only add time.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto operations = run.counters.find(operationsPerIteration);
            const double time =
                run.GetAdjustedRealTime() / (operations == run.counters.end() ? 1 : operations->second.value);
            double& best =
                m_best.try_emplace(run.run_name.function_name + run.run_name.args, time).first->second;
            best = std::min(best, time);
        }
    }

    /// In nanoseconds for one operation; none for a benchmark that was filtered out.
    std::optional<double> of(const Timing& timing, std::optional<int> size = {}) const {
        const auto found = m_best.find(timing.title + (size ? std::to_string(*size) : ""));
        return found == m_best.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, double> m_best;
};

benchmark::internal::Benchmark* enter(const Timing& timing) {
    auto* entry = benchmark::RegisterBenchmark(timing.title, timing.run);
    return timing.timesItself ? entry->UseManualTime() : entry;
}

void printHeading(const char* title, const char* unit) {
    std::printf("\n%-62s %10s %9s %9s\n", title, unit, "measured", "at most");
}

void printRow(const char* title, std::optional<double> nanoseconds, double figure, double target) {
    const std::string time = nanoseconds ? std::to_string(std::lround(*nanoseconds)) : "";
    std::printf("  %-60s %10s %9.*f %9g%s\n", title, time.c_str(), figure < 100 ? 1 : 0, figure, target,
                figure > target ? "  MISSED" : "");
}

void printTimings(const BestTimes& best) {
    if (const auto unit = best.of(floorTiming())) {
        std::printf("\nOne floor is %.1f ns: %s.\n", *unit, floorTiming().title);
        printHeading("Operations, in floors", "ns");
        for (const Timing& operation : operations())
            if (const auto time = best.of(operation))
                printRow(operation.title, time, *time / *unit, operation.target);
    }
    printHeading("Growth: the cost at 100,000 over that at 1,000", "ns, large");
    for (const Timing& growth : growths())
        if (const auto small = best.of(growth, smallSize), large = best.of(growth, largeSize); small && large)
            printRow(growth.title, large, *large / *small, growth.target);
}

void printHeapUses() {
    printHeading("Memory, in bytes", "");
    for (const HeapUse& use : heapUses())
        printRow(use.title, {}, use.measure(), use.target);
}

} // namespace
} // namespace qvkx::bench

int main(int argc, char** argv) {
    using namespace qvkx::bench;

    // Short repetitions in random order give the floor and each operation the same weather. The caller's
    // flags come later, and win.
    char repetitions[] = "--benchmark_repetitions=10";
    char duration[] = "--benchmark_min_time=0.03";
    char order[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions, duration, order};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    enter(floorTiming());
    for (const Timing& operation : operations())
        enter(operation);
    for (const Timing& growth : growths())
        enter(growth)->Arg(smallSize)->Arg(largeSize);

    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    printTimings(best);
    printHeapUses();
}
