#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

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
    void forgetAll() { packages_.clear(); }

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
    /// The files being read, to catch a component that contains itself.
    std::set<std::string> reading_;
};

}  // namespace lair::ui
