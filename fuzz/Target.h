#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Each file in targets/ defines `seeds` and `feed`. A crash, a sanitizer's report, a hang, an exception that gets out
/// and a broken `require` all count as findings.
namespace lair::fuzz {

/// Sound inputs to start from.
std::vector<std::string> seeds();
/// Hands the bytes to the code under test.
void feed(std::string_view bytes);

void require(bool holds, std::string_view promise);

}  // namespace lair::fuzz
