#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Mutation.h"
#include "platform/sproto/Schema.h"

namespace lair::fuzz {

/// Changes one value of a frame, at any depth, and leaves a frame that still decodes. Blind changes to the bytes would
/// seldom get past the decoder to a handler.
class FrameMutator {
public:
    explicit FrameMutator(Random& random);

    /// Throws `sproto::Error` when the frame does not decode.
    std::string changed(std::string_view frame);

private:
    std::string changedRecord(const sproto::Type& type, std::string_view bytes);
    template <class Value>
    void change(const sproto::Field& field, std::vector<Value>& list);
    void change(const sproto::Field& field, std::string& value);
    void change(const sproto::Field& field, Int& value);

    Random& random_;
    sproto::Schema schema_;
    /// Numbers that frames have carried lately: the likeliest to be the id of something.
    std::vector<Int> seen_ = std::vector<Int>(256);
};

}  // namespace lair::fuzz
