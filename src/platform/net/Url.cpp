/*
 * Takes URLs and request targets apart and converts percent escapes. The parsers cut views off the
 * front of the text with `takeUpTo`, and the path and query are split before they are decoded, so
 * an escaped separator stays part of its value.
 */
#include "platform/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace lair::net {
namespace {

constexpr int kHighestPort = 65535;

// The digits must fill the whole text: "80a", "-1", an empty text and a number too large all give
// nothing.
std::optional<unsigned> wholeNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// Returns what stands before the separator and leaves what follows it.
std::string_view takeUpTo(std::string_view& text, std::string_view separator) {
    // Without a separator the head is the whole text and nothing is left; the `min` keeps the cut
    // within the text.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + separator.size()));
    return head;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
    Url url;
    url.scheme = takeUpTo(text, "://");
    std::string_view authority = text.substr(0, text.find_first_of("/?"));
    url.target = text.substr(authority.size());
    if (!url.target.starts_with('/')) url.target.insert(0, "/");
    url.host = takeUpTo(authority, ":");
    if (url.scheme.empty() || url.host.empty()) return std::nullopt;
    if (url.scheme == "https") url.port = 443;
    if (authority.empty()) return url;
    const auto port = wholeNumber(authority, 10);
    if (!port || *port > kHighestPort) return std::nullopt;
    url.port = static_cast<int>(*port);
    return url;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps a byte above 127 from turning negative: 0xE9 becomes "%E9".
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hexadecimal digits after it stays as written, so "100%" comes back
        // unchanged.
        const auto byte = text[i] == '%' && i + 2 < text.size() ? wholeNumber(text.substr(i + 1, 2), 16) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[i];
        if (byte) i += 2;
    }
    return decoded;
}

std::string pathOf(std::string_view target) {
    return percentDecode(takeUpTo(target, "?"));
}

std::map<std::string, std::string> queryOf(std::string_view target) {
    std::map<std::string, std::string> values;
    takeUpTo(target, "?");
    while (!target.empty()) {
        std::string_view pair = takeUpTo(target, "&");
        const std::string_view name = takeUpTo(pair, "=");
        // A repeated name keeps its last value, a name without "=" gets an empty one, and a pair
        // without a name is skipped.
        if (!name.empty()) values[percentDecode(name)] = percentDecode(pair);
    }
    return values;
}

}  // namespace lair::net
