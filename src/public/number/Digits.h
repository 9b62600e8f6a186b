#pragma once

#include <compare>
#include <string>
#include <string_view>

/// Exact arithmetic on magnitudes written as decimal digits. They have no leading zeros, so zero is the empty text.
namespace lair::digits {

std::string_view withoutLeadingZeros(std::string_view digits);
std::strong_ordering compare(std::string_view a, std::string_view b);
std::string add(std::string_view a, std::string_view b);
std::string subtract(std::string_view larger, std::string_view smaller);
std::string multiply(std::string_view a, std::string_view b);

}  // namespace lair::digits
