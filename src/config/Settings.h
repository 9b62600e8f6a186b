#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

namespace lair {

/// A key that is no setting, a value that does not suit its key, or a settings file that cannot be read.
class BadSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A players' chat group.
struct CommunityGroup {
    std::string number;
    std::string joinKey;

    bool operator==(const CommunityGroup&) const = default;
};

/// Everything that differs from one deployment to the next. The defaults lead to the development server.
struct Settings {
    /// "desktop", "android" or "ios": whose roads the client takes.
    std::string platform = "desktop";
    /// The Android channel, as a key of `PackageName`.
    std::string channel = "Taptap";
    /// The package id of each Android channel.
    struct {
        std::string oppo = "game.lair.oppo";
        std::string Taptap = "game.lair.taptap";
        std::string sorvel = "game.lair.sorvel";
        std::string Test = "game.lair.test";
    } PackageName;

    /// Without a port. It serves the game-server list and the agreement pages.
    std::string loginHost = "127.0.0.1";
    /// The game server of desktop builds and of the test channel.
    std::string desktopTestAddress = "127.0.0.1:8096";
    /// The update server while a file "testsvr.txt" is on the search paths.
    std::string GtestServer = "localhost:8097";
    std::string listFileExtension = ".txt";

    std::string guestAccessToken = "guest";
    std::optional<std::string> developerAccountId;
    std::optional<std::string> developerDeviceToken;

    // Store pages: this game's on iOS and on Android, and two sister products'.
    std::string g_Harn_URL = "http://127.0.0.1:8093/";
    std::string appURLTapTap = "http://127.0.0.1:8093/";
    std::string g_kruv2_URL = "http://127.0.0.1:8093/";
    std::string g_kruv_URL = "http://127.0.0.1:8093/";

    std::string shareTitle = "Lair";
    std::string sharePictureURL = "http://127.0.0.1:8097/icon2.jpg";

    /// The group that the maintenance notice names.
    std::string communityGroupNumber = "100000001";
    /// The groups known before the server's lists have been asked for.
    std::vector<CommunityGroup> G_QQunNum{{"100000001", std::string(64, '0')}};
    /// The groups to fall back on when the server lists none.
    std::vector<CommunityGroup> G_QQun;

    /// Sets one key from its text. Throws `BadSetting`.
    void set(std::string_view key, std::string_view value);
    /// Sets every key of a JSON object. Throws `BadSetting`.
    void load(const std::filesystem::path& file);
    static std::vector<std::string_view> keys();

    /// `platform` as one of the `kTarget` ids.
    Int targetPlatform() const;
    /// The package id of `channel`.
    const std::string& channelPackage() const;
};

}  // namespace lair
