/*
 * Joins a target's `seeds` and `feed` to libFuzzer's entry points, and turns a broken promise into
 * a crash.
 */
#include "fuzz/Target.h"

#include <cstdlib>

#include "platform/storage/Files.h"

using namespace lair;

void fuzz::require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    // Aborts rather than throws, so that no handler in the code under test can swallow the
    // finding.
    std::abort();
}

/// Writes the seeds into the folder that LAIR_SEEDS names, before libFuzzer reads its corpus.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("LAIR_SEEDS");
    if (!folder) return 0;
    int count = 0;
    for (const std::string& seed : fuzz::seeds()) {
        storage::writeFile(storage::Path(folder) / fmt::format("seed-{}", ++count), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::feed({data, size});
    return 0;
}
