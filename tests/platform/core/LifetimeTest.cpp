// Area: platform
#include "platform/core/Lifetime.h"

#include <gtest/gtest.h>

namespace lair {
namespace {

// Traces to 11: early adds 1, end() silences it, late is guarded afterwards and adds 10, and
// destroying the owner silences late as well.
TEST(Lifetime, DropsCallbacksWhenItEndsButNotThoseGuardedLater) {
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    const Callback early = owner->guard([&] { calls += 1; });
    early();
    owner->end();
    const Callback late = owner->guard([&] { calls += 10; });
    early();
    late();
    owner.reset();
    late();
    EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace lair
