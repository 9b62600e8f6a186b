#include "public/number/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lair {
namespace {

constexpr int kSignificantDigits = 14;
constexpr double kFirstInexactWhole = 1e14;
constexpr int kMostShortDecimals = 6;

/// A number that is the double nearest to a decimal with a few places and at most 14 digits, written as that
/// decimal. Rounding the number to 14 significant digits gives the same: the double lies within half its last bit
/// of the decimal, far closer than half a step of the rounding. Most of the game's fractions are such decimals,
/// and this spares them the general conversion.
std::optional<std::string> asShortDecimal(double number) {
    double scale = 1;
    for (std::size_t decimals = 1; decimals <= kMostShortDecimals; ++decimals) {
        scale *= 10;
        const double scaled = std::nearbyint(std::abs(number) * scale);
        if (scaled >= kFirstInexactWhole) return std::nullopt;
        // Both are exact, so the quotient is the double nearest to the decimal.
        if (scaled / scale != std::abs(number)) continue;
        std::string digits = std::to_string(static_cast<std::int64_t>(scaled));
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, '.');
        if (number < 0) digits.insert(0, 1, '-');
        return digits;
    }
    return std::nullopt;
}

/// Writes out "d.ddde±x" in full.
std::string withoutExponent(std::string_view scientific) {
    const std::size_t exponentAt = scientific.find('e');
    const int integerLength = std::stoi(std::string(scientific.substr(exponentAt + 1))) + 1;
    std::string digits(scientific.substr(0, exponentAt));
    digits.erase(1, 1);
    digits.erase(digits.find_last_not_of('0') + 1);

    if (integerLength <= 0) return "0." + std::string(-integerLength, '0') + digits;
    if (integerLength < std::ssize(digits)) return digits.insert(integerLength, 1, '.');
    digits.resize(integerLength, '0');
    return digits;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

WrittenNumber writtenNumber(double number) {
    const double size = std::abs(number);
    if (size < kFirstInexactWhole && number == std::trunc(number)) {
        return {std::to_string(static_cast<std::int64_t>(number)), true};
    }
    if (std::isnan(number)) return {"nan"};
    if (std::isinf(number)) return {number < 0 ? "-inf" : "inf"};
    if (auto decimal = asShortDecimal(number)) return {*std::move(decimal), true};

    std::array<char, 32> buffer;
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), size, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    return {(number < 0 ? "-" : "") + withoutExponent({buffer.data(), end})};
}

std::string numberText(double number) {
    return writtenNumber(number).text;
}

std::optional<double> toNumber(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    if (text.empty() || text.starts_with('-')) return std::nullopt;

    double number = 0;
    const char* end = text.data() + text.size();
    const auto read =
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end goes with it.
        std::from_chars(text.data(), end, number, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return negative ? -number : number;
}

double g_roundNumber(double number) {
    return std::round(number);
}

}  // namespace lair
