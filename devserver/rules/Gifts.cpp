/*
 * Hands things to a player by the type of their configuration id. Pets and equipment are made one
 * by one and pushed singly, while everything else is granted as one amount. Drops and offers are
 * taken apart and passed back through the same route, so its refusals hold for them too. Deeds are
 * recorded after a pet or piece is stored, since recording raises an event.
 */
#include "devserver/rules/Gifts.h"

#include <algorithm>

#include "cfg/chongzhi_D.h"
#include "cfg/drop_index_D.h"
#include "cfg/goods_D.h"
#include "cfg/petSkill_D.h"
#include "cfg/pet_D.h"
#include "cfg/rune_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "cfg/zhuangbei_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Recharges.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Offers.h"
#include "player/formulas/Pets.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Vip.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getPetMsg.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

/// Each is a record and a push of its own, so a mistyped amount must not run away.
constexpr Int kMostMadeAtOnce = 100;
constexpr Int kMostGivenAtOnce = 1'000'000'000'000;

template <class... Rows>
bool isInAnyOf(const Call& call, Int cfgId) {
    // Stops at the first table that has the id.
    return (call.tables.getCfgMsg<Rows>(cfgId) || ...);
}

template <class Row>
const Row& rowOf(const Call& call, Int cfgId) {
    return existing(call.tables.getCfgMsg<Row>(cfgId), "物品不存在");
}

void giveFresh(Call& call, Int cfgId, Int count, Int quality) {
    // Applies to every source of gifts, drops and offers included. A count of zero passes and
    // makes nothing.
    require(count >= 0 && count <= kMostMadeAtOnce, "数量错误");
    for (Int made = 0; made < count; ++made) {
        // Without a given quality, each piece gets a roll of its own.
        const Int rolled = quality > 0 ? quality : rollQuality(call.random);
        if (g_getTypeByCfgID(cfgId) == g_cfgType::pet) {
            givePet(call, makePet(call, cfgId, rolled));
        } else {
            giveEquipment(call, makeEquipment(call, cfgId, rolled, call.player.bestFloor(1)));
        }
    }
}

}  // namespace

void give(Call& call, Int cfgId, const BigNum& amount, Int quality) {
    const auto type = g_getTypeByCfgID(cfgId);
    // Rounded down for making pieces and counting runes: 2.7 makes 2 pets. The grant at the end
    // still takes the amount as it came.
    const Int count = floorToInt(amount.toDouble());
    if (type == g_cfgType::pet || type == g_cfgType::equ || type == g_cfgType::equT) {
        return giveFresh(call, cfgId, count, quality);
    }
    if (type == g_cfgType::mingwen) {
        // The row is looked up before the deed is recorded, so an unknown rune is refused with
        // nothing counted. The rune's level serves as the deed's quality.
        record(call, Deed::runeGained, count, rowOf<cfg::rune_D>(call, cfgId).lev);
    } else if (type == g_cfgType::petSkill) {
        // Entered under the family's id, so the levels of one skill share an entry that keeps the
        // highest.
        collect(call.player, formulas::petSkillFamilyId(cfgId), rowOf<cfg::petSkill_D>(call, cfgId).lev);
    } else {
        require(call.tables.getCfgMsg<cfg::goods_D>(cfgId) != nullptr, "物品不存在");
    }
    call.grant(cfgId, amount);
}

void giveDrop(Call& call, Int dropId, Int times) {
    const auto rewards = call.tables.getCfgMsg<cfg::drop_index_D>(dropId);
    require(!rewards.empty(), "奖励不存在");
    // The amount is multiplied instead of the gift being repeated: 3 of something with times at 2
    // is one gift of 6. For pets and equipment, the limit on pieces made at once therefore applies
    // to the product.
    for (const auto& reward : rewards) give(call, reward.value4, reward.value7 * times, reward.value10);
}

void giveOffer(Call& call, Int offerId) {
    const auto& offer = existing(call.tables.getCfgMsg<cfg::chongzhi_D>(offerId), "礼包不存在");
    if (offer.dropID != 0) give(call, offer.dropID, offer.amount, offer.yanse);
    if (offer.pack != 0) giveDrop(call, offer.pack);
    if (offer.jifen > 0) call.grant(g_resCfgId::jifen, offer.jifen);
    if (offer.card > 0) call.countLifetime(g_TaskStatisticsType::Achivement_AdsBuy, offer.card);
    if (offer.card == Card::monthly) ++call.player.values[otherDBMsgID::yuekaNum];
    if (offerId == kNewcomerOffer) call.player.values[otherDBMsgID::xinshouLib] = 1;
    // Comes last, so listeners see the goods, points and card in place. An offer without a cost
    // raises nothing.
    if (offer.cost > 0) call.raise(Recharged{offerId});
}

void giveEquipment(Call& call, const equInfo& piece) {
    call.player.equipment[piece.id] = piece;
    collect(call.player, piece.cfgID, piece.yanse);
    call.answer(proto::response_getEquMsg{
        .status = Status::ok, .nType = EquipmentAnswer::found, .tbEquInfo = toWire(Keyed<equInfo>{{piece.id, piece}})});
    // Recorded once the piece is in the bag, with its quality passed along for those who count
    // only certain finds.
    record(call, Deed::equipmentFound, 1, piece.yanse);
}

void givePet(Call& call, const petInfo& pet) {
    call.player.pets[pet.id] = pet;
    collect(call.player, pet.cfgID, pet.yanse);
    call.answer(proto::response_getPetMsg{
        .status = Status::ok, .nType = PetAnswer::caught, .tbPetInfo = toWire(Keyed<petInfo>{{pet.id, pet}})});
    record(call, Deed::petCaught, 1, pet.yanse);
}

void checkGift(const Call& call, Int cfgId, Int amount) {
    const bool made = isInAnyOf<cfg::pet_D, cfg::zhuangbei_D, cfg::zhuangbeiTao_D>(call, cfgId);
    require(made || isInAnyOf<cfg::goods_D, cfg::rune_D, cfg::petSkill_D>(call, cfgId), "物品不存在");
    // An amount of 101 is refused for a pet or a piece of equipment but accepted for goods, runes
    // and pet skills, which are not made singly.
    require(amount >= 1 && amount <= (made ? kMostMadeAtOnce : kMostGivenAtOnce), "数量错误");
}

bool bagIsFull(const Call& call) {
    const Int unworn =
        std::ranges::count_if(call.player.equipment, [](const auto& entry) { return !entry.second.worn(); });
    // Not a test for equality, because gifts are stored without regard to room and the bag may
    // hold more than its capacity.
    return unworn >= formulas::bagCapacity({call.player, call.tables});
}

bool petListIsFull(const Call& call) {
    return std::ssize(call.player.pets) >= formulas::petCapacity({call.player, call.tables});
}

void collect(Player& player, Int cfgId, Int grade) {
    // Creates the entry when there is none, so first finds and repeats take the same path.
    collectInfo& entry = player.collection[cfgId];
    entry.id = cfgId;
    entry.yanse = std::max(entry.yanse, grade);
}

void collectRole(Call& call) {
    Player& player = call.player;
    collect(player, player.roleId(), kTopQuality);
    for (Int index = 1; index <= tbGameConst::SkillMaxNum; ++index) {
        // An index that yields no positive skill id is passed over.
        if (const Int skill = formulas::roleSkillId({player, call.tables}, index); skill > 0)
            collect(player, skill, kTopQuality);
    }
}

}  // namespace lair::devserver
