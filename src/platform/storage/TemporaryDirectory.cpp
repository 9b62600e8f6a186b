/*
 * Makes a uniquely named directory with mkdtemp, which fills in the six X's in place, and hands it
 * to removeAll on destruction.
 */
#include "platform/storage/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>

#include "platform/storage/Files.h"

namespace lair::storage {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "lair-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    removeAll(path_);
}

}  // namespace lair::storage
