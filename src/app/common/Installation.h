#pragma once

#include <optional>
#include <string>

#include "platform/core/Int.h"

namespace lair {

struct Process;

/// This copy of the game on this device: its versions, the device's id, and the updates downloaded over it.
class Installation {
public:
    /// The key-value store's key for the version of the downloaded resources.
    static constexpr const char* kResVersionKey = "res-version";

    explicit Installation(Process& app) : app(app) {}

    const std::string& get_szAppVersion();
    /// The resource version; "0" without any update.
    std::string get_szCurVersion() const;
    /// Both, joined by a point.
    std::string get_FullVersion();
    std::string g_GetDeviceID() const;

    /// Lets downloaded files shadow packaged ones, on phones.
    void setSearchPaths();
    /// Discards the updates that were downloaded for another version of the app.
    void checkAppVersion();
    /// Discards every downloaded update.
    void removeCacheFiles();

private:
    std::string askAppVersion() const;
    std::optional<Int> callJavaGetAppVer() const;

    Process& app;
    std::optional<std::string> appVersion_;
};

}  // namespace lair
