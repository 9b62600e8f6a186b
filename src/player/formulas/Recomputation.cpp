/*
 * Rebuilds the derived part of a player's records in place: `roleTbMsg`, the pet aura in
 * `tbPetAddAttMsg` and the set counts in `tbTaozMsg`. A pass first clears what earlier passes
 * left, then adds birth and level, gear, role skills, talents and daily rewards, and at last turns
 * the main attributes into combat ones. Contributions are written through `player_` and read back
 * through `who_`, so both must stand for the same player. The formulas in Role.cpp decide under
 * which key a contribution gathers and how the keys combine.
 */
#include "player/formulas/Recomputation.h"

#include "cfg/att_D.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "cfg/rune_D.h"
#include "cfg/tianfu_D.h"
#include "cfg/zhuangbeiSkill_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "player/formulas/DailyLevel.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Role.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"

namespace lair::formulas {

namespace {

constexpr Int kSetTiers = 3;
constexpr Int kBornMana = 10;
constexpr Int kBornAccuracy = 70;
constexpr Int kThreatPerLevel = 40;
/// The `isDD` of the attributes that start from nothing each time.
constexpr Int kDerived = 2;

/// One pass over a player's records. Later steps read what earlier ones added, so their order is part of the rules.
class Recomputation {
public:
    Recomputation(Player& player, const Subject& who) : player_(player), who_(who), tables_(who.tables) {}

    // Cleaning comes first so that a second run does not double anything. The conversion comes
    // last because it reads the totals of the main attributes, which gear, skills, talents and
    // rewards may all have raised.
    void run() {
        cleanRoleBaseAttMsg();
        mathBaseAttMsg();
        mathRoleEquAttMsg();
        mathRoleSkillAttMsg();
        mathRoleTianfuAttMsg();
        reloadDalitLevAddAtt();
        mathRoleMainAttChangeMsg();
    }

private:
    void add(Int attribute, const BigNum& value) { addContribution(player_.roleTbMsg, tables_, attribute, value); }

    // Used for set bonuses, role skills and talents; equipment lines and runes go through plain
    // `add` and give pets nothing. `isCwu` names the aura key: a row with 62 there also raises
    // `PetAura::aptitude`.
    void addWithAuraShare(Int attribute, double value) {
        add(attribute, value);
        const Int auraKey = tables_.rowOrBlank<cfg::att_D>(attribute).isCwu;
        if (auraKey >= 1) player_.tbPetAddAttMsg[auraKey] += value;
    }

    void cleanRoleBaseAttMsg() {
        // An attribute whose `isDD` is not 2 keeps its contributions, so whatever a step adds to
        // it would pile up with each run.
        for (const auto& row : tables_.getCfgMsg<cfg::att_D>()) {
            if (row.isDD == kDerived) removeContributions(player_.roleTbMsg, tables_, row.key);
        }
        player_.tbPetAddAttMsg.clear();
        player_.tbTaozMsg.clear();
    }

    /// What the role has by birth and level.
    void mathBaseAttMsg() {
        // `mainAttribute` depends on the role's aptitude as it stands now, before this pass has
        // added gear, skills or talents.
        for (Int id = 1; id <= kMainAttributes; ++id) add(id, mainAttribute(who_, id));
        const auto& role = tables_.rowOrBlank<cfg::role_D>(player_.roleId());
        add(RoleAttMsg::attckNum, role.attckNum);
        add(RoleAttMsg::speed, role.speed);
        // The walk ends at the first id without a row, so a gap in the table would cut off the
        // attributes behind it.
        for (Int id = 1; const auto* row = tables_.getCfgMsg<cfg::att_D>(id); ++id) {
            if (row->isMath == 1 && row->baseValue > 0) add(id, row->baseValue);
        }
        add(RoleAttMsg::mp, kBornMana);
        add(RoleAttMsg::jingzun, kBornAccuracy);
        add(RoleAttMsg::addHpOne, player_.level());
        // A negative aptitude counts as 0, so threat is at least 40 a level. Aptitude 10 at level
        // 5 gives (40 + 10) × 5 = 250.
        add(RoleAttMsg::chouhen, (kThreatPerLevel + std::max(roleAptitude(who_), 0.0)) * player_.level());
    }

    /// The worn pieces, and the sets that they make up.
    void mathRoleEquAttMsg() {
        // The bonus row for each set type, taken from the last worn piece of that set.
        Keyed<Int> bonusRows;
        for (Int slot = 1; slot <= kWornSlots; ++slot) {
            const equInfo* piece = findIn(player_.equipment, player_.tbZbID[slot]);
            // Covers empty slots and also a missing piece, which can still be referred to by an
            // opponent's slots.
            if (!piece) continue;
            mathRoleEquAttMsgOne(*piece);
            if (const auto* row = tables_.getCfgMsg<cfg::zhuangbeiTao_D>(piece->cfgID)) {
                ++player_.tbTaozMsg[row->nTaozhuangType];
                bonusRows[row->nTaozhuangType] = row->taoSkill;
            }
        }
        // Waits until all slots are counted, since the tiers reached depend on the final number of
        // pieces.
        for (const auto& [set, worn] : player_.tbTaozMsg) addSetBonus(bonusRows[set], worn);
    }

    void mathRoleEquAttMsgOne(const equInfo& piece) {
        const auto addLine = [this](const EquipmentLine& line) { add(line.attribute, line.value); };
        for (Int line = 1; line <= kEquipmentMainLines; ++line) addLine(mainLine(tables_, piece, line));
        // A piece with an empty `QHAttLev` contributes no secondary lines.
        if (!piece.QHAttLev.empty()) {
            for (Int line = 1; line <= kEquipmentSecondaryLines; ++line) addLine(secondaryLine(who_, piece, line));
        }
        for (Int socket = 1; socket <= kRuneSockets; ++socket) {
            const Int rune = piece.runeMsg[socket];
            if (rune > 0) add(tables_.rowOrBlank<cfg::rune_D>(rune).attID, runeValue(who_, rune).value);
        }
    }

    // Tiers add up instead of replacing each other. With thresholds 2, 4 and 6, four worn pieces
    // give the values of tiers 1 and 2. A threshold of 0 switches a tier off.
    void addSetBonus(Int bonusRow, Int worn) {
        const auto& bonus = tables_.rowOrBlank<cfg::zhuangbeiSkill_D>(bonusRow);
        for (Int tier = 1; tier <= kSetTiers; ++tier) {
            const Int needed = bonus.open_num(tier);
            if (needed > 0 && worn >= needed) addWithAuraShare(bonus.attID, bonus.value(tier));
        }
    }

    void mathRoleSkillAttMsg() {
        for (Int index = 1; index <= tbGameConst::SkillMaxNum; ++index) {
            mathRoleSkillAttMsgOne(index, roleSkillId(who_, index));
        }
    }

    void mathRoleSkillAttMsgOne(Int index, Int skillId) {
        const Int level = roleSkillLevel(who_, index);
        if (level <= 0) return;
        const auto& skill = tables_.rowOrBlank<cfg::roleSkill_D>(skillId);
        // Stands before the attribute check so that a skill without an attribute still counts its
        // mana cost. It uses the uncapped level: `costMpAdd` 5 at level 20 adds 10.
        if (skill.costMp > 0) add(RoleAttMsg::addMpOne, skill.costMpAdd * 0.1 * level);
        if (skill.attID <= 0) return;
        // The learned level may exceed what the player is currently allowed; the attribute is
        // granted for the allowed part.
        const Int capped = std::min(level, maxRoleSkillLevel(player_));
        addWithAuraShare(skill.attID, roleSkillValues(tables_, skillId, capped)[1]);
    }

    void mathRoleTianfuAttMsg() {
        for (const auto& [position, talent] : player_.talents) {
            if (talent.lev <= 0) continue;
            const auto& row = tables_.rowOrBlank<cfg::tianfu_D>(talent.cfgID);
            if (row.attID <= 0) continue;
            // A level above the talent's maximum counts as the maximum.
            addWithAuraShare(row.attID, talentValue(tables_, talent.cfgID, std::min(talent.lev, row.maxLev)));
        }
    }

    /// The rewards of the daily task level.
    void reloadDalitLevAddAtt() {
        const DailyLevel daily = dailyLevel(who_.localPlayer(), player_.value(otherDBMsgID::daliyExp));
        // A fixed amount added to every reward, not a percentage: a reward of 12.5 with a top-up
        // of 3 becomes 15 after the floor. Profiles that do not top up keep the unrounded 12.5.
        const double topUp = vipBenefit(who_, VipBenefit::dailyReward);
        for (Int id = 1; const double* reward = findIn(daily.rewards, id); ++id) {
            add(id, who_.profile.topsUpDailyRewards ? std::floor(*reward + topUp) : *reward);
        }
    }

    /// What each point of the six main attributes is worth in a fight.
    void mathRoleMainAttChangeMsg() {
        using namespace RoleAttMsg;
        const Profile& profile = who_.profile;
        // One rate serves both physical and magic defence.
        const double toughness = profile.defencePerConstitution + talentSum(who_, Talent::defencePerConstitution);
        // No target below is itself a source, so the six conversions do not feed each other.
        convert(liliang,
                {{wlDps, 2 + talentSum(who_, Talent::attackPerStrength)}, {wlDef, profile.defencePerStrength}});
        convert(minjie, {{baoji, 0.1}, {shanbi, 0.1}, {jingzun, 0.1}});
        convert(zhihui, {{mfDps, 2 + talentSum(who_, Talent::magicPerWisdom)}, {mp, 1}});
        convert(tizhi,
                {{hp, 4 + talentSum(who_, Talent::hitPointsPerConstitution)}, {mfDef, toughness}, {wlDef, toughness}});
        convert(xinyun, {{addExp, 0.1}, {addCoin, profile.coinBonusPerLuck}});
        convert(xuemai, {{tongshuai, 0.1}, {speed, 0.1}});
    }

    void convert(Int source, std::initializer_list<std::pair<Int, double>> gainsPerPoint) {
        // Read once, as the full composite with its percentage applied: 50 points at a gain of 2
        // add 100 to the target.
        const BigNum points = attribute(who_, source).value;
        for (const auto& [target, gain] : gainsPerPoint) {
            // Skipping a gain of 0 avoids a pointless entry; profile rates may be 0.
            if (gain != 0) add(target, byBigInt(points, gain));
        }
    }

    Player& player_;
    const Subject who_;
    const cfg::Tables& tables_;
};

}  // namespace

void recompute(Player& player, const cfg::Tables& tables) {
    for (Int slot = 1; slot <= kWornSlots; ++slot) {
        // Done before the pass, so that the player's records no longer name a piece that is not
        // there.
        const Int worn = player.tbZbID[slot];
        if (worn > 0 && !player.equipment.contains(worn)) player.tbZbID.set(slot, 0);
    }
    Recomputation(player, {player, tables}).run();
}

void recomputeOpponent(Player& opponent, const Subject& challenger) {
    Recomputation(opponent, opponentOf(challenger, opponent)).run();
}

}  // namespace lair::formulas
