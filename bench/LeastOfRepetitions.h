#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

// The least of the repetitions' times, reported as the aggregate "least": the rest of the
// machine can only ever add time to a repetition, so the least is the one it disturbed least.
inline double LeastOfRepetitions(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

#define TUTARIX_BENCHMARK(function)                                                                \
    BENCHMARK(function)->ComputeStatistics("least", LeastOfRepetitions)
