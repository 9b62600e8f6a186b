// Area: runtime
#include "platform/core/StackTrace.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace lair {
namespace {

using testing::HasSubstr;

[[gnu::noinline]] int readPastTheEnd(const std::vector<int>& numbers) {
    return numbers.at(numbers.size());
}

[[gnu::noinline]] void refuse() {
    throw std::invalid_argument("refused");
}

// The runtime throws the first from code of its own, which the hook has to reach as well.
TEST(StackTrace, OfTheLastThrowNamesWhereItWasThrownFromAfterTheStackUnwound) {
    EXPECT_THROW(readPastTheEnd({1, 2}), std::out_of_range);
    EXPECT_THAT(stackTraceOfLastThrow(), HasSubstr("readPastTheEnd (StackTraceTest.cpp:"));
    EXPECT_THROW(refuse(), std::invalid_argument);
    EXPECT_THAT(stackTraceOfLastThrow(), HasSubstr("refuse (StackTraceTest.cpp:"));
}

}  // namespace
}  // namespace lair
