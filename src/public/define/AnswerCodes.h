#pragma once

// What an answer or a push reports: its `nType`, unless a namespace says otherwise.

#include "public/define/RequestCodes.h"

namespace lair {

/// The `status` of an answer that uses it for nothing else.
namespace Status {
inline constexpr Int ok = 1;
inline constexpr Int failed = -1;
}  // namespace Status

/// The `errorTiShi` values that are instructions. Any other is looked up in `g_serverText`.
namespace ErrorCode {
inline constexpr Int toast = -1;
inline constexpr Int notice = -2;
inline constexpr Int uploadLog = -100;
inline constexpr Int phonesOnly = -101;
inline constexpr Int noPlayer = 10000;
}  // namespace ErrorCode

/// The `status` of a time answer.
namespace TimeAnswer {
inline constexpr Int setClock = 1;
inline constexpr Int nothing = -1;
inline constexpr Int outdated = -30;
inline constexpr Int kFrozenPlayer = -1;   ///< as `playerStatus`
inline constexpr Int kLeaveAtOnce = -110;  ///< as `nType`
}  // namespace TimeAnswer

/// The `errortype` of a kick.
namespace KickReason {
inline constexpr Int loggedInElsewhere = 1;
inline constexpr Int damagedAccount = 2;
inline constexpr Int storeUpdate = 3;
inline constexpr Int shutdownSoon = 999;  ///< only a warning
inline constexpr Int maintenance = 1000;
inline constexpr Int endApp = 10000;
}  // namespace KickReason

/// The `status` of the initial data.
namespace InitAnswer {
inline constexpr Int own = 1;
inline constexpr Int otherPlayer = 10;  ///< szerror: the nickname
}  // namespace InitAnswer

/// The `status` of `response_msgString`.
namespace ValueAnswer {
inline constexpr Int otherValue = 100;  ///< Without `otherInfo` it clears the value whose id is `value`.
inline constexpr Int integerList = 101;
inline constexpr Int text = 103;
inline constexpr Int vipRewardClaimed = 203;  ///< value: VIP level
}  // namespace ValueAnswer

/// The `itype` of `response_taskInfo`.
namespace TaskAnswer {
inline constexpr Int all = 0;
inline constexpr Int counters = 100;
}  // namespace TaskAnswer

/// The `status` of a mail answer.
namespace MailAnswer {
inline constexpr Int refused = 0;     ///< szerror: why
inline constexpr Int list = 1;        ///< count: unread mails
inline constexpr Int claimed = 2;     ///< count: the mail's id
inline constexpr Int loginBatch = 3;  ///< count: unread mails
}  // namespace MailAnswer

namespace ResourceAnswer {
inline constexpr Int changed = 0;
}

namespace RoleAnswer {
inline constexpr Int attributes = -1;
inline constexpr Int all = 0;
inline constexpr Int levelledUp = 1;  ///< status: levels gained
inline constexpr Int evolved = 2;
inline constexpr Int reborn = 3;
inline constexpr Int roleChanged = 4;
inline constexpr Int baseInfo = 100;
}  // namespace RoleAnswer

namespace BagAnswer {
inline constexpr Int equipment = 0;
inline constexpr Int goods = 1;
inline constexpr Int runes = 2;
inline constexpr Int skillBooks = 3;
inline constexpr Int placesBought = 11;
}  // namespace BagAnswer

namespace EquipmentAnswer {
inline constexpr Int all = 0;
inline constexpr Int found = 1;
inline constexpr Int enhanced = 3;  ///< status: outcome, value: the changed attribute
inline constexpr Int levelledUp = 4;
inline constexpr Int lockToggled = 5;
inline constexpr Int worn = 6;            ///< status: slot
inline constexpr Int takenOff = 7;        ///< status: slot; silent with any `szerror`
inline constexpr Int decomposed = 8;      ///< tbEquMsg: the piece
inline constexpr Int decomposedMany = 9;  ///< tbEquMsg: the pieces
inline constexpr Int socketAdded = 10;
inline constexpr Int runeInlaid = 200;
inline constexpr Int runeRemoved = 201;
}  // namespace EquipmentAnswer

/// The `status` of `EquipmentAnswer::enhanced`.
namespace EnhanceOutcome {
inline constexpr Int lowered = -1;
inline constexpr Int unchanged = 0;
inline constexpr Int raised = 1;
}  // namespace EnhanceOutcome

/// The `status` of `response_getGoodsMsg`.
namespace GoodsAnswer {
inline constexpr Int used = 1;  ///< nType: the goods
inline constexpr Int goods = 100;
inline constexpr Int runes = 102;
inline constexpr Int skillBooks = 103;
inline constexpr Int runesMerged = 1004;
}  // namespace GoodsAnswer

namespace PetAnswer {
inline constexpr Int all = 0;
inline constexpr Int deployed = 1;    ///< status: battle slot, value: pet
inline constexpr Int withdrawn = 2;   ///< status: battle slot, value: pet
inline constexpr Int slotOpened = 3;  ///< status: battle slot
inline constexpr Int refined = 4;
inline constexpr Int lockToggled = 5;     ///< status: pet
inline constexpr Int levelledUp = 6;      ///< status: pet
inline constexpr Int starExpGained = 7;   ///< status: pet, value: experience, value2: item; any `szerror`: a new star
inline constexpr Int skillLearnt = 8;     ///< value: skill slot
inline constexpr Int skillForgotten = 9;  ///< value: skill slot
inline constexpr Int skillLevelledUp = 10;
inline constexpr Int bookDevoured = 11;  ///< status: proficiency gained
inline constexpr Int released = 12;
inline constexpr Int placesBought = 13;
inline constexpr Int caught = 100;
}  // namespace PetAnswer

namespace TalentAnswer {
inline constexpr Int all = 0;
inline constexpr Int training = 1;
inline constexpr Int reset = 2;
inline constexpr Int raised = 3;
inline constexpr Int rerolled = 4;
}  // namespace TalentAnswer

namespace RoleSkillAnswer {
inline constexpr Int all = 0;
inline constexpr Int comprehensionRaised = 1;
inline constexpr Int levelledUp = 2;
inline constexpr Int knowledgeCollected = 3;
}  // namespace RoleSkillAnswer

namespace CollectionAnswer {
inline constexpr Int all = 0;
}

namespace BattleAnswer {
inline constexpr Int treasurySynced = 1;
inline constexpr Int offlineGains = 2;    ///< strValue: coins
inline constexpr Int dungeonEntered = 3;  ///< value: dungeon
inline constexpr Int won = 4;
inline constexpr Int lost = 5;
inline constexpr Int treasuryClaimed = 100;
inline constexpr Int treasuryRaised = 101;
}  // namespace BattleAnswer

namespace DailyTaskAnswer {
inline constexpr Int all = 0;
inline constexpr Int claimed = 1;
inline constexpr Int progress = 2;
inline constexpr Int swapped = 10;
}  // namespace DailyTaskAnswer

namespace AchievementAnswer {
inline constexpr Int all = 0;
inline constexpr Int chapterClaimed = 1;
inline constexpr Int progress = 2;
}  // namespace AchievementAnswer

namespace ShopAnswer {
inline constexpr Int all = 0;
inline constexpr Int bought = 1;
inline constexpr Int refreshed = 2;
}  // namespace ShopAnswer

namespace SignInAnswer {
inline constexpr Int all = 0;
inline constexpr Int signedIn = 1;
}  // namespace SignInAnswer

namespace TreasureAnswer {
inline constexpr Int all = 0;
inline constexpr Int doubled = 1;
inline constexpr Int collected = 2;
inline constexpr Int recastOffers = 100;
inline constexpr Int recast = 101;  ///< value: the role won
inline constexpr Int recastOffersRefreshed = 102;
}  // namespace TreasureAnswer

namespace RankAnswer {
inline constexpr Int list = 1;
inline constexpr Int ownRank = 3;
inline constexpr Int equipmentInherited = 100;
inline constexpr Int petInherited = 101;
}  // namespace RankAnswer

namespace IslandAnswer {
inline constexpr Int all = 0;
inline constexpr Int collected = 1;
inline constexpr Int grabAccepted = 2;  ///< status: island
inline constexpr Int grabResult = 3;    ///< value: 1 won, value1 above 0: extra loot
inline constexpr Int battleLog = 4;
inline constexpr Int visited = 5;  ///< value: 2 when the visitor attached, else the island was taken
inline constexpr Int attached = 6;
inline constexpr Int ownYield = 100;
}  // namespace IslandAnswer

namespace SpiritAnswer {
inline constexpr Int all = 0;
inline constexpr Int activated = 1;
inline constexpr Int devoured = 2;
inline constexpr Int changed = 3;
}  // namespace SpiritAnswer

}  // namespace lair
