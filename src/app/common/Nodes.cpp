/*
 * Creates the interface root on demand and offers helpers for finding nodes, for positions and
 * angles, and for saving a picture of the screen. The root is kept in `g_GameDataMgr`, so callers
 * share one until that reference is emptied.
 */
#include "app/common/Nodes.h"

#include <numbers>

#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"

namespace lair {

ui::Widget& interfaceRoot(const Process& app) {
    // A reference to the shared field, so the assignment below stores the new root for later
    // callers.
    ui::WidgetRef& root = app.g_GameDataMgr->rootObj;
    if (!root) {
        root = std::make_shared<ui::Widget>();
        app.stage.scene().addChild(root).setSize(app.stage.visibleSize());
    }
    return *root;
}

ui::Widget* getChildById(const ui::Widget& root, const ui::CustomData& id) {
    return root.findByData(id);
}

std::optional<Vec2> getWorildPos(const scene::Node& node, Vec2 offset) {
    if (!node.parent()) return std::nullopt;
    // A position is relative to the parent, so the parent converts it.
    return node.parent()->localToWorld(node.position()) + offset;
}

float g_getRotationSinx(Vec2 from, Vec2 to) {
    // Straight up from the start gives 90, straight down -90.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
}

std::string g_GetScreenFileName(const Process& app) {
    return app.files.writableDirectory() / "printScreen.png";
}

void g_Screen(const Process& app, scene::NodeRef overlay, std::function<void(bool, const std::string&)> done) {
    const std::string path = g_GetScreenFileName(app);
    app.stage.capture(path, app.stage.scene().lifetime(),
                      [&log = app.log, overlay = std::move(overlay), done, path](bool saved) {
                          // Removed even when saving failed, and before `done` runs.
                          if (overlay) overlay->removeFromParent();
                          log.print(saved ? "截屏成功" + path : "截屏失败");
                          if (done) done(saved, path);
                      });
}

}  // namespace lair
