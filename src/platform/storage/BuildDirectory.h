#pragma once

#include <filesystem>

namespace lair::storage {

/// The folder that this program was built in. It serves as the packaged directory: res/, music/ and src/dbfile/ are
/// all there.
std::filesystem::path buildDirectory();

}  // namespace lair::storage
