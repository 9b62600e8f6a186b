/*
 * Caches parsed effects by file and makes armatures that share them.
 */
#include "platform/anim/Library.h"

#include "platform/anim/Effect.h"
#include "platform/core/Errors.h"
#include "platform/storage/Files.h"

namespace lair::anim {
namespace {

std::string fileOf(const std::string& effect) {
    // Normalized so that different spellings share one entry: "a/../b/x.png" and "b/x" both give
    // effects/b/x.xml.
    return storage::Path("effects/" + effect).lexically_normal().replace_extension(".xml").string();
}

}  // namespace

Library::Library(const storage::Files& files, render::Resources& resources) : files_(files), resources_(resources) {}

void Library::load(const std::string& effect) {
    const std::string file = fileOf(effect);
    if (effects_.contains(file)) return;
    const auto xml = files_.read(file);
    if (!xml) throw Slip("No effect file " + file);
    // Stored only once parsing has succeeded, so a broken file leaves no entry and is read again
    // at the next call.
    effects_.emplace(file, std::make_shared<const Effect>(parseEffect(file, *xml, resources_)));
}

void Library::unload(const std::string& effect) {
    effects_.erase(fileOf(effect));
}

std::shared_ptr<Armature> Library::create(const std::string& effect) {
    load(effect);
    return std::make_shared<Armature>(effects_.at(fileOf(effect)));
}

}  // namespace lair::anim
