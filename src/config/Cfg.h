#pragma once

#include <optional>
#include <string>

#include "platform/core/Int.h"
#include "platform/host/Target.h"

namespace lair {

/// What kind of build is running, and where.
struct Cfg {
    // The game types.
    static constexpr Int test = 0;
    static constexpr Int shenhe = 1;  ///< Under review by a store.
    static constexpr Int online = 2;

    bool ShowFps = false;
    Int curGameType = online;
    Int Platform = kTargetWindows;
    /// Turns `cclog` on for phones.
    bool Debug = false;
    /// The version of the package being fetched; "0.0.0" for the full one.
    std::optional<std::string> CurDownloadVer;
    /// The package id of the Android channel, once the host has named it.
    std::string G_PackageName = "D";

    bool isDesktop() const { return Platform == kTargetWindows; }
    bool isAndroid() const { return Platform == kTargetAndroid; }
    bool isIos() const { return !isDesktop() && !isAndroid(); }
};

}  // namespace lair
