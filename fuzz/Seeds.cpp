// Without libFuzzer a target is fed only its own seeds: the tests then keep every target building, and hold its
// promises on sound input, between the runs of scripts/fuzz.

#include <cstddef>
#include <cstdio>
#include <exception>

#include "fuzz/Mutation.h"
#include "fuzz/Target.h"

/// No change at all, for the targets' own mutators, which nothing calls here.
extern "C" std::size_t LLVMFuzzerMutate(char*, std::size_t size, std::size_t) {
    return size;
}

int main() try {
    int fed = 0;
    for (const std::string& seed : lair::fuzz::seeds()) {
        lair::fuzz::feed(seed);
        ++fed;
    }
    std::printf("%d seeds fed, and every promise held\n", fed);
    return fed > 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "An exception got out: %s\n", error.what());
    return 1;
}
