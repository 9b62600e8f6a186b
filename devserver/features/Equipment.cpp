// Wearing, improving and decomposing equipment.

#include <algorithm>

#include "cfg/zhuangbei_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Salvage.h"
#include "player/formulas/Equipment.h"
#include "proto/request_getEquMsg.h"
#include "proto/response_getEquMsg.h"

namespace lair::devserver {
namespace {

using Request = proto::request_getEquMsg;

// An enhancement grows less likely with every level, and from some level on a failure may cost one.
constexpr Int kPercentLostPerLevel = 2;
// The chance falls from 100 percent at level 0 to 80 at level 10, and stays at 40 from level 30
// on.
constexpr Int kLowestPercent = 40;
constexpr Int kRiskyFromLevel = 10;
// A share of the failures, not of all attempts. At level 10, 20 percent fail, so 5 percent of all
// attempts lower the piece and 15 percent leave it as it was.
constexpr Int kSetbackPercent = 25;

// Gives the stored piece, so changes made through the reference are kept.
equInfo& pieceOf(Call& call, std::optional<Int> id) {
    return existing(findIn(call.player.equipment, id.value_or(0)), "装备不存在");
}

// The status carries more than success in some answers: the slot when a piece is worn or taken
// off, and the outcome when it is enhanced.
proto::response_getEquMsg report(Int nType, const equInfo& piece, Int status = Status::ok) {
    return {.status = status, .nType = nType, .tbEquInfo = toWire(Keyed<equInfo>{{piece.id, piece}})};
}

// Wearing.

Int slotOf(const Call& call, const equInfo& piece) {
    const Int slot = formulas::equipmentRow(call.tables, piece.cfgID).nType;
    // The slot is used as an index into the worn pieces, so a kind of equipment whose slot lies
    // outside them is refused.
    require(slot >= 1 && slot <= kWornSlots, "装备不存在");
    return slot;
}

void wear(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    require(!piece.worn(), "装备已穿戴");
    const Int slot = slotOf(call, piece);
    // An empty slot holds 0 and finds no piece. When the slot is taken, two answers go out, first
    // for the old piece and then for the new one. Unlike takeOff, a swap needs no room, since as
    // many pieces stay unworn as before.
    if (equInfo* replaced = findIn(call.player.equipment, call.player.tbZbID[slot])) {
        replaced->inRole = 0;
        auto silently = report(EquipmentAnswer::takenOff, *replaced, slot);
        silently.szerror = "replaced";
        call.answer(silently);
    }
    // The mark on the piece and the id in the slot say the same thing twice, so wear and takeOff
    // change both together.
    piece.inRole = 1;
    call.player.tbZbID.set(slot, piece.id);
    call.answer(report(EquipmentAnswer::worn, piece, slot));
}

void takeOff(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    require(piece.worn(), "装备未穿戴");
    require(!bagIsFull(call), "背包已满");
    const Int slot = slotOf(call, piece);
    piece.inRole = 0;
    call.player.tbZbID.set(slot, 0);
    call.answer(report(EquipmentAnswer::takenOff, piece, slot));
}

void toggleLock(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    piece.isClock = !piece.locked();
    call.answer(report(EquipmentAnswer::lockToggled, piece));
}

// Improving.

void levelUp(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    // The price goes by the level before the raise, so a piece going from 4 to 5 pays what level 4
    // asks.
    call.charge(GoodsId::blackIron, formulas::equipmentLevelMaterials(piece));
    ++piece.zbLev;
    call.answer(report(EquipmentAnswer::levelledUp, piece));
}

/// The secondary lines that can go a grade up or down.
std::vector<Int> movableLines(const equInfo& piece, Int step) {
    std::vector<Int> lines;
    for (Int line = 1; line <= kEquipmentSecondaryLines; ++line) {
        const Int grade = piece.QHAttLev[line] + step;
        // Lines without an attribute are passed over. A line at grade 0 cannot go down, and one at
        // the top grade cannot go up.
        if (piece.QHAttID[line] > 0 && grade >= 0 && grade <= formulas::kTopLineGrade) lines.push_back(line);
    }
    return lines;
}

// Rolls once for success and a second time only when a failure is risky.
Int rollOutcome(Random& random, const equInfo& piece) {
    const auto happens = [&random](Int percent) { return random.between(1, 100) <= percent; };
    if (happens(std::max(100 - kPercentLostPerLevel * piece.QHLev, kLowestPercent))) return EnhanceOutcome::raised;
    // Without a line that can go down there is no setback, since enhance would have none to pick
    // from.
    const bool risky = piece.QHLev >= kRiskyFromLevel && !movableLines(piece, EnhanceOutcome::lowered).empty();
    return risky && happens(kSetbackPercent) ? EnhanceOutcome::lowered : EnhanceOutcome::unchanged;
}

void enhance(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    // The second condition makes sure that a success finds a line to raise.
    require(!formulas::fullyEnhanced(piece) && !movableLines(piece, EnhanceOutcome::raised).empty(), "装备已强化满级");
    // Paid before the roll, so a failed attempt costs as much as a successful one.
    call.charge(GoodsId::refinedIron, formulas::enhanceMaterials(call.player, piece));

    const Int outcome = rollOutcome(call.random, piece);
    const Int line = outcome == EnhanceOutcome::unchanged ? 0 : pickOne(call.random, movableLines(piece, outcome));
    piece.QHAttLev.set(line, piece.QHAttLev[line] + outcome);
    // The outcome is itself the step, so the level of the piece and the grade of the chosen line
    // move together.
    piece.QHLev += outcome;
    record(call, Deed::equipmentEnhanced);

    // The client learns the outcome from the status and the line from the value, which is 0 when
    // nothing changed.
    auto answer = report(EquipmentAnswer::enhanced, piece, outcome);
    answer.value = line;
    call.answer(answer);
}

// Sockets.

void addSocket(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    // Allows one extra socket for each piece, however few it has.
    require(piece.goodsUse < 1, "装备已使用过凹槽+1");
    require(piece.runeNum < kRuneSockets, "6凹槽无法+1");
    // The kit depends on how many sockets there are now, so it is charged before the number goes
    // up.
    call.charge(GoodsId::socketKit(piece.runeNum), 1);
    ++piece.runeNum;
    ++piece.goodsUse;
    call.answer(report(EquipmentAnswer::socketAdded, piece));
}

void chargeHammerFor(Call& call, Int rune) {
    if (formulas::runeNeedsHammer(call.tables, rune)) call.charge(GoodsId::runeHammer, 1);
}

void inlayRune(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    const Int rune = request.value.value_or(0);
    // The id comes from the request. Without this check other goods could be charged and put into
    // a socket.
    require(g_getTypeByCfgID(rune) == g_cfgType::mingwen, "符文不存在");
    // The lowest empty socket is used, so a gap left by removeRune is filled first: with 1 and 3
    // taken, the rune goes into 2. With all 3 of 3 taken the search ends at 4, and the request is
    // refused.
    Int socket = 1;
    while (piece.runeMsg[socket] > 0) ++socket;
    require(socket <= piece.runeNum, "没有空的凹槽");
    call.charge(rune, 1);
    chargeHammerFor(call, rune);
    piece.runeMsg.set(socket, rune);
    call.answer(report(EquipmentAnswer::runeInlaid, piece));
}

void removeRune(Call& call, const Request& request) {
    equInfo& piece = pieceOf(call, request.id);
    // Here the value is the number of a socket, while inlayRune reads a rune from it.
    const Int socket = request.value.value_or(0);
    const Int rune = piece.runeMsg[socket];
    require(rune > 0, "凹槽中没有符文");
    chargeHammerFor(call, rune);
    piece.runeMsg.set(socket, 0);
    call.grant(rune, 1);
    call.answer(report(EquipmentAnswer::runeRemoved, piece));
}

// Decomposing.

void decompose(Call& call, const std::vector<Int>& ids, Int nType) {
    require(!ids.empty(), "装备不存在");
    for (const Int id : ids) {
        // A copy, because the stored piece is erased before salvage reads it. An id listed twice
        // is refused the second time, as the piece is gone by then.
        const equInfo piece = pieceOf(call, id);
        require(!piece.locked(), "装备锁定");
        require(!piece.worn(), "请先卸下装备");
        call.player.equipment.erase(id);
        salvage(call, piece);
    }
    call.answer(proto::response_getEquMsg{.status = Status::ok, .nType = nType, .tbEquMsg = ids});
}

void decomposeOne(Call& call, const Request& request) {
    decompose(call, {request.id.value_or(0)}, EquipmentAnswer::decomposed);
}

void decomposeMany(Call& call, const Request& request) {
    decompose(call, proto::entries(request.tbClientMsg), EquipmentAnswer::decomposedMany);
}

}  // namespace

void addEquipment(Features& features) {
    features.on(EquipmentRequest::wear, wear);
    features.on(EquipmentRequest::takeOff, takeOff);
    features.on(EquipmentRequest::toggleLock, toggleLock);
    features.on(EquipmentRequest::levelUp, levelUp);
    features.on(EquipmentRequest::enhance, enhance);
    features.on(EquipmentRequest::addSocket, addSocket);
    features.on(EquipmentRequest::inlayRune, inlayRune);
    features.on(EquipmentRequest::removeRune, removeRune);
    features.on(EquipmentRequest::decompose, decomposeOne);
    features.on(EquipmentRequest::decomposeMany, decomposeMany);
}

}  // namespace lair::devserver
