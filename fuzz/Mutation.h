#pragma once

#include <iterator>

#include "platform/core/Int.h"
#include "platform/core/Random.h"

/// libFuzzer's own blind change, for a target's `LLVMFuzzerCustomMutator` to fall back on.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace lair::fuzz {

template <class Choices>
auto& anyOf(Random& random, Choices& choices) {
    return *std::next(std::begin(choices), random.between(0, std::ssize(choices) - 1));
}

inline bool oneIn(Random& random, Int count) {
    return random.between(1, count) == 1;
}

}  // namespace lair::fuzz
