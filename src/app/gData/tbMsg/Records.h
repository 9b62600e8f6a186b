/*
 * Gathers the player's data, the hooks and the record stores in one context, through which a store
 * reaches the others. The classes are merely declared here, so the stores' own headers can include
 * this one without a cycle; code that calls through a pointer needs that store's header as well.
 * Stores keep a reference to this context, so it must outlive them, and they see pointers that are
 * filled in later.
 */
#pragma once

#include "app/msg/Messaging.h"

namespace lair {

struct Player;
struct RecordHooks;
class baseMsg;
class roleMsg;
class bagMsg;
class zbMsg;
class petMsg;
class tianfuMsg;
class roleSkillMsg;
class TujianMsg;
class lyInfoMsg;
class countMsg;
class dalitInfoMsg;
class viplevMsg;
class daoyuMsg;
class mailMsg;
class ShopMsg;
class qianDaoInfoMsg;
class baozangInfoMsg;
class congzhuInfoMsg;
class rankMsg;
class selectMsg;
class newGuideMsg;
class playerMsg;

/// The context of the record stores' floor.
struct Records : Messaging {
    /// The data behind the stores, for whoever reads across several of them.
    Player* player = nullptr;
    RecordHooks* recordHooks = nullptr;

    // Constructing this store already writes to `player`, so that pointer must be set first.
    baseMsg* g_baseMsg = nullptr;
    roleMsg* g_roleMsg = nullptr;
    bagMsg* g_bagMsg = nullptr;
    zbMsg* g_zbMsg = nullptr;
    petMsg* g_petMsg = nullptr;
    tianfuMsg* g_tianfuMsg = nullptr;
    roleSkillMsg* g_roleSkillMsg = nullptr;
    TujianMsg* g_TujianMsg = nullptr;
    lyInfoMsg* g_lyInfoMsg = nullptr;
    countMsg* g_countMsg = nullptr;
    dalitInfoMsg* g_dalitInfoMsg = nullptr;
    viplevMsg* g_viplevMsg = nullptr;
    daoyuMsg* g_daoyuMsg = nullptr;
    mailMsg* g_mailMsg = nullptr;
    ShopMsg* g_ShopMsg = nullptr;
    qianDaoInfoMsg* g_qianDaoInfoMsg = nullptr;
    baozangInfoMsg* g_baozangInfoMsg = nullptr;
    congzhuInfoMsg* g_congzhuInfoMsg = nullptr;
    rankMsg* g_rankMsg = nullptr;
    selectMsg* g_selectMsg = nullptr;
    newGuideMsg* g_newGuideMsg = nullptr;
    playerMsg* g_playerMsg = nullptr;
};

}  // namespace lair
