/*
 * Decodes a frame by the schema and writes it again with one field altered. `changedRecord` picks
 * a field, copies the others and hands the chosen value to the `change` for its type, which calls
 * `changedRecord` again for a nested record. Plain numbers met on the way go into `seen_`, from
 * which later changes draw.
 */
#include "fuzz/FrameMutator.h"

#include <limits>

#include "fuzz/SchemaTexts.h"
#include "platform/sproto/Error.h"
#include "platform/sproto/Reader.h"
#include "platform/sproto/Writer.h"
#include "public/protocol/Message.h"

namespace lair::fuzz {
namespace {

using Limits = std::numeric_limits<Int>;

constexpr Int kOddNumbers[]{-1, 0, 100, 1000, 100'000, Int{1} << 31, Int{1} << 53, Limits::min(), Limits::max()};
constexpr const char* kOddTexts[]{"",
                                  "0",
                                  "-1",
                                  "1.5",
                                  "1e308",
                                  "nan",
                                  "9999999999999999999999999999",
                                  "{}",
                                  "%s{0}{a}",
                                  "\xe4\xb8",
                                  "[color=#f]x[/",
                                  "1,2,,3",
                                  "2024-13-99 25:61:61"};
// The length is spelled out because a view made from the literal alone would stop at the first
// zero byte and be empty.
constexpr std::string_view kEmptyRecord{"\0\0", 2};

}  // namespace

FrameMutator::FrameMutator(Random& random) : random_(random), schema_(schemaTexts()) {}

std::string FrameMutator::changed(std::string_view frame) {
    const auto envelope = proto::openFrame(frame);
    if (!envelope) throw sproto::Error("no frame");
    // The wire id stays, so the body is still read as the same type.
    return proto::wireIdText(envelope->wireId) + changedRecord(*schema_.find(envelope->typeName), envelope->body);
}

std::string FrameMutator::changedRecord(const sproto::Type& type, std::string_view bytes) {
    if (type.fields.empty()) return std::string(kEmptyRecord);
    const sproto::Reader reader(bytes.empty() ? kEmptyRecord : bytes, 0);
    const sproto::Field& chosen = anyOf(random_, type.fields);
    sproto::Writer writer;
    for (const sproto::Field& field : type.fields) {
        const auto copyAs = [&](auto value) {
            // The chosen field is dropped one time in 8 and otherwise written even if the record
            // lacked it. The others are written only if present.
            if (&field == &chosen ? oneIn(random_, 8) : !reader.has(field.tag)) return;
            reader.get(field.tag, value);
            // Overwrites a random slot before the change, so the number goes in as the frame
            // carried it.
            if constexpr (std::is_same_v<decltype(value), Int>) anyOf(random_, seen_) = value;
            if (&field == &chosen) change(field, value);
            writer.put(field.tag, value);
        };
        // On the wire a boolean is a small number, and a nested record is a text.
        if (field.type == "integer" || field.type == "boolean") {
            field.isList ? copyAs(std::vector<Int>()) : copyAs(Int());
        } else {
            field.isList ? copyAs(std::vector<std::string>()) : copyAs(std::string());
        }
    }
    return writer.bytes();
}

template <class Value>
void FrameMutator::change(const sproto::Field& field, std::vector<Value>& list) {
    if (list.empty()) return change(field, list.emplace_back());
    switch (random_.between(0, 5)) {
        // Always loses at least one entry: a list of 3 keeps 0 to 2.
        case 0: return list.resize(random_.between(0, std::ssize(list) - 1));
        case 1: list.push_back(Value(anyOf(random_, list))); return change(field, list.back());
        default: return change(field, anyOf(random_, list));
    }
}

void FrameMutator::change(const sproto::Field& field, std::string& value) {
    value = field.isRecord() ? changedRecord(*schema_.find(field.type), value) : anyOf(random_, kOddTexts);
}

void FrameMutator::change(const sproto::Field& field, Int& value) {
    if (field.type == "boolean") {
        value = !value;
        return;
    }
    switch (random_.between(0, 3)) {
        case 0: value = anyOf(random_, kOddNumbers); break;
        case 1: value = anyOf(random_, seen_); break;
        // Flips some of the lowest three bits, which gives a near neighbour: 8 ^ 5 is 13.
        case 2: value ^= random_.between(1, 7); break;
        default: value = random_.between(0, 30);
    }
}

}  // namespace lair::fuzz
