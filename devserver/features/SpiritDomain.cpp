// Activating, feeding and changing the slots of the spirit domain.

#include "devserver/Feature.h"
#include "devserver/rules/Makers.h"
#include "player/formulas/PetTraining.h"
#include "player/formulas/Spirit.h"
#include "proto/request_lyuInfo.h"
#include "proto/response_lyuInfo.h"

namespace lair::devserver {
namespace {

using Request = proto::request_lyuInfo;

constexpr Int kExperiencePerMeal = 500;
// Feeding stops once this level is reached.
constexpr Int kTopLevel = 48;

// Slot ids hold the race in the hundreds, counted from 0, and the place in the last two digits:
// 305 is place 5 of the fourth race.
constexpr Int placeOf(Int slotId) {
    return slotId % 100;
}

Int slotIdOf(const Call& call, const Request& request) {
    require(call.player.rebirths() >= formulas::kSpiritDomainRebirths, "8转后开启");
    const Int id = request.id.value_or(0);
    // A missing id becomes 0 and fails at once. The place is tested apart from the hundreds, so
    // 300 is refused for its place 0.
    require(id >= 1 && id / 100 < kRaces && placeOf(id) >= 1 && placeOf(id) <= kSpiritSlotsPerRace, "位置不存在");
    return id;
}

// Returns the stored slot itself, so devour and change write straight into the player's data.
spiritSlotInfo& activatedSlot(Call& call, const Request& request) {
    spiritSlotInfo* slot = findIn(call.player.spiritSlots, slotIdOf(call, request));
    require(slot && slot->activated(), "位置尚未激活");
    return *slot;
}

void answerWith(Call& call, Int nType, const spiritSlotInfo& slot) {
    call.answer(proto::response_lyuInfo{
        .status = Status::ok, .nType = nType, .lyuInfo = toWire(Keyed<spiritSlotInfo>{{slot.id, slot}})});
}

void activate(Call& call, const Request& request) {
    const Int id = slotIdOf(call, request);
    require(!valueIn(call.player.spiritSlots, id).activated(), "位置已经激活");
    // The first slot of a race is open from the start.
    if (placeOf(id) > 1) call.charge(GoodsId::rebirthMaterial, formulas::kSpiritSlotPills);
    // The slot is stored first, and the assignment then hands that stored slot to the answer.
    answerWith(call, SpiritAnswer::activated, call.player.spiritSlots[id] = makeSpiritSlot(call, id));
}

void devour(Call& call, const Request& request) {
    spiritSlotInfo& slot = activatedSlot(call, request);
    // Checked before the charge. The last meal may carry the experience past what the top level
    // needs.
    require(formulas::spiritLevel(call.tables, slot.nExp).level < kTopLevel, "位置已满级");
    // The price depends on the place within the race and not on how far the slot has grown.
    const auto [goodsId, amount] = formulas::devourCost(call.tables, placeOf(slot.id));
    call.charge(goodsId, amount);
    slot.nExp += kExperiencePerMeal;
    answerWith(call, SpiritAnswer::devoured, slot);
}

/// Rolls the kind and the quality anew. The experience stays.
void change(Call& call, const Request& request) {
    spiritSlotInfo& slot = activatedSlot(call, request);
    call.charge(g_resCfgId::diamond, formulas::kSpiritChangeDiamonds);
    // makeSpiritSlot builds a whole new slot. Taking over just its kind and quality is what keeps
    // nExp, so assigning all of it would wipe the feeding.
    const spiritSlotInfo rolled = makeSpiritSlot(call, slot.id);
    slot.cfgID = rolled.cfgID;
    slot.yanse = rolled.yanse;
    answerWith(call, SpiritAnswer::changed, slot);
}

}  // namespace

void addSpiritDomain(Features& features) {
    features.on(SpiritRequest::activate, activate);
    features.on(SpiritRequest::devour, devour);
    features.on(SpiritRequest::change, change);
}

}  // namespace lair::devserver
