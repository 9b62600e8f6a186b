#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// What the benchmarks share. A benchmark is a file named *Bench.cpp whose `main` measures something and prints each
/// figure beside its target; scripts/bench builds and runs them all.
namespace lair::bench {

using Work = std::function<void()>;

void heading(std::string_view title);
/// Each prints one line: the figure, its target and whether it was met.
void atMost(std::string_view figure, double value, double target, std::string_view unit = {});
void atLeast(std::string_view figure, double value, double target, std::string_view unit = {});
/// A figure that has no target.
void note(std::string_view figure, double value, std::string_view unit = {});

/// The processor time that the work takes, run once.
double cpuSeconds(const Work& work);
/// The processor time of one call, from the best of several batches, so that a busy machine hardly shows.
double secondsPerCall(const Work& work);

struct Comparison {
    double ours;
    double yardstick;

    double ratio() const { return ours / yardstick; }
};
/// The seconds per call of both, measured in alternating batches so that both meet the same conditions.
Comparison compare(const Work& ours, const Work& yardstick);

/// Prints what stopped a benchmark, for its `main` to return.
int failed(const std::exception& error);

/// The most memory that this process has had resident.
double peakMegabytes();
double residentMegabytes();

}  // namespace lair::bench
