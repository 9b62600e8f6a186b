#pragma once

// What a request asks for: its `nType`, unless a namespace says otherwise. The start-up requests for the initial data,
// the role, pets, equipment, talents, role skills, tasks and the guide carry no code at all.

#include <string_view>

#include "platform/core/Int.h"

namespace lair {

/// Asks for, or answers with, the records of another player. Shared by every feature that the island duel needs.
inline constexpr Int kOtherPlayer = 1000;

namespace TimeRequest {
inline constexpr Int heartbeat = -30;  ///< nValue: script version, nValue2: the client's idea of the time
inline constexpr Int setClock = 100;
inline constexpr Int enterGame = 101;
}  // namespace TimeRequest

namespace InitRequest {
inline constexpr Int otherPlayer = 1;
}

namespace GuideRequest {
inline constexpr Int finishGroup = 1;    ///< id: guide group
inline constexpr Int claimReward = 100;  ///< id: guide step
}  // namespace GuideRequest

namespace ValueRequest {
inline constexpr Int feedback = 1;          ///< dec: the player's text
inline constexpr Int onlineTime = 200;      ///< value1: seconds
inline constexpr Int claimVipReward = 203;  ///< value1: VIP level
inline constexpr Int autoDecompose = 206;   ///< value1: equipment quality, value2: 0 or 1
inline constexpr Int autoRelease = 207;     ///< value1: pet quality, value2: 0 or 1
inline constexpr Int reportValue = 1000;    ///< value1: an `otherDBMsgID` or `kBattleFigures`, value2: its value
inline constexpr Int reportWin = 1001;      ///< value1: `kBattleFigures`, sting1: the figures
inline constexpr Int buyOffer = 2000;       ///< value1: row of `chongzhi_D`
inline constexpr Int newcomerReminder = 2001;
inline constexpr Int kBattleFigures = 666;
}  // namespace ValueRequest

/// The `status` of a video report, whose `nType` is the ad network.
namespace VideoReport {
inline constexpr Int started = 4;
inline constexpr Int watched = 6;  ///< resultType: a `g_tbAdsReward`
}  // namespace VideoReport

/// The `cmd` of a game master's request.
namespace GmCommand {
inline constexpr std::string_view getName = "getName";
inline constexpr std::string_view getGoods = "getGoods";
inline constexpr std::string_view openHero = "openHero";
inline constexpr std::string_view openHeroSkill = "openHeroSkill";
inline constexpr std::string_view getEqu = "getEqu";
inline constexpr std::string_view getRune = "getRune";
inline constexpr std::string_view getPet = "getPet";
inline constexpr std::string_view mailCmd = "mailCmd";
inline constexpr std::string_view mailAllCmd = "mailAllCmd";
inline constexpr std::string_view api = "api";  ///< grants a recharge offer
inline constexpr std::string_view jifen = "jifen";
inline constexpr std::string_view exp = "exp";
inline constexpr std::string_view newPlayer = "newPlayer";  ///< the operator's statistics
}  // namespace GmCommand

/// What a game master's mail carries: the `value2` of its command.
namespace GmMailKind {
inline constexpr Int text = 101;
inline constexpr Int goods = 301;
inline constexpr Int drop = 800;
inline constexpr Int offer = 900;
}  // namespace GmMailKind

namespace MailRequest {
inline constexpr Int list = 0;
inline constexpr Int claim = 1;
inline constexpr Int loginBatch = 10;
}  // namespace MailRequest

namespace RoleRequest {
inline constexpr Int levelUp = 1;  ///< id: levels to gain
inline constexpr Int evolve = 2;
inline constexpr Int rebirth = 3;
inline constexpr Int changeRole = 4;
}  // namespace RoleRequest

/// `id` is the piece of equipment.
namespace EquipmentRequest {
inline constexpr Int inlayRune = 1;   ///< value: rune
inline constexpr Int removeRune = 2;  ///< value: socket
inline constexpr Int enhance = 3;
inline constexpr Int levelUp = 4;
inline constexpr Int toggleLock = 5;
inline constexpr Int wear = 6;
inline constexpr Int takeOff = 7;
inline constexpr Int decompose = 8;
inline constexpr Int decomposeMany = 9;  ///< tbClientMsg: the pieces
inline constexpr Int addSocket = 10;
}  // namespace EquipmentRequest

namespace BagRequest {
inline constexpr Int equipment = 0;
inline constexpr Int goods = 1;
inline constexpr Int runes = 2;
inline constexpr Int skillBooks = 3;
inline constexpr Int mergeRunes = 4;     ///< id: rune
inline constexpr Int expandPressed = 6;  ///< needs no answer
inline constexpr Int useGoods = 10;      ///< id: goods
inline constexpr Int buyPlaces = 11;
inline constexpr Int secondAction = 12;  ///< id: goods; the other button of its detail, which needs no answer
}  // namespace BagRequest

/// `id` is the pet, unless noted.
namespace PetRequest {
inline constexpr Int deploy = 1;
inline constexpr Int withdraw = 2;
inline constexpr Int openSlot = 3;  ///< id: battle slot
inline constexpr Int refine = 4;
inline constexpr Int toggleLock = 5;
inline constexpr Int levelUp = 6;
inline constexpr Int starUp = 7;       ///< value: star item
inline constexpr Int learnSkill = 8;   ///< value: skill book
inline constexpr Int forgetSkill = 9;  ///< value: skill slot
inline constexpr Int devourBook = 11;  ///< id: skill book
inline constexpr Int release = 12;     ///< tbClientMsg: the pets
inline constexpr Int buyPlaces = 13;
}  // namespace PetRequest

namespace TalentRequest {
inline constexpr Int train = 1;  ///< id: talent
inline constexpr Int reset = 2;
inline constexpr Int finish = 3;  ///< With the talent's id it buys the remaining time; without, the time is up.
inline constexpr Int reroll = 4;
inline constexpr Int catalogueOpened = 5;  ///< needs no answer
}  // namespace TalentRequest

namespace RoleSkillRequest {
inline constexpr Int raiseComprehension = 1;
inline constexpr Int levelUp = 2;  ///< id: skill index
inline constexpr Int collectKnowledge = 3;
}  // namespace RoleSkillRequest

namespace CollectionRequest {
inline constexpr Int all = 0;
}

namespace BattleRequest {
inline constexpr Int syncTreasury = 1;  ///< id: dungeon, value: gains since the last sync
inline constexpr Int offlineGains = 2;  ///< id: dungeon
inline constexpr Int enterDungeon = 3;  ///< id: dungeon
inline constexpr Int won = 4;           ///< id: floor
inline constexpr Int lost = 5;          ///< id: floor
inline constexpr Int roleClosed = 6;    ///< the current role is one that players may not have; needs no answer
inline constexpr Int claimTreasury = 100;
inline constexpr Int raiseTreasury = 101;  ///< id: treasury
}  // namespace BattleRequest

namespace DailyTaskRequest {
inline constexpr Int all = 0;
inline constexpr Int claim = 1;  ///< id: task
inline constexpr Int swap = 10;  ///< id: task
}  // namespace DailyTaskRequest

namespace AchievementRequest {
inline constexpr Int all = 0;
inline constexpr Int claimChapter = 1;
}  // namespace AchievementRequest

namespace ShopRequest {
inline constexpr Int all = 0;
inline constexpr Int buy = 1;  ///< id: row
inline constexpr Int refresh = 2;
}  // namespace ShopRequest

namespace SignInRequest {
inline constexpr Int all = 0;
inline constexpr Int sign = 1;  ///< id: a missed day; today without one
}  // namespace SignInRequest

namespace TreasureRequest {
inline constexpr Int all = 0;
inline constexpr Int doubleReward = 1;  ///< id: treasure
inline constexpr Int collect = 2;       ///< id: treasure
inline constexpr Int recastOffers = 100;
inline constexpr Int recast = 101;
inline constexpr Int refreshRecastOffers = 102;
inline constexpr Int inheritEquipment = 1000;  ///< id, value: the two pieces; answered as `RankAnswer`
inline constexpr Int inheritPet = 1001;        ///< id, value: the two pets; answered as `RankAnswer`
}  // namespace TreasureRequest

namespace RankRequest {
inline constexpr Int list = 1;  ///< value1, value2: first and last row, from 0
inline constexpr Int ownRank = 3;
}  // namespace RankRequest

/// `id` is the island.
namespace IslandRequest {
inline constexpr Int all = 0;
inline constexpr Int collect = 1;
inline constexpr Int grab = 2;
inline constexpr Int duelResult = 3;  ///< value1: 1 won, 0 lost
inline constexpr Int battleLog = 4;
inline constexpr Int attach = 6;
}  // namespace IslandRequest

/// `id` is the slot.
namespace SpiritRequest {
inline constexpr Int all = 0;
inline constexpr Int activate = 1;
inline constexpr Int devour = 2;
inline constexpr Int change = 3;
}  // namespace SpiritRequest

}  // namespace lair
