/*
 * Sets up the parts of the platform that the benchmarks here draw with.
 */
#pragma once

#include "platform/anim/Library.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/ui/Packages.h"

namespace lair::bench {

/// The platform with the real art and an empty stage.
struct Rig {
    Rig() { files.addSearchPath("res"); }

    // Members are constructed in the order of declaration, and those below are built from ones
    // above them, so the order must stay.
    storage::Files files{storage::buildDirectory() / "bench-files", storage::buildDirectory()};
    ErrorTrap errors;
    render::ResourceLibrary resources{files};
    anim::Library animations{files, resources};
    ui::Packages packages{files, resources, animations, errors};
    scene::Stage stage{errors};
};

inline constexpr double kFrame = 1.0 / 60;

}  // namespace lair::bench
