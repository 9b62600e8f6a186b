#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Int.h"

/// The structs of this namespace are generated from the schema texts beside this file. `"proto/petInfo.h"` holds one
/// type with its `encode`, `decode` and `describe`; `"proto/fwd.h"` declares them all.
namespace lair::proto {

/// The name of every type; the first has wire id 1.
std::span<const std::string_view> typeNames();

/// The three lowercase hexadecimal characters that open a frame of the type with this id.
std::string wireIdText(int wireId);

/// A frame taken apart. It points into the frame's bytes.
struct Envelope {
    int wireId = 0;
    std::string_view typeName;
    std::string_view body;
};

/// Nothing when the frame does not open with the id of a type.
std::optional<Envelope> openFrame(std::string_view frame);

/// One message as it travels in either direction.
template <class Message>
std::string frameOf(const Message& message) {
    return wireIdText(Message::kWireId) + encode(message);
}

/// Throws `sproto::Error` when the bytes are no such record.
template <class Message>
Message decoded(std::string_view body) {
    Message message;
    decode(body, message);
    return message;
}

/// The entries of a list field, of which an absent one has none. Only for fields of a record that outlives the call.
template <class List>
const List& entries(const std::optional<List>& field) {
    static const List none;
    return field ? *field : none;
}

/// Entry `position` of an integer list, counted from 1 as slots and sockets are.
template <class List>
std::optional<Int> entryAt(const std::optional<List>& field, Int position) {
    if (!field || position < 1 || position > std::ssize(*field)) return std::nullopt;
    return (*field)[static_cast<std::size_t>(position - 1)];
}

}  // namespace lair::proto
