// One piece of equipment or pet hands a share of its level on to another, and starts again from level 1.

#include "player/formulas/Inheritance.h"

#include "devserver/Feature.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/response_rankInfo.h"

namespace lair::devserver {
namespace {

using Request = proto::request_getBaozangMsg;

/// Gives the two changed records.
template <class Record>
Keyed<Record> inherit(Call& call, const Request& request, Keyed<Record>& records, Int Record::*level) {
    // The id names the heir and the value names the giver. Both are references into the player's
    // own records, so the new levels are stored at once.
    Record& heir = existing(findIn(records, request.id.value_or(0)), "继承者不存在");
    Record& giver = existing(findIn(records, request.value.value_or(0)), "传承者不存在");
    // The terms are worked out while both levels are unchanged. If the heir would gain nothing,
    // the request is refused before the charge.
    const auto terms = formulas::inheritance(formulas::Lineage(heir), formulas::Lineage(giver));
    require(terms.gain > 0, "装备顺序错误");
    call.charge(terms.cost.id, terms.cost.amount);
    // The level in the terms is the heir's final one and is not added to the old. The member
    // pointer lets the same steps serve zbLev and Level.
    heir.*level = terms.level;
    giver.*level = 1;
    // The copies are made after both changes, so the client sees the new levels.
    return {{heir.id, heir}, {giver.id, giver}};
}

void inheritEquipment(Call& call, const Request& request) {
    const auto changed = inherit(call, request, call.player.equipment, &equInfo::zbLev);
    call.answer(proto::response_rankInfo{
        .status = Status::ok, .nType = RankAnswer::equipmentInherited, .tbEquInfo = toWire(changed)});
}

void inheritPet(Call& call, const Request& request) {
    const auto changed = inherit(call, request, call.player.pets, &petInfo::Level);
    call.answer(proto::response_rankInfo{
        .status = Status::ok, .nType = RankAnswer::petInherited, .tbPetInfo = toWire(changed)});
}

}  // namespace

void addInheritance(Features& features) {
    features.on(TreasureRequest::inheritEquipment, inheritEquipment);
    features.on(TreasureRequest::inheritPet, inheritPet);
}

}  // namespace lair::devserver
