/*
 * Rolls fresh records from the configuration tables with the call's random source and returns them
 * without storing them with the player. Equipment, pets and spirit slots are built in one go,
 * while a talent tree is filled position by position under limits that depend on earlier picks.
 * The draws share one sequence, so adding, dropping or moving one changes what a fixed seed yields
 * from there on.
 */
#include "devserver/rules/Makers.h"

#include <algorithm>

#include "cfg/att_D.h"
#include "cfg/lingyu_D.h"
#include "cfg/pet_D.h"
#include "cfg/tianfu_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Pets.h"
#include "public/cfg/Tables.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

/// The `openType` of what is found in every dungeon.
constexpr Int kAnywhere = 0;
constexpr Int kTopGrade = 8;
constexpr Int kTalentTiers = 10;
/// The talents are listed from the plainest up, and each tier may draw on so many more of them.
constexpr Int kTalentsOpenedPerTier = 8;

template <class Row>
void addFoundOn(std::vector<Int>& found, const cfg::Tables& tables, Int dungeon, Int floor) {
    for (const auto& row : tables.getCfgMsg<Row>()) {
        // The row's floor is a minimum: a piece with floor 5 is found on 5 and on every later
        // floor of its dungeon.
        if ((row.openType == kAnywhere || row.openType == dungeon) && row.floor <= floor) found.push_back(row.key);
    }
}

void rollSecondaryLines(Call& call, equInfo& piece) {
    std::vector<Int> attributes;
    for (const auto& row : call.tables.getCfgMsg<cfg::att_D>()) {
        if (row.valueAdd2 > 0) attributes.push_back(row.key);
    }
    // One line for each step of quality, or fewer when the attributes run out.
    for (Int line = 1; line <= piece.yanse && !attributes.empty(); ++line) {
        piece.QHAttID.set(line, pickOne(call.random, attributes));
        piece.QHAttLev.set(line, 0);
        // Removed once drawn, so no two lines share an attribute.
        std::erase(attributes, piece.QHAttID[line]);
    }
}

}  // namespace

// Each step up succeeds one time in three: quality 1 stays in 2 of 3 rolls, and quality 2 comes in
// 2 of 9 if more lies above. The loop stops at `best`, and a `best` of 1 draws nothing.
Int rollQuality(Random& random, Int best) {
    Int quality = 1;
    while (quality < best && random.between(1, 3) == 1) ++quality;
    return quality;
}

std::vector<Int> equipmentFoundOn(const cfg::Tables& tables, Int dungeon, Int floor) {
    std::vector<Int> found;
    addFoundOn<cfg::zhuangbei_D>(found, tables, dungeon, floor);
    addFoundOn<cfg::zhuangbeiTao_D>(found, tables, dungeon, floor);
    return found;
}

std::vector<Int> petsFoundIn(const cfg::Tables& tables, Int dungeon, Int command) {
    std::vector<Int> found;
    for (const auto& row : tables.getCfgMsg<cfg::pet_D>()) {
        // Pets of every dungeon are held back by command alone, and pets bound to a dungeon by the
        // dungeon alone.
        if (row.openType == kAnywhere ? row.open <= command : row.openType == dungeon) found.push_back(row.key);
    }
    return found;
}

equInfo makeEquipment(Call& call, Int cfgId, Int quality, Int level) {
    // Checked before an id is taken or anything is drawn.
    require(!formulas::equipmentRow(call.tables, cfgId).name.empty(), "装备不存在");
    quality = std::clamp<Int>(quality, 1, kTopQuality);
    equInfo piece{.id = call.newId(), .cfgID = cfgId, .yanse = quality, .zbLev = std::max<Int>(level, 1)};
    for (Int line = 1; line <= kEquipmentMainLines; ++line) {
        // Quality 1 draws grades from 1 to 4 and quality 4 from 2 to 7. From quality 5 on, the
        // upper end stays at 8.
        piece.mainAttLev.set(line, call.random.between((quality + 1) / 2, std::min(quality + 3, kTopGrade)));
    }
    rollSecondaryLines(call, piece);
    // Quality 4 draws from 2 up to 4 sockets, or up to kRuneSockets if that is lower.
    piece.runeNum = call.random.between(quality / 2, std::min(quality, kRuneSockets));
    piece.runeMsg.set(kRuneSockets, 0);
    return piece;
}

petInfo makePet(Call& call, Int cfgId, Int quality) {
    const auto& row = existing(call.tables.getCfgMsg<cfg::pet_D>(cfgId), "宠物不存在");
    quality = std::clamp<Int>(quality, 1, kTopQuality);
    // Fields are initialised in the order written, so the aptitude is drawn before the skill
    // slots. Quality 4 gives 2 plus 1 to 3 slots, capped at kPetSkillSlots.
    petInfo pet{.id = call.newId(),
                .cfgID = cfgId,
                .Level = 1,
                .zhizi = call.random.between(floorToInt(row.nSortmin), floorToInt(row.nSortmax)),
                .yanse = quality,
                .skillNum = std::min(2 + call.random.between(quality / 3, quality / 2 + 1), kPetSkillSlots),
                .skillMsg = {row.skill1}};
    for (const auto rating : {petAttCeMsg::baoji, petAttCeMsg::jinzun, petAttCeMsg::duoshan, petAttCeMsg::attckNum}) {
        const auto position = static_cast<Int>(rating);
        // Rounded down but never below 1, so a rating under 1 in the table still counts.
        pet.attValue.set(position, std::max<Int>(floorToInt(row.TextAttCe(position)), 1));
    }
    return pet;
}

Keyed<talentInfo> makeTalentTree(Call& call) {
    Keyed<talentInfo> tree;
    Keyed<Int> used;
    for (Int position = 1; position <= kTalentTiers * talentInfo::kPerTier; ++position) {
        talentInfo talent{.id = position};
        std::vector<Int> choices;
        for (const auto& row : call.tables.getCfgMsg<cfg::tianfu_D>()) {
            // Tier 1 chooses among keys up to 8 and tier 2 among keys up to 16. A talent drops out
            // once it has been placed as often as its row's number allows.
            if (row.key <= talent.tier() * kTalentsOpenedPerTier && used[row.key] < row.number)
                choices.push_back(row.key);
        }
        // The tree ends at the first position with nothing left to choose, so it may be short but
        // has no gaps.
        if (choices.empty()) break;
        talent.cfgID = pickOne(call.random, choices);
        ++used[talent.cfgID];
        tree[position] = talent;
    }
    return tree;
}

spiritSlotInfo makeSpiritSlot(Call& call, Int slotId) {
    std::vector<Int> kinds;
    for (const auto& row : call.tables.getCfgMsg<cfg::lingyu_D>()) kinds.push_back(row.key);
    // The kind is drawn before the quality, and an empty table is refused by pickOne.
    return {.id = slotId, .cfgID = pickOne(call.random, kinds), .yanse = rollQuality(call.random), .isJihuo = 1};
}

}  // namespace lair::devserver
