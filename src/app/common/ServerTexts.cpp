/*
 * Fetches small text tables over HTTP and keeps what was read from them. Each request first resets
 * its value, then goes through fetch, which calls take only with a table that could be parsed. A
 * failed answer therefore leaves the reset value: an empty table, or the group list from the
 * settings.
 */
#include "app/common/ServerTexts.h"

#include "app/common/Process.h"
#include "app/common/network.h"
#include "app/common/velk_GCCFunc_android.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "platform/core/Random.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// Reads entries from position 1 up to the first gap, so with entries 1, 2 and 4 the last is not
// reached. An entry without a first text is skipped; a missing second text becomes empty.
std::vector<CommunityGroup> groupsIn(const DataTable& list) {
    std::vector<CommunityGroup> groups;
    for (int position = 1; const DataTable* entry = list.table(position); ++position) {
        if (const auto number = entry->text(1)) groups.push_back({*number, entry->text(2).value_or("")});
    }
    return groups;
}

}  // namespace

std::string loginHostAddress(const Settings& settings) {
    return concat(settings.loginHost, ":", kLoginHostPort);
}

ServerTexts::ServerTexts(const Process& app) : app(app), G_QQunNum(app.settings.G_QQunNum) {}

void ServerTexts::g_sendSvTbMsg() {
    G_tableMsgList = {};
    fetch("tableMsgList", [this](DataTable table) { G_tableMsgList = std::move(table); });
}

void ServerTexts::g_sendSvVersion() {
    G_VersionList = {};
    fetch("serverVersionList", [this](DataTable table) { G_VersionList = std::move(table); });
}

void ServerTexts::g_sendSvQQqun() {
    fetchGroups("serverQQqun", G_QQunNum);
    g_sendSvQQqunAndroid();
}

void ServerTexts::g_sendSvQQqunAndroid() {
    fetchGroups("serverAndroidQQqun", G_AndroidQQunNum);
}

// The callback writes through the reference when the answer comes, so groups must be a member of
// this object and not a local. A readable table without a usable group also falls back to the
// settings.
void ServerTexts::fetchGroups(const std::string& stem, std::vector<CommunityGroup>& groups) {
    groups = app.settings.G_QQun;
    fetch(stem, [this, &groups](const DataTable& table) {
        groups = groupsIn(table);
        if (groups.empty()) groups = app.settings.G_QQun;
    });
}

void ServerTexts::fetch(const std::string& stem, std::function<void(DataTable)> take) {
    // The first switch file is asked for before the server list has named a server.
    const std::string address = app.g_GameDataMgr->SvrIp.value_or(loginHostAddress(app.settings));
    HttpGet(app, lifetime_, concat("http://", address, "/", stem, app.settings.listFileExtension),
            [take = std::move(take)](const std::optional<std::string>& body) {
                if (auto table = readTableText(body.value_or(""))) take(std::move(*table));
            });
}

const std::vector<CommunityGroup>& ServerTexts::g_getQQqun() const {
    return app.g_Cfg->isAndroid() ? G_AndroidQQunNum : G_QQunNum;
}

void ServerTexts::g_AddQQqun() const {
    const auto& groups = g_getQQqun();
    if (groups.empty()) return;
    // Both bounds are inclusive: three groups give an index from 0 to 2. An empty list would make
    // the range 0 to -1, hence the return above.
    const CommunityGroup& group = groups[app.cosmeticRandom.between(0, std::ssize(groups) - 1)];
    if (app.g_Cfg->isAndroid()) {
        app.androidBridge->API_ADDQQ_android(group.joinKey);
    } else {
        app.host.API_getAddQQQun(group.number, group.joinKey);
    }
}

}  // namespace lair
