#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Services.h"
#include "platform/ui/Widget.h"

namespace lair::storage {
class Files;
}

namespace lair::ui {

class PackageReader;

/// Loads interface packages (`res/ui/<package>/<component>.xml`) on demand and builds their components.
/// docs/packages.md describes the format.
class Packages {
public:
    Packages(storage::Files& files, render::Resources& resources, anim::Library& animations, ErrorTrap& errors);
    ~Packages();

    /// Reads the package's styles. Its components are parsed when first created, so this is never required.
    void load(std::string_view package);
    /// Forgets the parsed package. Views made from it go on working.
    void unload(std::string_view package);
    /// Forgets every package, picture and effect, for when their files have changed.
    void unloadAll();
    bool has(std::string_view package, std::string_view component) const;
    /// The widget bears the component's name. Throws `Slip` for an unknown component or a broken file, with the
    /// file's name and line.
    WidgetRef create(std::string_view package, std::string_view component);

    /// For making a `Label` or an `Image` in code.
    const Services& services() const { return services_; }

private:
    Services services_;
    std::unique_ptr<PackageReader> reader_;
};

}  // namespace lair::ui
