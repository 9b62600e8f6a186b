#include "platform/sproto/Reader.h"

#include <algorithm>
#include <cstdint>

#include "platform/sproto/Error.h"

namespace lair::sproto {
namespace {

constexpr int kDeepestNesting = 64;

std::string_view take(std::string_view& rest, std::uint64_t count) {
    if (count > rest.size()) throw Error("the record is cut short");
    const auto taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::uint64_t takeUnsigned(std::string_view& rest, std::size_t width) {
    const auto bytes = take(rest, width);
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < width; ++byte) {
        value |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
    }
    return value;
}

Int takeInteger(std::string_view& rest, std::size_t width) {
    if (width == 4) return static_cast<std::int32_t>(takeUnsigned(rest, width));
    if (width == 8) return static_cast<Int>(takeUnsigned(rest, width));
    throw Error("an integer is neither 4 nor 8 bytes wide");
}

std::string_view takePart(std::string_view& rest) {
    const auto length = takeUnsigned(rest, 4);
    return take(rest, length);
}

}  // namespace

Reader::Reader(std::string_view bytes, int depth) : depth_(depth) {
    if (depth > kDeepestNesting) throw Error("records are nested too deeply");
    const auto count = takeUnsigned(bytes, 2);
    auto header = take(bytes, count * 2);
    slots_.reserve(count);
    // 65535 slots that each skip 32768 tags still fit in an int.
    for (int tag = 0; !header.empty(); ++tag) {
        const auto slot = static_cast<int>(takeUnsigned(header, 2));
        if (slot % 2 == 1) {
            tag += slot / 2;
        } else if (slot == 0) {
            slots_.push_back({.tag = tag, .part = takePart(bytes)});
        } else {
            slots_.push_back({.tag = tag, .value = slot / 2 - 1});
        }
    }
}

const Reader::Slot* Reader::find(int tag) const {
    const auto found = std::ranges::lower_bound(slots_, tag, {}, &Slot::tag);
    return found != slots_.end() && found->tag == tag ? &*found : nullptr;
}

std::string_view Reader::partOf(const Slot& slot) {
    if (slot.value) throw Error("a number stands where a text, a record or a list belongs");
    return slot.part;
}

std::vector<std::string_view> Reader::elementsOf(const Slot& slot) {
    std::vector<std::string_view> elements;
    for (auto rest = partOf(slot); !rest.empty();) elements.push_back(takePart(rest));
    return elements;
}

void Reader::read(const Slot& slot, Int& value) const {
    auto rest = slot.part;
    value = slot.value ? *slot.value : takeInteger(rest, rest.size());
}

void Reader::read(const Slot& slot, bool& value) const {
    if (!slot.value) throw Error("a data part stands where a boolean belongs");
    value = *slot.value != 0;
}

void Reader::read(const Slot& slot, std::string& bytes) const {
    bytes = partOf(slot);
}

void Reader::read(const Slot& slot, std::vector<Int>& list) const {
    list.clear();
    auto rest = partOf(slot);
    if (rest.empty()) return;
    const auto width = takeUnsigned(rest, 1);
    while (!rest.empty()) list.push_back(takeInteger(rest, width));
}

void Reader::read(const Slot& slot, std::vector<bool>& list) const {
    const auto part = partOf(slot);
    list.assign(part.begin(), part.end());
}

void Reader::read(const Slot& slot, std::vector<std::string>& list) const {
    list.clear();
    for (const auto element : elementsOf(slot)) list.emplace_back(element);
}

}  // namespace lair::sproto
