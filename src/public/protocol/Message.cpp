/*
 * Turns wire ids into the three characters that open a frame and takes an incoming frame apart
 * without copying its bytes.
 */
#include "public/protocol/Message.h"

#include <fmt/format.h>

namespace lair::proto {
namespace {

constexpr std::size_t kIdLength = 3;
constexpr std::string_view kIdDigits = "0123456789abcdef";

}  // namespace

std::string wireIdText(int wireId) {
    return fmt::format("{:03x}", wireId);
}

std::optional<Envelope> openFrame(std::string_view frame) {
    if (frame.size() < kIdLength) return std::nullopt;
    std::size_t id = 0;
    for (const char character : frame.substr(0, kIdLength)) {
        const auto digit = kIdDigits.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        id = id * kIdDigits.size() + digit;
    }
    // Ids count from 1 while the names count from 0, so "00a" is id 10 and takes entry 9.
    if (id < 1 || id > typeNames().size()) return std::nullopt;
    return Envelope{static_cast<int>(id), typeNames()[id - 1], frame.substr(kIdLength)};
}

}  // namespace lair::proto
