#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "support/Backend.h"
#include "support/Rig.h"

namespace lair::gallery {

/// One picture of the gallery: a few lines that bring a fresh client to a screen. It has what a journey has.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void play() = 0;

    App& app() { return rig.app(); }

    test::Rig rig;
    test::ScriptedPlayer& player = rig.player();
    test::Backend backend{rig};
    test::LocalServer& server = backend.server;
    devserver::Site& site = backend.site;
};

using SceneMaker = std::function<std::unique_ptr<Scene>()>;

/// Every scene of the program, by name.
const std::map<std::string, SceneMaker>& scenes();
bool addScene(const std::string& name, SceneMaker make);

}  // namespace lair::gallery

/// Adds the scene that becomes "<feature>-<name>.png". The body follows, as with a test:
///
///     SCENE(frame, help) { rig.loadLayer().g_b_helpPanle->openWnd(1); }
#define SCENE(feature, name)                                                                                        \
    struct feature##_##name##_Scene final : ::lair::gallery::Scene {                                                \
        void play() override;                                                                                       \
    };                                                                                                              \
    [[maybe_unused]] const bool feature##_##name##_added =                                                          \
        ::lair::gallery::addScene(#feature "-" #name, [] { return std::make_unique<feature##_##name##_Scene>(); }); \
    void feature##_##name##_Scene::play()
