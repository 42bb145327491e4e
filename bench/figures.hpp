#pragma once

#include <benchmark/benchmark.h>

#include <vector>

/// \file
/// What is measured, and the target of each figure.

namespace qvkx::bench {

/// A benchmark whose iterations each do several operations says how many in this counter.
inline constexpr const char* operationsPerIteration = "operations";

struct Timing {
    const char* title;
    void (*run)(benchmark::State&);
    double target;
    bool timesItself = false; ///< through `SetIterationTime`
};

struct HeapUse {
    const char* title;
    double (*measure)();
    double target;
};

/// The unit of `operations`: what the least that could stand for an element costs on this machine.
Timing floorTiming();

/// Targets in floors.
std::vector<Timing> operations();

/// Each runs at the size in its `range(0)`. Targets are for the cost at the large size over that at the
/// small.
std::vector<Timing> growths();
inline constexpr int smallSize = 1'000, largeSize = 100'000;

/// Targets in bytes.
std::vector<HeapUse> heapUses();

/// Both an operation and a growth.
void readOlderSource(benchmark::State& state, std::size_t variables);

} // namespace qvkx::bench
