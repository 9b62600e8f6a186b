#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "platform/core/Lifetime.h"
#include "public/text/TableText.h"

namespace lair {

struct Process;

/// The port of the login host's HTTP side, which is also the update server of last resort.
inline constexpr int kLoginHostPort = 8097;
/// "host:port" of that.
std::string loginHostAddress(const Settings& settings);

/// The small text files that the game server's HTTP side hands out: the switches, the players' chat groups and the
/// version list. Asking for one resets it at once, and it stays so unless a readable answer comes.
class ServerTexts {
public:
    explicit ServerTexts(const Process& app);

    void g_sendSvTbMsg();
    /// Fetches both group lists.
    void g_sendSvQQqun();
    void g_sendSvVersion();

    /// The switch table.
    DataTable G_tableMsgList;
    DataTable G_VersionList;
    /// The store-review switch, as the update screen or the login screen last took it from the switch table.
    std::optional<double> GshenheTyep;
    bool underStoreReview() const { return GshenheTyep == 2; }

    /// The chat groups of this platform.
    const std::vector<CommunityGroup>& g_getQQqun() const;
    /// Has the host open one of them, picked at random.
    void g_AddQQqun() const;

private:
    void g_sendSvQQqunAndroid();
    void fetchGroups(const std::string& stem, std::vector<CommunityGroup>& groups);
    void fetch(const std::string& stem, std::function<void(DataTable)> take);

    const Process& app;
    std::vector<CommunityGroup> G_QQunNum;
    std::vector<CommunityGroup> G_AndroidQQunNum;
    Lifetime lifetime_;
};

}  // namespace lair
