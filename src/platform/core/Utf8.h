#pragma once

#include <cstddef>
#include <string_view>

namespace lair::utf8 {

/// The bytes of the character that `text` starts with. A byte that starts no valid character stands alone.
constexpr std::string_view firstCharacter(std::string_view text) {
    if (text.empty()) return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (length > text.size()) return text.substr(0, 1);
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return text.substr(0, 1);
    }
    return text.substr(0, length);
}

/// The code point of a character as `firstCharacter` gives it; U+FFFD for a stray byte.
constexpr char32_t codePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x80 ? lead : U'\uFFFD';
    char32_t code = lead & (0x7F >> character.size());
    for (const char byte : character.substr(1)) code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    return code;
}

constexpr std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(firstCharacter(text).size());
    return count;
}

}  // namespace lair::utf8
