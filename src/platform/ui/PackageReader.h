#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Blueprint.h"
#include "platform/ui/Services.h"
#include "platform/ui/Theme.h"

namespace lair::storage {
class Files;
}

namespace lair::ui {

/// Turns the XML files of the packages into blueprints, each the first time it is asked for.
class PackageReader {
public:
    PackageReader(const storage::Files& files, const Services& services) : files_(files), services_(services) {}

    bool has(std::string_view package, std::string_view component) const;
    std::shared_ptr<const Blueprint> blueprint(std::string_view package, std::string_view component);
    const Theme& theme(std::string_view package);
    void forget(std::string_view package);
    void forgetAll() {
        lastAsked_ = nullptr;
        packages_.clear();
    }

private:
    class File;
    class ComponentReader;

    struct Package {
        Theme theme;
        /// Null for a component that the package does not have.
        std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> blueprints;
    };

    Package& packageNamed(std::string_view name);
    /// Null when the package has no such file, which spares looking for the file once to know and again to read it.
    std::shared_ptr<const Blueprint> blueprintIfAny(std::string_view package, std::string_view component);

    const storage::Files& files_;
    Services services_;
    std::map<std::string, Package, std::less<>> packages_;
    /// The package asked for last, or null.
    std::pair<const std::string, Package>* lastAsked_ = nullptr;
    /// The files being read, the innermost last, to catch a component that contains itself.
    std::vector<std::string> reading_;
};

}  // namespace lair::ui
