#include "app/common/cfgDBControl.h"

#include "app/common/Process.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/storage/Files.h"

namespace lair {

const storage::Database* cfgDBMgr::openDb(std::string_view name) {
    if (database_) return &*database_;

    // SQLite cannot open a file inside an Android package, so the login screen has copied it out.
    const auto file = app.g_Cfg->isAndroid() ? app.files.writableDirectory() / "src/dbfile/game.db"
                                             : app.files.find(storage::Path("dbfile") / name += ".db");
    if (!file) return nullptr;
    app.log.cclog("openDb", app.g_Cfg->Platform, file->string());
    try {
        return &database_.emplace(*file, storage::Database::Mode::ReadOnly);
    } catch (const storage::DatabaseError& error) {
        app.log.cclog("openDb failed:", error.what());
        return nullptr;
    }
}

const storage::Database* cfgDBControl::getDB() {
    app.log.cclog("getDB");
    return g_cfgDBMgr.openDb("game");
}

}  // namespace lair
