#include "app/common/cfgMsg.h"

#include "app/common/Process.h"
#include "app/common/cfgDBControl.h"
#include "config/Log.h"

namespace lair {

cfgMsg::cfgMsg(const Process& process) : app(process) {
    onMissingRow = [this](std::string_view table, Int key) {
        if (reported_.emplace(table, key).second) app.log.cclog("no row", key, "in", table);
    };
}

void cfgMsg::loadAllDb() {
    // Nothing else reads the file, and closing it again leaves an update free to replace it.
    cfgDBControl g_cfgDBControl(app);
    const storage::Database* database = g_cfgDBControl.getDB();
    if (!database) return app.log.cclog("========not db==== ");

    app.log.cclog("==loadAllDb=");
    try {
        for (const std::string& table : load(*database)) app.log.cclog("==loadAllDb222=", table);
    } catch (const storage::DatabaseError& error) {
        app.log.cclog("========not db==== ", error.what());
    }
}

}  // namespace lair
