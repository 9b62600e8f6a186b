// Area: frame
#include "app/common/cfgMsg.h"

#include <gtest/gtest.h>

#include "cfg/role_D.h"
#include "config/Cfg.h"
#include "platform/storage/Files.h"
#include "support/Rig.h"

namespace lair {
namespace {

// Each case checks two signs at once, the log entry and an empty table, and both must flip
// together when the file is sound.
TEST(ConfigurationDatabase, AMissingOrDamagedFileIsLoggedAndGivesNoRows) {
    const std::string whole = *storage::readFile(cfg::sampleDatabase());
    const std::pair<std::optional<std::string>, bool> files[] = {{std::nullopt, false},
                                                                 {std::string(4096, '?'), false},
                                                                 {whole.substr(0, whole.size() / 2), false},
                                                                 {whole, true}};

    for (const auto& [bytes, isSound] : files) {
        test::Rig rig;
        // Android reads the writable copy alone, so the packaged file cannot stand in.
        rig.settings.platform = "android";
        rig.process().g_Cfg->Debug = true;
        // A case without bytes writes nothing at all, so it tests a file that is absent and not
        // one that is empty.
        if (bytes) rig.files().write("src/dbfile/game.db", *bytes);

        cfgMsg tables(rig.process());
        tables.loadAllDb();

        // The whole file is the control case: without it, a loader that logs and returns nothing
        // for any input would pass.
        EXPECT_EQ(rig.logged("not db"), !isSound);
        EXPECT_EQ(tables.getCfgMsg<cfg::role_D>().empty(), !isSound);
    }
}

}  // namespace
}  // namespace lair
