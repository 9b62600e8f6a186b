/*
 * Gives tests the game's tables, either one shared set built on first use or a fresh set read from
 * a temporary copy of the sample database that the caller's SQL has altered.
 */
#include "support/SampleTables.h"

#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::test {

const cfg::Tables& sampleTables() {
    static const cfg::Tables tables(cfg::sampleDatabase());
    return tables;
}

cfg::Tables sampleTablesAfter(const std::string& sql) {
    const storage::TemporaryDirectory folder;
    const storage::Path copy = folder / "game.db";
    storage::copyFile(cfg::sampleDatabase(), copy);
    // Syncing to disk is off because the copy only has to outlive this call. The connection is a
    // temporary, gone at the end of this statement, before the tables are read.
    storage::Database(copy, storage::Database::Mode::ReadWrite).execute("pragma synchronous = off; " + sql);
    return cfg::Tables(copy);
}

}  // namespace lair::test
