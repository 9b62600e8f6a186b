/*
 * Encodes a record into two strings that grow side by side: two bytes for each slot, and the data
 * parts that slots of 0 point to, in the same order. `bytes` joins them behind the slot count.
 * Tags must be put in ascending order, because a slot's tag follows only from its position.
 */
#include "platform/sproto/Writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/sproto/Error.h"

namespace lair::sproto {
namespace {

constexpr Int kHighestSlotValue = 32766;

void appendNumber(std::string& out, Int value, int width) {
    for (int byte = 0; byte < width; ++byte) out += static_cast<char>(value >> (8 * byte));
}

int widthOf(Int value) {
    return std::in_range<std::int32_t>(value) ? 4 : 8;
}

}  // namespace

void Writer::put(int tag, Int value) {
    // The number 7 becomes 16, and 32766 becomes 65534, the highest even value that two bytes
    // hold.
    if (value >= 0 && value <= kHighestSlotValue) return addSlot(tag, (value + 1) * 2);
    std::string part;
    appendNumber(part, value, widthOf(value));
    put(tag, part);
}

void Writer::put(int tag, const std::string& bytes) {
    addSlot(tag, 0);
    appendPart(parts_, bytes);
}

void Writer::put(int tag, const std::vector<Int>& list) {
    int width = 4;
    // One value beyond 32 bits widens the whole list, as its elements share one width byte.
    for (const Int value : list) width = std::max(width, widthOf(value));
    std::string part;
    if (!list.empty()) part += static_cast<char>(width);
    for (const Int value : list) appendNumber(part, value, width);
    put(tag, part);
}

void Writer::put(int tag, const std::vector<bool>& list) {
    put(tag, std::string(list.begin(), list.end()));
}

void Writer::put(int tag, const std::vector<std::string>& list) {
    std::string part;
    for (const auto& text : list) appendPart(part, text);
    put(tag, part);
}

std::string Writer::bytes() const {
    std::string out;
    out.reserve(2 + slots_.size() + parts_.size());
    appendNumber(out, std::ssize(slots_) / 2, 2);
    out += slots_;
    out += parts_;
    return out;
}

void Writer::appendPart(std::string& out, std::string_view part) {
    appendNumber(out, std::ssize(part), 4);
    out += part;
}

void Writer::failKey(std::string_view typeName) {
    throw Error(fmt::format("a {} in a keyed list does not carry the key that it stands under", typeName));
}

void Writer::addSlot(int tag, Int slot) {
    // An odd slot stands for the gap: tag 5 after tag 1 skips three tags and writes 5.
    if (const int skipped = tag - nextTag_; skipped > 0) appendNumber(slots_, skipped * 2 - 1, 2);
    appendNumber(slots_, slot, 2);
    nextTag_ = tag + 1;
}

}  // namespace lair::sproto
