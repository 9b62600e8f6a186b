/*
 * Turns a struct into sproto bytes and back by walking its fields in order, with the position of a
 * field as its tag. pack and unpack hand the fields to put and get, which choose a branch at
 * compile time by the field's type and call pack or unpack again for nested structs and the
 * elements of collections. Both directions count tags from 0 in the same way, so moving or
 * removing a field changes the meaning of bytes already saved.
 */
#pragma once

// Saves any plain struct without a line of code for it. Fields are known by their position, so a struct may gain
// fields at its end, and older saves leave those at their initial values.

#include <bit>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/core/Fields.h"
#include "platform/sproto/Reader.h"
#include "platform/sproto/Writer.h"
#include "player/Slots.h"
#include "public/number/BigNum.h"

namespace lair::devserver {

// Declared ahead of packing because put and get call them for nested structs, before the
// definitions below.
template <class Record>
std::string pack(const Record& record);
/// Throws `sproto::Error` when the bytes are no such record.
template <class Record>
void unpack(std::string_view bytes, Record& record);

namespace packing {

template <class Value>
concept Whole = std::is_integral_v<Value> || std::is_enum_v<Value>;
template <class Value>
concept Optional = std::is_same_v<Value, std::optional<typename Value::value_type>>;
// std::string passes this test too, since a character can be inserted at its end, so put and get
// must check for strings before collections.
template <class Value>
concept Collection = requires(Value values) {
    values.insert(values.end(), *values.begin());
};

/// An element of a collection, as a struct.
template <class Value>
struct Element {
    Value value;

    static Element of(const Value& value) { return {value}; }
    Value take() { return std::move(value); }
};

// A map entry becomes two fields, the key at tag 0 and the value at tag 1. The key is held without
// const so that get can fill it in and take can move it out.
template <class Key, class Value>
struct Element<std::pair<const Key, Value>> {
    Key key;
    Value value;

    static Element of(const std::pair<const Key, Value>& entry) { return {entry.first, entry.second}; }
    std::pair<Key, Value> take() { return {std::move(key), std::move(value)}; }
};

template <class Value>
void put(sproto::Writer& writer, int tag, const Value& value) {
    if constexpr (Whole<Value>) {
        writer.put(tag, static_cast<Int>(value));
    } else if constexpr (std::is_same_v<Value, double>) {
        // The bits are kept, not a rounded number, so no fraction is lost: 1.0 is stored as
        // 4607182418800017408. get must undo this with the matching cast.
        writer.put(tag, std::bit_cast<Int>(value));
    } else if constexpr (std::is_same_v<Value, std::string>) {
        writer.put(tag, value);
    } else if constexpr (std::is_same_v<Value, BigNum>) {
        writer.put(tag, value.text());
    } else if constexpr (std::is_same_v<Value, Slots>) {
        writer.put(tag, value.entries());
    } else if constexpr (Optional<Value>) {
        // An empty optional writes nothing, yet its tag is used up: a struct of 7, an empty
        // optional and a string uses tags 0 and 2.
        if (value) put(writer, tag, *value);
    } else if constexpr (Collection<Value>) {
        std::vector<std::string> parts;
        parts.reserve(value.size());
        for (const auto& element : value) parts.push_back(pack(Element<typename Value::value_type>::of(element)));
        writer.put(tag, parts);
    } else {
        writer.put(tag, pack(value));
    }
}

template <class Stored>
Stored stored(const sproto::Reader& reader, int tag) {
    Stored value{};
    reader.get(tag, value);
    return value;
}

template <class Value>
void get(const sproto::Reader& reader, int tag, Value& value) {
    if (!reader.has(tag)) return;
    if constexpr (Whole<Value>) {
        value = static_cast<Value>(stored<Int>(reader, tag));
    } else if constexpr (std::is_same_v<Value, double>) {
        value = std::bit_cast<double>(stored<Int>(reader, tag));
    } else if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, BigNum>) {
        value = stored<std::string>(reader, tag);
    } else if constexpr (std::is_same_v<Value, Slots>) {
        value = Slots(stored<std::vector<Int>>(reader, tag));
    } else if constexpr (Optional<Value>) {
        packing::get(reader, tag, value.emplace());
    } else if constexpr (Collection<Value>) {
        // The saved elements replace the initial ones; without this they would be added to the
        // defaults.
        value.clear();
        for (const auto& part : stored<std::vector<std::string>>(reader, tag)) {
            Element<typename Value::value_type> element{};
            unpack(part, element);
            value.insert(value.end(), element.take());
        }
    } else {
        unpack(stored<std::string>(reader, tag), value);
    }
}

}  // namespace packing

template <class Record>
std::string pack(const Record& record) {
    sproto::Writer writer;
    int tag = 0;
    std::apply([&](const auto&... field) { (packing::put(writer, tag++, field), ...); }, fieldsOf(record));
    return writer.bytes();
}

// Fields are overwritten one after another, so a throw midway leaves the earlier ones changed.
template <class Record>
void unpack(std::string_view bytes, Record& record) {
    const sproto::Reader reader(bytes, 0);
    int tag = 0;
    std::apply([&](auto&... field) { (packing::get(reader, tag++, field), ...); }, fieldsOf(record));
}

}  // namespace lair::devserver
