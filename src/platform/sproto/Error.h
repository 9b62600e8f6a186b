#pragma once

#include <stdexcept>

namespace lair::sproto {

/// A schema text that does not parse, bytes that do not decode, or a record that cannot be encoded.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lair::sproto
