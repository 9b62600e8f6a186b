#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/common/Process.h"
#include "platform/ui/Widget.h"

namespace lair {

/// The parent of windows, dialogs and toasts. One is made on the running scene when there is none.
ui::Widget& interfaceRoot(const Process& app);

/// The first direct child that carries the id as custom data. A virtual list has only its rows on screen.
ui::Widget* getChildById(const ui::Widget& root, const ui::CustomData& id);

/// A node's position on the design screen, y downward, plus an offset. Nothing for a node without a parent.
std::optional<Vec2> getWorildPos(const scene::Node& node, Vec2 offset = {});

/// The angle of the line from one engine position to another, in degrees anticlockwise from the x axis; 0 when they
/// coincide. A picture that points right faces along the line when its rotation is minus this.
float g_getRotationSinx(Vec2 from, Vec2 to);

std::string g_GetScreenFileName(const Process& app);
/// Saves the next frame drawn to `g_GetScreenFileName`, then removes `overlay`, a node added only for the picture.
void g_Screen(const Process& app, scene::NodeRef overlay,
              std::function<void(bool saved, const std::string& path)> done = {});

}  // namespace lair
