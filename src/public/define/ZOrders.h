#pragma once

namespace lair {

/// The top layer of a window, for effects.
inline constexpr int G_maxLocalZOrder = 1000;
/// How far the toasts lie above that.
inline constexpr int g_ts_vornOrder = 1000;
/// The layer of the dialogs and the guide overlay, whose backdrops lie a few steps below.
inline constexpr int G_tishiLocalZOrder = 1100;

}  // namespace lair
