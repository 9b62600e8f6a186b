#pragma once

#include <optional>
#include <vector>

#include "platform/core/Int.h"

namespace lair::leftover {

/// Something that the leftover panels call and the game does not have. Each such class is its own empty form: it
/// knows nothing and does nothing until a subclass says otherwise.
struct Service {
    virtual ~Service() = default;
};

using Ids = std::vector<Int>;
using Number = std::optional<Int>;

/// So many of one kind of goods.
struct Gain {
    Int id = 0;
    Int addNumber = 0;
};
using Gains = std::vector<Gain>;

}  // namespace lair::leftover
