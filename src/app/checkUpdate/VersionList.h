#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

// The two lists that the update server keeps beside its packages.

namespace lair {

/// The step from one resource version to the next.
struct PackageRecord {
    std::string version;
    std::string zip;
    double numberKey = 0;
};

/// What "versionlist.json" offers.
struct VersionList {
    double appNumber = 0;
    Int gameType = 0;
    /// Oldest first.
    std::vector<PackageRecord> packages;
    std::optional<std::string> fullPackage;

    /// Nothing unless the text is a JSON object with a readable "AppVer".
    static std::optional<VersionList> read(std::string_view json);
};

/// App versions compare by their digits joined: "1.2.0.0" is 1200, and "1.2.0" only 120.
std::optional<double> appNumberOf(std::string version);

/// The files that each package drops, by the package's name.
using DeleteLists = std::map<std::string, std::vector<std::string>>;
DeleteLists g_decodeXML(std::string_view xml);

}  // namespace lair
