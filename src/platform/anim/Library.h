#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/anim/Armature.h"

namespace lair::storage {
class Files;
}

namespace lair::anim {

/// Loads effects on demand and makes their players. An effect is named by folder and name: "animation/texiao28" is
/// the file effects/animation/texiao28.xml, and a skill's clip is "Res_skill_effect/<name>". An extension on the
/// name is ignored. docs/art.md describes the files.
class Library {
public:
    Library(const storage::Files& files, render::Resources& resources);

    /// Throws `Slip` for a missing or broken file, with its name and line.
    void load(const std::string& effect);
    /// Forgets the parsed file. Armatures made from it go on working.
    void unload(const std::string& effect);
    void unloadAll() { effects_.clear(); }
    /// A new armature, not yet playing. Loads the effect if need be.
    std::shared_ptr<Armature> create(const std::string& effect);

private:
    const storage::Files& files_;
    render::Resources& resources_;
    std::map<std::string, std::shared_ptr<const Effect>> effects_;
};

}  // namespace lair::anim
