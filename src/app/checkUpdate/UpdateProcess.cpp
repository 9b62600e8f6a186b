/*
 * Drives an update as a chain of callbacks around one AssetsManager. The version list is fetched
 * first, then filtered down to the packages still needed, and each installed package starts the
 * next. A damaged package diverts the chain once to the full package. The front of list_ is the
 * package under way, and the callbacks depend on it staying there until success. Progress, errors
 * and the end all leave through report_.
 */
#include "app/checkUpdate/UpdateProcess.h"

#include "app/checkUpdate/LocalFiles.h"
#include "app/checkUpdate/UpdateAddresses.h"
#include "app/common/Installation.h"
#include "app/common/Process.h"
#include "app/common/network.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Packages.h"

namespace lair {
namespace {

using enum tbCheckVersionUpdate;

constexpr double kConnectTimeout = 1;

}  // namespace

UpdateProcess::UpdateProcess(const Process& app)
    : app(app),
      assetsManager_(app.http, app.stage, app.files.writableDirectory(),
                     {.onCode = std::bind_front(&UpdateProcess::onCode, this),
                      .onProgress =
                          [this](Int percent) {
                              report_({Progress, percent});
                          },
                      .onInstalling =
                          [this] {
                              // While the full package is under way, the front entry is merely the
                              // one it replaces, so that entry's delete list must not be applied.
                              if (!fetchingFullPackage_) AssetsManagerDelFile(list_.packages.front().zip);
                          },
                      .onSuccess = [this] { onPackageInstalled(); }}) {
    // The root is built from the chosen server, so the choice has to come first. The callbacks
    // above hold this object's address, which is why it must stay where it was built.
    chooseUpdateServer(app);
    rootURL_ = rootURL(app);
    if (app.g_Cfg->isAndroid()) g_sendDetailInfo();
}

void UpdateProcess::g_sendDetailInfo() {
    // A reply without a body is read as empty text and leaves no delete lists; packages then
    // install without removing old files.
    HttpGet(app, lifetime_, rootURL_ + "versionDetailInfo.xml",
            [this](const std::optional<std::string>& body) { DetailInfo = g_decodeXML(body.value_or("")); });
}

void UpdateProcess::AssetsManagerDownload(Listener listener) {
    // Stored before the check starts, since every later step reports through it and calling an
    // empty listener would throw.
    report_ = std::move(listener);
    // Either flag switches to "gm_versionlist.json" under the same root; the packages themselves
    // still come from rootURL_.
    const bool earlyAccess = app.store.getBool("gm") || app.store.getBool("user_predownload");
    assetsManager_.setConnectionTimeout(kConnectTimeout);
    assetsManager_.check(rootURL_ + (earlyAccess ? "gm_" : "") + "versionlist.json");
}

void UpdateProcess::onCode(assets::AssetsManager::Code code, const std::string& text) {
    using Code = assets::AssetsManager::Code;
    switch (code) {
        case Code::CreateFile: return report_({CreateFileError});
        case Code::Network: return report_({NetError});
        case Code::VersionFetched: return onVersionList(text);
        // The damage is reported before the fallback starts, because the fallback may at once
        // report its own failure.
        case Code::BadPackage: report_({CheckFileMd5}); return fetchFullPackage();
    }
}

void UpdateProcess::onVersionList(const std::string& text) {
    const auto list = VersionList::read(text);
    const auto installedApp = appNumberOf(app.installation->get_szAppVersion());
    if (!list || !installedApp) return report_({VersionError});
    // Set before the app versions are compared, so the game type also applies when no package is
    // fetched.
    app.g_Cfg->curGameType = list->gameType;
    app.g_Cfg->Debug = list->gameType != Cfg::online;

    if (list->appNumber > *installedApp) return report_({AppVersionLow});
    // The app is newer than the list, for example 1300 against 1200, so the offered packages are
    // not for it and the update ends without a download.
    if (list->appNumber < *installedApp) {
        AssetsManagerDelFileAll(app);
        return report_({UpdateOver});
    }
    list_ = *list;
    // An unreadable version counts as 0, which keeps every package numbered above 0. With 3
    // installed and 2, 3, 4 and 5 on offer, 4 and 5 remain, still oldest first.
    const double installed = toNumber(app.installation->get_szCurVersion()).value_or(0);
    std::erase_if(list_.packages, [&](const PackageRecord& package) { return package.numberKey <= installed; });
    fetchNextPackage();
}

void UpdateProcess::fetchNextPackage() {
    // Ends the chain, whether nothing was needed or the last package has just been installed.
    if (list_.packages.empty()) return report_({UpdateOver});
    const PackageRecord& package = list_.packages.front();
    app.g_Cfg->CurDownloadVer = package.version;
    report_({.state = Donwload, .version = package.version});
    assetsManager_.download(rootURL_, package.zip);
}

void UpdateProcess::fetchFullPackage() {
    app.g_Cfg->CurDownloadVer = "0.0.0";
    // A second arrival means that the full package was damaged too, so it ends in an error instead
    // of fetching forever. There is at least one package here, since downloads start only from a
    // non-empty list. With 4, 5 and 6 left, 6 stays, and its version is recorded on success.
    if (std::exchange(fetchingFullPackage_, true) || !list_.fullPackage) return report_({UpdateFullPackageError});
    // It stands for all the packages that are left, so it takes the place of the newest.
    list_.packages.erase(list_.packages.begin(), list_.packages.end() - 1);
    assetsManager_.download(rootURL_, *list_.fullPackage);
}

void UpdateProcess::AssetsManagerDelFile(const std::string& zip) const {
    const auto names = DetailInfo.find(zip);
    if (names == DetailInfo.end()) return;
    for (const std::string& name : names->second) {
        const auto path = storage::pathInside(app.files.writableDirectory(), name);
        // A refused name is logged and skipped; the remaining names are still handled.
        if (!path) {
            app.log.print("refused to delete " + name);
        } else if (app.files.exists(*path)) {
            app.files.remove(*path);
        }
    }
}

void UpdateProcess::onPackageInstalled() {
    // Copied because the next line destroys the record it comes from.
    const std::string version = list_.packages.front().version;
    list_.packages.erase(list_.packages.begin());
    // Recorded after each package rather than at the end, so an interrupted update resumes behind
    // the last one installed.
    app.store.setString(Installation::kResVersionKey, version);
    // Packages already loaded may stem from files that were just replaced.
    app.packages.unloadAll();
    report_({.state = DonwloadSucc, .version = version});
    fetchNextPackage();
}

}  // namespace lair
