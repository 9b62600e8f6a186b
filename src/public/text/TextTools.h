#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

// Small operations on texts and numbers that no screen needs at present. A width counts 1 for an ASCII character and
// 2 for any other.
namespace lair {

/// Whether the text holds nothing but digits.
bool isNumberOrCharacter(std::string_view text);
/// Whether it holds anything but ASCII.
bool isChinese(std::string_view text);
bool Textisblank(std::string_view text);
bool g_isValidStr(std::string_view text);
/// The runs between any of the characters, without empty ones.
std::vector<std::string> g_split(std::string_view text, std::string_view characters);

Int characterWidth(std::string_view character);

struct MeasuredText {
    Int width = 0;
    /// The text up to the character that reached the limit; empty when none did.
    std::string head;
};
MeasuredText stringNum(std::string_view text, std::optional<Int> limit = {});
/// The characters that end between two widths, counted from 1. Nothing when `from` lies behind `to`.
std::optional<std::string> stringSub(std::string_view text, Int from, Int to);
/// Adds `insert` after each stretch of `width` Chinese characters, unless a line break follows there.
std::string g_string_insert(std::string_view text, std::string_view insert, Int width);
/// Fills each "%s" and "%d" in turn, then breaks the lines at `width`.
std::string g_initMsgContent(std::string_view text, Int width, const std::vector<std::string>& texts,
                             const std::vector<double>& numbers);

/// The logarithm to base 10, rounded up; 0 for a number that has none.
Int PrintDigits(double number);

struct RoundedNumber {
    double value = 0;
    bool wasWhole = false;
};
/// Rounds to so many decimals, when given. With 0, the result counts as whole.
RoundedNumber g_isInt(double number, std::optional<Int> digits = {});
double g_addPercent(double base, double percent = 0);

}  // namespace lair
