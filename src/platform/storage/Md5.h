#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lair::storage {

/// The digest as 32 lowercase hexadecimal digits.
std::string md5(std::string_view bytes);
/// The digest as 64 lowercase hexadecimal digits, for when a collision must be beyond chance.
std::string sha256(std::string_view bytes);
/// Nothing when the file cannot be read.
std::optional<std::string> md5OfFile(const std::filesystem::path& file);

}  // namespace lair::storage
