#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace lair {

/// How every number is written into a text: at most 14 significant digits, no ".0" and never an exponent.
std::string numberText(double number);

/// A number's text, and whether reading that text gives back a number equal to it rather than one rounded.
struct WrittenNumber {
    std::string text;
    bool readsBack = false;
};
WrittenNumber writtenNumber(double number);

template <std::integral Whole>
std::string numberText(Whole number) {
    return std::to_string(number);
}

/// Reads a decimal or "0x" number, which blanks may surround. Any other text gives nothing.
std::optional<double> toNumber(std::string_view text);

/// The nearest whole number, halves away from zero.
double g_roundNumber(double number);

}  // namespace lair
