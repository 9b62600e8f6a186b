/*
 * Makes equipment and pets from the configuration tables and the call's random source, and hands
 * them to the player. Making and giving are separate steps: a made record is in no list until it
 * is given. Giving stores the record, enters it in the collection, answers the client and raises
 * an event, in that order. Neither giving function asks for room, so a caller that cares checks
 * first.
 */
#include "devserver/rules/Finds.h"

#include <algorithm>

#include "cfg/att_D.h"
#include "cfg/pet_D.h"
#include "devserver/Feature.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Pets.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getPetMsg.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

constexpr Int kTopGrade = 8;

/// The worse of two draws, so that the top grades stay rare.
Int drawGrade(Random& random) {
    // Grade 8 needs an 8 in both draws, a chance of 1 in 64, while grade 1 comes up in 15 of 64.
    const Int first = random.between(1, kTopGrade);
    return std::min(first, random.between(1, kTopGrade));
}

void drawSecondaryLines(Call& call, equInfo& piece, Int count) {
    std::vector<Int> open;
    for (const auto& attribute : call.tables.getCfgMsg<cfg::att_D>()) {
        // Only attributes with a positive valueAdd2 can become secondary lines.
        if (attribute.valueAdd2 > 0) open.push_back(attribute.key);
    }
    for (Int line = 1; line <= count && !open.empty(); ++line) {
        const auto drawn = open.begin() + call.random.between(0, std::ssize(open) - 1);
        piece.QHAttID.set(line, *drawn);
        piece.QHAttLev.set(line, 1);
        // Taking the drawn attribute out keeps a piece from having it twice. This comes last
        // because erasing invalidates the iterator.
        open.erase(drawn);
    }
}

void collect(Player& player, Int cfgId, Int quality) {
    collectInfo& entry = player.collection[cfgId];
    entry.id = cfgId;
    // After a find of quality 5, one of quality 3 leaves the entry at 5.
    entry.yanse = std::max(entry.yanse, quality);
}

}  // namespace

equInfo makeEquipment(Call& call, Int cfgId, Int quality, Int level) {
    equInfo piece;
    piece.id = call.newId();
    piece.cfgID = cfgId;
    piece.yanse = quality;
    piece.zbLev = level;
    // Values in braces are drawn from left to right, so a given seed yields the same pair each
    // time.
    piece.mainAttLev = {drawGrade(call.random), drawGrade(call.random)};
    drawSecondaryLines(call, piece, std::min(quality, kEquipmentSecondaryLines));
    // Quality 1 gives no socket and quality 5 draws from 2 to 4, with at least one of kRuneSockets
    // left unopened.
    piece.runeNum = std::min(call.random.between(quality / 2, quality - 1), kRuneSockets - 1);
    piece.runeMsg.set(kRuneSockets, 0);
    return piece;
}

petInfo makePet(Call& call, Int cfgId, Int quality) {
    const auto& kind = call.tables.rowOrBlank<cfg::pet_D>(cfgId);
    petInfo pet;
    pet.id = call.newId();
    pet.cfgID = cfgId;
    pet.yanse = quality;
    pet.Level = 1;
    pet.zhizi = call.random.between(floorToInt(kind.nSortmin), floorToInt(kind.nSortmax));
    // Even a pet of quality 1 gets two skill slots.
    pet.skillNum = std::clamp<Int>(quality, 2, kPetSkillSlots);
    pet.skillMsg = {kind.skill1};
    const Int attackCount = static_cast<Int>(petAttCeMsg::attckNum);
    pet.attValue.set(attackCount, std::max<Int>(floorToInt(kind.TextAttCe(attackCount)), 1));
    return pet;
}

// Worn pieces take up no room in the bag.
bool bagHasRoom(const Call& call) {
    const Int stored =
        std::ranges::count_if(call.player.equipment, [](const auto& entry) { return !entry.second.worn(); });
    return stored < formulas::bagCapacity({call.player, call.tables});
}

bool petListHasRoom(const Call& call) {
    return std::ssize(call.player.pets) < formulas::petCapacity({call.player, call.tables});
}

void giveEquipment(Call& call, const equInfo& piece) {
    call.player.equipment[piece.id] = piece;
    collect(call.player, piece.cfgID, piece.yanse);
    call.answer(proto::response_getEquMsg{
        .status = Status::ok, .nType = EquipmentAnswer::found, .tbEquInfo = toWire(Keyed<equInfo>{{piece.id, piece}})});
    // Raised last, so listeners find the piece already stored and may remove it again.
    call.raise(EquipmentFound{piece});
}

void givePet(Call& call, const petInfo& pet) {
    call.player.pets[pet.id] = pet;
    collect(call.player, pet.cfgID, pet.yanse);
    call.answer(proto::response_getPetMsg{
        .status = Status::ok, .nType = PetAnswer::caught, .tbPetInfo = toWire(Keyed<petInfo>{{pet.id, pet}})});
    call.raise(PetCaught{pet});
}

}  // namespace lair::devserver
