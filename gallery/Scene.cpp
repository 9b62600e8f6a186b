#include "gallery/Scene.h"

namespace lair::gallery {
namespace {

/// Filled before `main` runs, and only read from then on.
std::map<std::string, SceneMaker>& registry() {
    static std::map<std::string, SceneMaker> makers;
    return makers;
}

}  // namespace

const std::map<std::string, SceneMaker>& scenes() {
    return registry();
}

bool addScene(const std::string& name, SceneMaker make) {
    if (!registry().emplace(name, std::move(make)).second) throw std::logic_error("two scenes are named " + name);
    return true;
}

}  // namespace lair::gallery
