/*
 * Finds the app's version in a way that depends on the platform and keeps it for the run.
 * `checkAppVersion` compares it with the one stored by an earlier start and, when they differ,
 * discards the downloaded files. `setSearchPaths` decides which copy of a file is found first.
 */
#include "app/common/Installation.h"

#include "app/common/Process.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/host/NativeHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Packages.h"

namespace lair {
namespace {

constexpr const char* kAppVersionKey = "app-version";
constexpr const char* kDesktopVersion = "1200";
constexpr const char* kUnknownAndroidVersion = "1.7.6";
constexpr Int kVersionCodeOffset = 100;

}  // namespace

const std::string& Installation::get_szAppVersion() {
    if (!appVersion_) appVersion_ = askAppVersion();
    app.log.cclog("get_szAppVersion", *appVersion_);
    return *appVersion_;
}

std::string Installation::askAppVersion() const {
    if (app.g_Cfg->isDesktop()) return kDesktopVersion;
    if (app.g_Cfg->isIos()) return app.host.API_getAppVer();
    const auto code = callJavaGetAppVer();
    // A version code of 50 becomes "150"; without an answer the fixed text is used.
    return code ? numberText(*code + kVersionCodeOffset) : kUnknownAndroidVersion;
}

std::optional<Int> Installation::callJavaGetAppVer() const {
    // "()I" is the JNI signature of a method that takes nothing and returns an int.
    return app.host.callActivity({"getAppVersionCode", "()I"});
}

std::string Installation::get_szCurVersion() const {
    // The default equals what `removeCacheFiles` writes, so never updated and discarded read
    // alike.
    return app.store.getString(kResVersionKey, "0");
}

std::string Installation::get_FullVersion() {
    return concat(get_szAppVersion(), ".", get_szCurVersion());
}

std::string Installation::g_GetDeviceID() const {
    const std::string id = app.g_Cfg->isDesktop() ? "" : app.host.API_GetDeviceID();
    // The desktop has no id from the first source, and a phone's may be empty; both then use
    // `deviceUid`.
    return id.empty() ? app.host.deviceUid() : id;
}

void Installation::setSearchPaths() {
    app.files.addSearchPath("src");
    app.files.addSearchPath("res");
    if (app.g_Cfg->isDesktop()) return;

    const storage::Path& writable = app.files.writableDirectory();
    // Each path goes in front of the one before, so the search order is the writable folder, its
    // "src", its "res", then the packaged folders.
    for (const storage::Path& path : {writable / "res", writable / "src", writable}) {
        app.files.addSearchPath(path, storage::Files::Place::Front);
    }
    app.log.print(concat("dumpSearchPaths:", app.files.searchPaths().size()));
    for (const storage::Path& path : app.files.searchPaths()) app.log.print(path.string());
}

void Installation::checkAppVersion() {
    const std::string& current = get_szAppVersion();
    const std::string stored = app.store.getString(kAppVersionKey);
    app.log.cclog(concat("checkAppVersion: ", current, "->", stored));
    if (stored == current) return;
    // Nothing stored means that no version was recorded yet, so there is nothing to compare and
    // the files stay.
    if (!stored.empty()) removeCacheFiles();
    // Written last, so that a removal cut short is done again at the next start.
    app.store.setString(kAppVersionKey, current);
}

void Installation::removeCacheFiles() {
    // Reset before the files go, so that the store does not claim an update that is half deleted.
    app.store.setString(kResVersionKey, "0");
    for (const char* name : {"src", "res", "encrypt", "filelist.json"}) {
        // Asked before the removal, after which it could no longer be told.
        const bool isFolder = app.files.directoryExists(app.files.writableDirectory() / name);
        if (app.files.remove(name)) app.log.cclog(isFolder ? "remove dir->" : "remove file->", name);
    }
    app.packages.unloadAll();
}

}  // namespace lair
