/*
 * Makes the holders of the player's records, after the connection and before the rules. They
 * belong to the layer, so a new login starts with new ones and nothing is carried over from the
 * last. A new record needs a line here, or its slot in `app` stays null.
 */
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/ShopMsg.h"
#include "app/gData/tbMsg/TujianMsg.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/baozangInfoMsg.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/congzhuInfoMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/dalitInfoMsg.h"
#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/gData/tbMsg/lyInfoMsg.h"
#include "app/gData/tbMsg/mailMsg.h"
#include "app/gData/tbMsg/newGuideMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/qianDaoInfoMsg.h"
#include "app/gData/tbMsg/rankMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/gData/tbMsg/roleSkillMsg.h"
#include "app/gData/tbMsg/selectMsg.h"
#include "app/gData/tbMsg/tianfuMsg.h"
#include "app/gData/tbMsg/viplevMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/init/ApplicationLayer.h"

namespace lair {

/// The player's records.
void ApplicationLayer::loadStores() {
    // They start empty; the answers to the start-up requests fill them.
    g_LoadFile(app.player);
    // This comes before the records so that they can find it from their constructors. Its
    // callbacks are set only later, by loadDungeon and connectHooks, so a constructor in this list
    // must not count on them.
    g_LoadFile(app.recordHooks);
    g_LoadFile(app.g_baseMsg);
    g_LoadFile(app.g_roleMsg);
    g_LoadFile(app.g_mailMsg);
    g_LoadFile(app.g_zbMsg);
    g_LoadFile(app.g_bagMsg);
    g_LoadFile(app.g_petMsg);
    g_LoadFile(app.g_tianfuMsg);
    g_LoadFile(app.g_roleSkillMsg);
    g_LoadFile(app.g_TujianMsg);
    g_LoadFile(app.g_dalitInfoMsg);
    g_LoadFile(app.g_ShopMsg);
    g_LoadFile(app.g_qianDaoInfoMsg);
    g_LoadFile(app.g_countMsg);
    g_LoadFile(app.g_baozangInfoMsg);
    g_LoadFile(app.g_rankMsg);
    g_LoadFile(app.g_congzhuInfoMsg);
    g_LoadFile(app.g_selectMsg);
    g_LoadFile(app.g_viplevMsg);
    g_LoadFile(app.g_daoyuMsg);
    g_LoadFile(app.g_playerMsg);
    g_LoadFile(app.g_lyInfoMsg);
    g_LoadFile(app.g_newGuideMsg);
}

}  // namespace lair
