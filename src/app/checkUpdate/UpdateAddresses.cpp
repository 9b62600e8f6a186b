/*
 * Picks one server address and writes it to the shared GameDataMgr, from which the download folder
 * and the version mark are then derived. A server must have been chosen before rootURL is called,
 * because reading an unset root throws.
 */
#include "app/checkUpdate/UpdateAddresses.h"

#include "app/checkUpdate/fwqNode.h"
#include "app/common/Process.h"
#include "app/common/ServerTexts.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "platform/storage/Files.h"

namespace lair {
namespace {

bool isTestBuild(const Process& app) {
    const Cfg& cfg = *app.g_Cfg;
    return cfg.isDesktop() || (cfg.isAndroid() && cfg.G_PackageName == app.settings.PackageName.Test);
}

void useServer(const Process& app, const std::string& address) {
    GameDataMgr& data = *app.g_GameDataMgr;
    data.SvrIp = address;
    data.rootSvrIp2 = "http://" + address;
    data.rootSvrIp = *data.rootSvrIp2 + "/";
}

}  // namespace

std::string publicSvrIp(const Process& app) {
    const fwqInfo* remembered = app.fwqNode->remembered();
    return remembered ? remembered->ip : loginHostAddress(app.settings);
}

void chooseUpdateServer(const Process& app) {
    // The marker file outranks the build type, and both outrank an address already in SvrIp. That
    // address, perhaps set by the server picker, is kept here, whereas setSvrIp replaces it.
    if (app.files.exists("testsvr.txt")) return useServer(app, app.settings.GtestServer);
    if (isTestBuild(app)) return useServer(app, app.settings.desktopTestAddress);
    useServer(app, app.g_GameDataMgr->SvrIp.value_or(publicSvrIp(app)));
}

void setSvrIp(const Process& app) {
    useServer(app, publicSvrIp(app));
}

std::string rootURL(const Process& app) {
    const std::string& root = app.g_GameDataMgr->rootSvrIp.value();
    if (app.g_Cfg->isIos()) return root + "UpdatePackage/";
    return root + (isTestBuild(app) ? "AndroidUpdatePackageTest/" : "AndroidUpdatePackageTapTap/");
}

std::optional<std::string> getSvrIpTest(const Process& app) {
    // The public address is compared first, so it wins if both are equal. An address that is
    // neither gets no mark.
    if (app.g_GameDataMgr->SvrIp == publicSvrIp(app)) return "pub_";
    if (app.g_GameDataMgr->SvrIp == app.settings.GtestServer) return "local_";
    return std::nullopt;
}

const std::string& getAppURL(const Process& app) {
    return app.g_Cfg->isAndroid() ? app.settings.appURLTapTap : app.settings.g_Harn_URL;
}

}  // namespace lair
