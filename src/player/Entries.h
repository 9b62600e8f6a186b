#pragma once

// The records that the stores keep, one struct for each record of the same name in the message schemas. A field that
// the server leaves out keeps the value given here, so no reader has to ask whether it came.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "player/Slots.h"
#include "public/define/CfgIds.h"

namespace lair {

inline constexpr Int kMainAttributes = 6;
inline constexpr Int kElements = 4;
inline constexpr Int kBattleSlots = 7;
inline constexpr Int kPetSkillSlots = 6;
inline constexpr Int kWornSlots = 9;
inline constexpr Int kEquipmentMainLines = 2;
inline constexpr Int kEquipmentSecondaryLines = 7;
inline constexpr Int kRuneSockets = 6;
inline constexpr Int kTopQuality = 7;

/// What a battle slot holds when it holds no pet id.
inline constexpr Int kLockedSlot = -1;
inline constexpr Int kEmptySlot = 0;

/// One owned pet.
struct petInfo {
    Int id = 0;
    Int cfgID = 0;  ///< row of `pet_D`
    Int Level = 0;
    Int zhizi = 0;  ///< raw aptitude
    Int starLev = 0;
    Int yanse = 0;     ///< quality
    Int nExp = 0;      ///< toward the next star
    Int skillNum = 0;  ///< open skill slots
    Slots skillMsg;    ///< rows of `petSkill_D`, 0 for an empty slot
    Int batIndex = 0;  ///< battle slot, 0 while not deployed
    Int isClock = 0;
    Slots attValue;  ///< the fourth is the attack count

    bool deployed() const { return batIndex > 0; }
    bool locked() const { return isClock == 1; }
};

/// One piece of equipment, worn or in the bag.
struct equInfo {
    Int id = 0;
    Int cfgID = 0;  ///< row of `zhuangbei_D`, or of `zhuangbeiTao_D` for a piece of a set
    Int yanse = 0;  ///< quality
    Int zbLev = 0;
    Slots mainAttLev;  ///< grades of the two main attributes
    Int QHLev = 0;     ///< enhancement level
    Slots QHAttID;     ///< secondary attributes, 0 for none
    Slots QHAttLev;    ///< their levels
    Int runeNum = 0;   ///< open sockets
    Slots runeMsg;     ///< rows of `rune_D`, 0 for an empty socket
    Int isClock = 0;
    Int inRole = 0;
    Int goodsUse = 0;  ///< above 0 once the extra socket has been added

    // Known only to the client.
    bool isNew = false;            ///< dropped, and not looked at yet
    std::optional<double> pinfen;  ///< the score, once it has been computed

    bool worn() const { return inRole > 0; }
    bool locked() const { return isClock == 1; }
};

/// One talent of the tree.
struct talentInfo {
    static constexpr Int kPerTier = 4;

    Int id = 0;     ///< position in the tree, from 1
    Int cfgID = 0;  ///< row of `tianfu_D`
    Int lev = 0;
    Int needID = 0;

    Int tier() const { return (id - 1) / kPerTier + 1; }
};

/// One entry of the collection, under the configuration id of what was collected.
struct collectInfo {
    Int id = 0;
    Int yanse = 0;  ///< grade, 0 while not collected
    Int lev = 1;    ///< level of a family of pet skills, kept on its first id
    Int nExp = 1;   ///< proficiency of that family
};

/// One slot of the spirit domain.
struct spiritSlotInfo {
    Int id = 0;
    Int cfgID = 0;  ///< row of `lingyu_D`: the kind of bonus
    Int yanse = 0;  ///< quality
    Int nExp = 0;
    Int isJihuo = 0;

    bool activated() const { return isJihuo == 1; }
};

/// One daily task.
struct lilianInfo {
    Int id = 0;
    Int cfgID = 0;  ///< row of `lilian_D`
    Int status = 0;
    Int reward = 0;  ///< row of `lilianReward_D`
    Int count = 0;
    Int maxCount = 0;

    bool finished() const { return count >= maxCount; }
};

/// One achievement.
struct achieveInfo {
    Int id = 0;
    Int cfgID = 0;  ///< row of `achievement_D`
    Int count = 0;
    Int maxCount = 0;

    bool finished() const { return count >= maxCount; }
};

/// One mail.
struct mailInfo {
    static constexpr Int kUnread = 0;
    static constexpr Int kRead = 1;  ///< or claimed

    Int id = 0;
    Int cfgID = 0;  ///< row of `mail_D`
    Int nTime = 0;
    Int goodsID = 0;
    Slots goodsMsg;
    Int status = kUnread;
    std::vector<std::string> strDec;  ///< the first takes the place of the template's text
};

/// One row of the shop.
struct shopItemInfo {
    static constexpr Int kForDiamonds = 0;
    static constexpr Int kForCoins = 1;
    static constexpr Int kFree = 2;

    Int id = 0;
    Int cfgID = 0;  ///< row of `shop_D`
    Int CostType = kForDiamonds;
    Int sellStatus = 0;

    bool bought() const { return sellStatus == 1; }
};

/// One day of the sign-in calendar.
struct qiandaoDayInfo {
    Int id = 0;
    Int status = 0;

    bool signedIn() const { return status != 0; }
};

/// One treasure exploration.
struct treasureInfo {
    static constexpr Int kCollected = -1;
    static constexpr Int kDoubled = 1;

    Int id = 0;
    Int goodsID = 0;
    Int number = 0;
    Int yanse = 0;      ///< quality
    Int nameCfgID = 0;  ///< row of `baozangName_D`
    Int startTime = 0;
    Int status = 0;
};

/// One role on offer for a recast.
struct recastInfo {
    Int cfgID = 0;   ///< row of `role_D`
    Int bianyi = 0;  ///< 1 for a variant
};

/// What others see of a player.
struct rankUserInfo {
    Int id = 0;  ///< user id
    Int rank = 0;
    std::string nickName;
    Int roleLev = 0;
    Slots maxMap;  ///< the first is the best floor
    Int maxMapIDTime = 0;
    Int jinhuaLev = 0;  ///< evolution
    Int zslevel = 0;
    Int zuanshilev = 0;  ///< rebirths
    Int bossID = kFirstRoleId;
    Int Bianyi = 0;  ///< 1 for a variant
};

/// What an island yields; the first two also yield materials and red fragments.
enum class IslandKind { pets = 1, equipment = 2, skipTickets = 3, vouchers = 4 };

/// One island.
struct islandInfo {
    static constexpr Int kIdsPerKind = 100'000;
    static constexpr Int kMostAttached = 5;
    static constexpr Int kResting = 1;  ///< a `resStatus`: nobody can grab it or attach
    static constexpr Int kRich = 1;     ///< a `status`; anything but these two looks barren
    static constexpr Int kWorked = 2;

    Int id = 0;
    Int cfgID = 0;   ///< row of `daoyu_D`
    Int userID = 0;  ///< the occupant, 0 for none
    rankUserInfo tbUserMsg;
    Slots tbYifu;  ///< user ids of the players attached to the occupant
    Int resStatus = 0;
    Int status = 0;
    Int countResTime = 0;        ///< seconds of yield already taken
    Int resMaxTimeRation = 100;  ///< percent of the usual capacity
    Int nTime = 0;               ///< start of the occupation

    IslandKind kind() const { return static_cast<IslandKind>(id / kIdsPerKind); }
    bool occupied() const { return userID > 0; }
    bool resting() const { return resStatus == kResting; }
    bool hasAttached(Int user) const { return std::ranges::find(tbYifu, user) != tbYifu.end(); }
    bool houses(Int user) const { return userID == user || hasAttached(user); }
};

/// One attack on the player's island.
struct islandLogInfo {
    static constexpr Int kRepelled = 0;
    static constexpr Int kTaken = 1;
    static constexpr Int kAttached = 2;
    static constexpr Int kOccupantBeaten = 3;

    Int id = 0;
    Int nTime = 0;
    Int result = kRepelled;
    rankUserInfo tbUserMsg;  ///< the other player
};

}  // namespace lair
