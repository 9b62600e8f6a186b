#pragma once

#include <string>

#include "fuzz/Mutation.h"

namespace lair::fuzz {

/// For a target's `LLVMFuzzerCustomMutator` over XML: most blind changes only break the file, so every other change
/// gives an attribute one of the odd values instead.
template <class Values>
std::size_t giveAnOddValue(char* data, std::size_t size, std::size_t maxSize, unsigned seed, const Values& oddValues) {
    Random random(seed);
    std::string file(data, size);
    const std::size_t opening = file.find("=\"", random.between(0, std::ssize(file)));
    if (opening == file.npos || oneIn(random, 2)) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t start = opening + 2;
    return file.replace(start, file.find('"', start) - start, anyOf(random, oddValues)).copy(data, maxSize);
}

}  // namespace lair::fuzz
