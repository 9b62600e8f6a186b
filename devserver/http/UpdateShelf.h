#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Int.h"

namespace lair::devserver {

/// The update packages on offer, kept in one directory: "<version>.zip" for each step, "full.zip" for all of them
/// together, and the lists that a client reads to find them.
class UpdateShelf {
public:
    explicit UpdateShelf(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// The app version that the packages are for.
    std::string appVersion = "1.2.0.0";
    /// 0 test, 1 store review, 2 online.
    Int gameType = 2;

    /// Packs the folder, laid out as the client's writable directory is, as the next resource version. `deleted` names
    /// the files of earlier versions that this one drops. Throws when the folder is empty or the version is not new.
    void publish(Int version, const std::filesystem::path& folder, const std::vector<std::string>& deleted = {});

    /// The version list, the delete lists or a package, by its name under an update root.
    std::optional<std::string> file(const std::string& name) const;

private:
    std::vector<Int> versions() const;
    std::string versionList() const;
    std::string deleteLists() const;
    void put(const std::filesystem::path& name, const std::string& bytes) const;

    std::filesystem::path directory_;
};

}  // namespace lair::devserver
