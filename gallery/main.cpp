// Plays the gallery's scenes and saves a picture of each.

#include <cstdio>

#include "gallery/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"

namespace {

/// Long enough for a dialog to finish appearing, and for a toast to be readable.
constexpr double kSettleSeconds = 0.5;

/// Toasts that lie across most scenes because those are shot a moment after logging in: the veteran's reminder of
/// unread mail, and the word that the login is under way, which a player has long stopped seeing by then.
bool staleToast(const std::string& text) {
    return text == "有未读邮件" || text == "登录游戏中,请稍后";
}

void hideStaleToasts(const lair::scene::Node& below) {
    for (const lair::scene::NodeRef& node : below.children()) {
        auto* toast = node->name() == "tipsItem" ? dynamic_cast<lair::ui::Widget*>(node.get()) : nullptr;
        if (toast && staleToast(toast->text())) toast->setVisible(false);
        hideStaleToasts(*node);
    }
}

/// A fingertip's width on the design screen: nothing that a player presses may be narrower or lower.
constexpr float kTouchTarget = 64;
/// Room for the rounding of a scaled widget's bounds.
constexpr float kRounding = 0.5;

void checkTouchTargets(lair::gallery::Scene& scene, std::vector<std::string>& problems) {
    for (const lair::ui::Widget* control : scene.player.pressable()) {
        const lair::Rect bounds = control->worldBounds();
        if (std::min(bounds.width, bounds.height) >= kTouchTarget - kRounding) continue;
        problems.push_back(fmt::format("\"{}\" is {:.0f} by {:.0f}, too small to press", control->path(), bounds.width,
                                       bounds.height));
    }
}

/// What went wrong. A scene that fails is still pictured, since the picture usually shows why.
std::vector<std::string> shoot(lair::gallery::Scene& scene, const std::filesystem::path& png) {
    std::vector<std::string> problems;
    try {
        scene.play();
        scene.player.wait(kSettleSeconds);
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    hideStaleToasts(scene.rig.stage().scene());
    checkTouchTargets(scene, problems);
    if (!scene.rig.screenshot(png)) problems.push_back("cannot write " + png.string());
    std::ranges::move(scene.rig.takeErrors(), std::back_inserter(problems));
    return problems;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "Usage: lair-gallery DIR [part of a scene's name]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string_view filter = argc == 3 ? argv[2] : "";
    lair::storage::createDirectories(folder);

    int played = 0;
    int failed = 0;
    for (const auto& [name, make] : lair::gallery::scenes()) {
        if (name.find(filter) == std::string::npos) continue;
        const std::filesystem::path png = folder / (name + ".png");
        const auto problems = shoot(*make(), png);
        fmt::print("{}{}\n", png.string(), problems.empty() ? "" : " FAILED");
        for (const std::string& problem : problems) fmt::print("{}\n", problem);
        ++played;
        failed += !problems.empty();
    }
    if (played == 0) fmt::print(stderr, "No scene's name contains \"{}\".\n", filter);
    return played > 0 && failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "lair-gallery: %s\n", error.what());
    return 1;
}
