/*
 * Keeps the writable directory in step with the installed app, working straight on the disk and
 * the key-value store. A failed check or an outdated app clears downloads here, and the update
 * code then fetches what is missing. Nothing is held in memory between calls: what must outlast a
 * run, such as the two log names, goes into the store.
 */
#include "app/checkUpdate/LocalFiles.h"

#include <algorithm>

#include "app/common/Installation.h"
#include "app/common/Process.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/host/NativeHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "public/text/Json.h"

namespace lair {
namespace {

/// One line of the file list: a digest, and the path of the file that must have it.
bool matches(const Process& app, const DataTable::Field& line) {
    const auto* name = std::get_if<std::string>(&line.value);
    // A value that is not text, or a path that pathInside refuses, counts as a mismatch, so one
    // such line fails the whole list.
    const auto path = name ? storage::pathInside(app.files.writableDirectory(), *name) : std::nullopt;
    return path && app.host.API_GetFileMd5(*path) == std::get<std::string>(line.key);
}

void copyDatabase(const Process& app) {
    const storage::Path downloaded = app.files.writableDirectory() / "encrypt/src/dbfile/game.db";
    // A downloaded database takes precedence; the one under the relative path is only the
    // fallback.
    const storage::Path source = app.files.exists(downloaded) ? downloaded : "dbfile/game.db";
    if (!app.files.copy(source, "src/dbfile/game.db")) app.log.print("cannot copy " + source.string());
}

}  // namespace

bool CheckLocalRes(const Process& app) {
    const std::string text = storage::readFile(app.files.writableDirectory() / "filelist.json").value_or("");
    // A missing or empty list passes, but text that is no JSON object falls through to the removal
    // below.
    if (text.empty()) return true;
    const auto list = readJsonObject(text);
    if (list && std::ranges::all_of(list->fields(), [&](const auto& line) { return matches(app, line); })) return true;
    app.installation->removeCacheFiles();
    return false;
}

void AssetsManagerDelFileAll(const Process& app) {
    if (!app.g_Cfg->isAndroid()) return;
    // The version is reset before the files go, so a stop halfway cannot leave a version on record
    // for files already deleted.
    app.store.setString(Installation::kResVersionKey, "0");
    for (const auto& name : storage::walk(app.files.writableDirectory())) app.files.remove(name);
    app.store.setString("delAssetsDirectory", app.installation->get_szAppVersion());
    app.log.cclog("delAssetsDirectory", app.store.getInteger("delAssetsDirectory"));
}

void CheckValidLog(const Process& app, const storage::Path& logFolder) {
    if (app.g_Cfg->isAndroid()) copyDatabase(app);

    const std::string current = app.host.logFileName();
    // A repeated call in one run must not push this run's own log into "lastLogFile". With "a"
    // stored and "b" current, the first call saves last "a" and current "b"; the second finds "b"
    // and keeps "a", which would otherwise be deleted below.
    const bool calledBefore = app.store.getString("curLogFile") == current;
    const std::string previous = app.store.getString(calledBefore ? "lastLogFile" : "curLogFile");
    app.store.setString("lastLogFile", previous);
    app.store.setString("curLogFile", current);

    const storage::Path folder = app.files.writableDirectory() / logFolder;
    for (const auto& name : storage::walk(folder)) {
        if (name.filename() != current && name.filename() != previous) storage::removeAll(folder / name);
    }
}

}  // namespace lair
