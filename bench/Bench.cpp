/*
 * Turns a piece of work into processor seconds per call and prints figures in aligned columns
 * beside their targets. callsPerBatch finds how many calls make a batch long enough to time,
 * timeBatch averages over them, and secondsPerCall and compare keep the lowest average of their
 * batches. No state is kept between calls. A missed target changes only the printed word: nothing
 * is thrown or returned for it.
 */
#include "Bench.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <limits>

namespace lair::bench {
namespace {

constexpr int kBatches = 15;
constexpr double kBatchSeconds = 0.04;
// Above every finite time, so the first batch replaces it.
constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

std::string amount(double value, std::string_view unit) {
    // From 1000 on, three significant digits would switch to an exponent: 2000 would print as
    // 2e+03. Below that, 0.01234 becomes 0.0123.
    const std::string number = value >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
    return unit.empty() ? number : fmt::format("{} {}", number, unit);
}

void print(std::string_view figure, std::string_view value, std::string_view target, bool met) {
    fmt::print("  {:<62} {:>12}   {:<22} {}\n", figure, value, target, met ? "ok" : "MISSED");
}

double timeBatch(const Work& work, long calls) {
    return cpuSeconds([&] {
               for (long i = 0; i < calls; ++i) work();
           }) /
           static_cast<double>(calls);
}

/// Also warms the caches.
long callsPerBatch(const Work& work) {
    work();
    // Doubles until a batch lasts long enough: work of 0.003 s stops at 16 calls, which take 0.048
    // s.
    long calls = 1;
    while (timeBatch(work, calls) * static_cast<double>(calls) < kBatchSeconds) calls *= 2;
    return calls;
}

}  // namespace

int failed(const std::exception& error) {
    fmt::print(stderr, "The benchmark stopped: {}\n", error.what());
    return 1;
}

void heading(std::string_view title) {
    fmt::print("{}\n", title);
}

// Reaching the target exactly meets it, so a target of 0 can be met. A NaN fails the comparison
// and prints MISSED.
void atMost(std::string_view figure, double value, double target, std::string_view unit) {
    print(figure, amount(value, unit), "at most " + amount(target, unit), value <= target);
}

void atLeast(std::string_view figure, double value, double target, std::string_view unit) {
    print(figure, amount(value, unit), "at least " + amount(target, unit), value >= target);
}

void note(std::string_view figure, double value, std::string_view unit) {
    fmt::print("  {:<62} {:>12}\n", figure, amount(value, unit));
}

double cpuSeconds(const Work& work) {
    // The clock counts the processor time of the whole process, all threads included, but no time
    // spent asleep.
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double secondsPerCall(const Work& work) {
    const long calls = callsPerBatch(work);
    double best = kUnmeasured;
    // Interference can only add time, so the lowest batch is the nearest to the true cost.
    for (int batch = 0; batch < kBatches; ++batch) best = std::min(best, timeBatch(work, calls));
    return best;
}

Comparison compare(const Work& ours, const Work& yardstick) {
    // Each side gets its own count, since one may be far slower; the times stay comparable because
    // they are per call.
    const long ourCalls = callsPerBatch(ours);
    const long yardstickCalls = callsPerBatch(yardstick);
    Comparison best{kUnmeasured, kUnmeasured};
    for (int batch = 0; batch < kBatches; ++batch) {
        best.ours = std::min(best.ours, timeBatch(ours, ourCalls));
        best.yardstick = std::min(best.yardstick, timeBatch(yardstick, yardstickCalls));
    }
    return best;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
    double reserved = 0, resident = 0;
    // The first two fields count pages, not bytes: 25,600 resident pages of 4,096 bytes make 100
    // MB.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace lair::bench
