/*
 * Splits one record into its slots and data parts and turns them into values. The constructor sets
 * the slots apart and checks the length of every part; `find` then moves a walk forward to the tag
 * asked for, and a `read` overload converts the slot it stopped at. Slots and parts are views into
 * the caller's bytes, which must outlive the reader. `find` changes the walk although it is const,
 * so threads must not share a reader without a lock.
 */
#include "platform/sproto/Reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/sproto/Error.h"

namespace lair::sproto {
namespace {

// Bounds the recursion that the bytes can cause, as each nested record is decoded one level
// deeper. Depth 64 still passes, 65 throws.
constexpr int kDeepestNesting = 64;

/// Kept out of line, so that the checks around it stay small enough to be inlined.
[[noreturn]] void refuse(const char* fault) {
    throw Error(fault);
}

std::string_view take(std::string_view& rest, std::uint64_t count) {
    // Has to come before `substr`, which would quietly return fewer bytes than asked for.
    if (count > rest.size()) [[unlikely]] {
        refuse("the record is cut short");
    }
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

/// Numbers travel least significant byte first.
template <class Unsigned>
std::uint64_t takeUnsigned(std::string_view& rest) {
    const auto bytes = take(rest, sizeof(Unsigned));
    Unsigned value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, &bytes.front(), sizeof value);
    } else {
        for (std::size_t byte = 0; byte < sizeof value; ++byte) {
            // The cast to unsigned char keeps a byte of 128 or more from spreading its sign into
            // the higher bits.
            value |= Unsigned{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
    }
    return value;
}

Int takeInteger(std::string_view& rest, std::size_t width) {
    // Going through the signed 32-bit type keeps the sign: four bytes of 255 give -1, not
    // 4294967295.
    if (width == 4) return static_cast<std::int32_t>(takeUnsigned<std::uint32_t>(rest));
    if (width == 8) return static_cast<Int>(takeUnsigned<std::uint64_t>(rest));
    refuse("an integer is neither 4 nor 8 bytes wide");
}

std::string_view takePart(std::string_view& rest) {
    const auto length = takeUnsigned<std::uint32_t>(rest);
    return take(rest, length);
}

}  // namespace

Reader::Reader(std::string_view bytes, int depth) : depth_(depth) {
    if (depth > kDeepestNesting) throw Error("records are nested too deeply");
    const auto count = takeUnsigned<std::uint16_t>(bytes);
    start_.header = take(bytes, count * 2);
    start_.parts = bytes;
    // A part that runs past the end spoils the record, whether or not anybody asks for its field.
    for (auto header = start_.header; !header.empty();) {
        // Only an entry of 0 owns a part, so the other entries must not move `bytes`.
        if (takeUnsigned<std::uint16_t>(header) == 0) takePart(bytes);
    }
    walk_ = start_;
}

bool Reader::step(Walk& walk, Slot& slot) {
    while (!walk.header.empty()) {
        const auto entry = static_cast<int>(takeUnsigned<std::uint16_t>(walk.header));
        // 65535 slots that each skip 32768 tags still fit in an int.
        const int tag = walk.tag++;
        if (entry % 2 == 1) {
            // The tag has already moved on by one, so entry 5 at tag 2 leads to 3 + 2 = 5 for the
            // next slot.
            walk.tag += entry / 2;
        } else {
            slot =
                entry == 0 ? Slot{.tag = tag, .part = takePart(walk.parts)} : Slot{.tag = tag, .value = entry / 2 - 1};
            return true;
        }
    }
    return false;
}

const Reader::Slot* Reader::find(int tag) const {
    // Every slot before the stop lies below the tag asked for last, so only a smaller tag needs a walk from the start.
    if (tag < asked_) {
        walk_ = start_;
        stopped_ = false;
    }
    asked_ = tag;
    // A stop beyond the tag asked for is kept for the next call. With tags 0 and 3 present, asking
    // for 1 stops at 3 and finds nothing; asking for 3 then takes that stop without another step.
    while (stopped_ || step(walk_, stop_)) {
        stopped_ = true;
        // The pointer leads to the one shared stop, so the next `find` may overwrite what it
        // shows.
        if (stop_.tag == tag) return &stop_;
        if (stop_.tag > tag) return nullptr;
        stopped_ = false;
    }
    return nullptr;
}

std::string_view Reader::partOf(const Slot& slot) {
    if (slot.value) throw Error("a number stands where a text, a record or a list belongs");
    return slot.part;
}

std::string_view Reader::nextElement(std::string_view& rest) {
    return takePart(rest);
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
    const auto width = takeUnsigned<std::uint8_t>(rest);
    // The first byte gives the width of every element. A part with nothing after it is an empty
    // list, whatever width it names.
    if (rest.empty()) return;
    if (width != 4 && width != 8) refuse("an integer is neither 4 nor 8 bytes wide");
    if (rest.size() % width != 0) refuse("the record is cut short");
    list.resize(rest.size() / width);
    for (Int& value : list) value = takeInteger(rest, width);
}

void Reader::read(const Slot& slot, std::vector<bool>& list) const {
    const auto part = partOf(slot);
    list.assign(part.begin(), part.end());
}

void Reader::read(const Slot& slot, std::vector<std::string>& list) const {
    list.clear();
    for (auto rest = partOf(slot); !rest.empty();) list.emplace_back(nextElement(rest));
}

}  // namespace lair::sproto
