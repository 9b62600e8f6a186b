/*
 * A thin front over the reader: it passes package names on and turns a blueprint into a placed
 * widget tree. Parsed blueprints stay with the reader, so creating a component a second time skips
 * the file.
 */
#include "platform/ui/Packages.h"

#include "platform/anim/Library.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/PackageReader.h"

namespace lair::ui {

Packages::Packages(storage::Files& files, render::Resources& resources, anim::Library& animations, ErrorTrap& errors)
    : services_{resources, animations, errors}, reader_(std::make_unique<PackageReader>(files, services_)) {}

Packages::~Packages() = default;

void Packages::load(std::string_view package) {
    // Called for its effect alone: the first ask parses the styles, after those of the kit.
    reader_->theme(package);
}

void Packages::unload(std::string_view package) {
    reader_->forget(package);
}

void Packages::unloadAll() {
    reader_->forgetAll();
    services_.animations.unloadAll();
    services_.resources.refresh();
}

bool Packages::has(std::string_view package, std::string_view component) const {
    return reader_->has(package, component);
}

WidgetRef Packages::create(std::string_view package, std::string_view component) {
    WidgetRef view = Assembler::assemble(*reader_->blueprint(package, component));
    Arranger::placeAgain(*view);
    return view;
}

}  // namespace lair::ui
