/*
 * Holds the helpers that dereference the configuration, so that `Store.h` need not include
 * `cfgMsg.h`.
 */
#include "app/gData/tbMsg/Store.h"

#include "app/common/cfgMsg.h"

namespace lair {

formulas::Subject ownSide(const Records& app) {
    return {*app.player, *app.g_cfgMsg};
}

const cfg::Tables& Store::tables() const {
    return *app.g_cfgMsg;
}

}  // namespace lair
