// Effect files, which an update may replace: read by the library, and every movement played and drawn.

#include "fuzz/OddValues.h"
#include "fuzz/Target.h"
#include "platform/anim/Effect.h"
#include "platform/anim/Library.h"
#include "platform/core/Errors.h"
#include "platform/render/Offscreen.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::fuzz {
namespace {

/// Movements beyond these are played like the earlier ones.
constexpr int kMostMovements = 8;

/// The game's own pictures, and a downloads folder for the fuzzed file.
struct Player {
    Player() {
        files.setSearchPaths({files.writableDirectory(), "res"});
        errors.setHandler([](const std::string& text) { fmt::print(stderr, "Trapped: {}\n", text); });
    }

    storage::TemporaryDirectory folder;
    storage::Files files{folder.path(), storage::buildDirectory()};
    ErrorTrap errors;
    render::ResourceLibrary resources{files};
    anim::Library library{files, resources};
    scene::Stage stage{errors};
    // Few pixels, so that the time goes to the effect rather than to filling them.
    render::Offscreen screen{resources, 0.05F};
};

Player& player() {
    static Player player;
    return player;
}

/// Frame events named so steer the playback from inside a listener, as the game's own listeners do.
void steer(anim::Armature& armature, const std::string& event) {
    if (event == "stop") armature.stop();
    if (event == "again") armature.play();
    if (event == "leave") armature.removeFromParent();
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> effects;
    const storage::Path folder = storage::buildDirectory() / "res/effects";
    for (const storage::Path& file : storage::walk(folder)) effects.push_back(storage::readFile(folder / file).value());
    return effects;
}

void feed(std::string_view bytes) {
    Player& p = player();
    p.files.write("effects/fuzzed/effect.xml", bytes);
    p.library.unload("fuzzed/effect");
    std::shared_ptr<anim::Armature> armature;
    try {
        armature = p.library.create("fuzzed/effect");
    } catch (const Slip&) {
        return;  // The one way to refuse a file.
    }
    scene::Node& scene = p.stage.scene();
    scene.removeAllChildren();
    const auto show = [&] {
        if (!armature->parent()) scene.addChild(armature).setPosition({355, 720});
    };
    // Unplayed, it shows its first pose.
    show();
    p.screen.draw(p.stage);
    armature->onFrameEvent([&armature = *armature](const std::string& event) { steer(armature, event); });
    for (int movement = 0; movement < kMostMovements; ++movement) {
        show();
        try {
            armature->play(movement);
        } catch (const Slip&) {
            break;  // It has no more.
        }
        armature->setSpeed(static_cast<float>(movement % 3) + 0.5F);
        for (const double seconds : {0.0, 0.05, 0.1, 0.3, 1.0, 10.0}) {
            p.stage.update(seconds);
            p.screen.draw(p.stage);
        }
    }
    show();
    armature->playOnceAndRemove();
    p.stage.update(100);
    p.stage.update(0.1);
}

/// Numbers out of all proportion, and keys that leave no time between them.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr const char* kOddValues[]{"",    "0",      "-1",      "1e-30",     "3e38",          "-3e38",
                                       "256", "0 3e38", "0:0 0:1", "1e-30:0 1", "0 0.5:-3e38 1", "fx/glow fx/ring"};
    return giveAnOddValue(data, size, maxSize, seed, kOddValues);
}

}  // namespace lair::fuzz
