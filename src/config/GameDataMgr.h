#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Int.h"

namespace lair {

namespace ui {
class Widget;
}

/// Where the client connects and who it is there. A login's fields stay until the next login overwrites them.
struct GameDataMgr {
    /// The game server, as "host:port".
    std::optional<std::string> SvrIp;
    /// "http://host:port/" of the update server. Picking another game server does not change it.
    std::optional<std::string> rootSvrIp;
    std::optional<std::string> rootSvrIp2;
    /// The interface root, under which windows, dialogs and toasts hang.
    std::shared_ptr<ui::Widget> rootObj;

    // From the login answer.
    std::optional<Int> type;
    std::optional<Int> userid;
    std::string nickname;
    bool gm = false;
    bool bindwechat = false;
    std::optional<Int> create_time;
    bool loginSucc = false;
    std::optional<Int> sex;
    std::string headimgurl;
    bool newplayer = false;

    /// The script version of the last time answer, which the heartbeat sends back.
    std::optional<Int> curGVersion;
    /// The text of the last error answer that had the log uploaded.
    std::optional<std::string> gCurszerror;
    /// Set by a kick, until the next login: no request may open the connection again.
    bool KickoffType = false;
    /// The device clock at the last login press that was accepted.
    std::optional<Int> lastLoginPress;
};

}  // namespace lair
