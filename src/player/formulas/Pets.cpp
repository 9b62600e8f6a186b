/*
 * Computes a pet's figures from its own record, its table rows and what the role lends it:
 * command, race bonuses and the pet aura. The public stat and rating functions all end in `statOf`
 * or `ratingOf`, which take a `Shared` so that `petFigures` sums skills and command once for nine
 * results. The aura in `tbPetAddAttMsg` and the role's attributes are filled by Recomputation.cpp,
 * so a change of gear, talents or role skills shows here after that pass has run.
 */
#include "player/formulas/Pets.h"

#include "cfg/petSkill_D.h"
#include "cfg/petStarLevExp_D.h"
#include "cfg/pet_D.h"
#include "player/formulas/Role.h"
#include "player/formulas/Spirit.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/RoleAttMsg.h"
#include "public/number/Whole.h"

namespace lair::formulas {

namespace {

/// Where the bonuses of a pet's stat or rating come from.
struct Sources {
    Int attribute = 0;  ///< of its skills and the aura
    Int spiritKind = 0;
    double perCommand = 0;
};

// Indexed by the value of `PetStat`, counted from 1, so the rows must stay in the order of that
// enum. Threat gains nothing from command.
constexpr Numbered<Sources, 5> kStatSources{{{
    {RoleAttMsg::wlDps, SpiritKind::attack, 0.5},
    {RoleAttMsg::wlDef, SpiritKind::defence, 0.2},
    {RoleAttMsg::hp, SpiritKind::hitPoints, 1.5},
    {RoleAttMsg::speed, SpiritKind::speed, 0.3},
    {RoleAttMsg::chouhen, SpiritKind::threat, 0},
}}};

// Indexed by `petAttCeMsg` in the same way. `perCommand` stays 0 because ratings take command at
// the profile's `petRatingPerCommand` instead.
constexpr Numbered<Sources, 4> kRatingSources{{{
    {RoleAttMsg::baoji, SpiritKind::crit},
    {RoleAttMsg::jingzun, SpiritKind::accuracy},
    {RoleAttMsg::shanbi, SpiritKind::dodge},
    {RoleAttMsg::attckNum, SpiritKind::attackCount},
}}};

struct Bonus {
    double flat = 0;
    double percent = 0;
};

/// What each stat and rating of a pet draws on besides the pet itself.
struct Shared {
    double command = 0;
    /// Of the pet's skills and the aura.
    Keyed<double> bonuses;
};

// The aura is merged into the skill sums here, so a caller that adds it again for the same
// attribute would count it twice.
Shared sharedBy(const Subject& who, const petInfo& pet) {
    return {attribute(who, RoleAttMsg::tongshuai).number(), withPetAura(who.player, petSkillSums(who, pet))};
}

// Flat and percentage bonuses sit in the same map, the percentage under a key derived from the
// attribute's.
Bonus bonusOf(const Shared& shared, Int attribute) {
    return {valueIn(shared.bonuses, attribute), valueIn(shared.bonuses, getAttPctKey(attribute))};
}

const cfg::pet_D& kindOf(const Subject& who, const petInfo& pet) {
    return who.tables.rowOrBlank<cfg::pet_D>(pet.cfgID);
}

double ratingBeforeBonuses(const Subject& who, const petInfo& pet, petAttCeMsg rating, Int level, double command) {
    const Int number = static_cast<Int>(rating);
    const cfg::pet_D& kind = kindOf(who, pet);
    const double race = raceBonus(who, kind.zhongzhu, kRatingSources[number].spiritKind);
    // Attack count ignores level and command, and its race bonus is added as a number, not as a
    // percentage: 2 of its own, 1 from the aura and 1 from the race make 4.
    if (rating == petAttCeMsg::attckNum) {
        return pet.attValue[number] + valueIn(who.player.tbPetAddAttMsg, PetAura::attackCount) + race;
    }
    const double grown = kind.TextAttCe(number) + kind.addAttCe(number) * level;
    // Command is added before the race percentage and so is raised by it: 40 grown, 30 command at
    // 0.2 and a race bonus of 10 give (40 + 6) × 1.1 = 50.6.
    return (grown + command * who.profile.petRatingPerCommand) * (1 + race / 100);
}

/// Compared entry by entry; the greater pet comes first.
using SortKey = std::pair<std::array<double, 4>, Int>;

// The deployment slot leads in the three named orders, so among deployed pets the higher
// `batIndex` comes first. Equal ranks fall back to the id, the greater first.
SortKey sortKey(const Subject& who, const petInfo& pet, Int order) {
    const auto slot = static_cast<double>(pet.batIndex);
    const auto level = static_cast<double>(pet.Level);
    const auto quality = static_cast<double>(pet.yanse);
    const double aptitude = petAptitude(who, pet);
    switch (order) {
        case petSortType::Lev: return {{slot, level, quality, aptitude}, pet.id};
        case petSortType::zz: return {{slot, aptitude, quality, level}, pet.id};
        case petSortType::yans: return {{slot, quality, level, aptitude}, pet.id};
        // The sort is descending, so the negated id lists pets by ascending id: -3 is greater than
        // -7, which puts pet 3 before pet 7.
        default: return {{-static_cast<double>(pet.id)}, pet.id};
    }
}

}  // namespace

Int petCapacity(const Subject& who) {
    const Int bought = who.player.value(otherDBMsgID::petMaxBuy) * tbGameConst::petBagBuyaddNum;
    // Both grants are summed before the floor in the return, so two halves make a whole place.
    const double granted = talentSum(who, Talent::petPlaces) + vipBenefit(who, VipBenefit::petPlaces);
    return tbGameConst::basePetNum + bought + floorToInt(granted);
}

Int petRace(const cfg::Tables& tables, const petInfo& pet) {
    return tables.rowOrBlank<cfg::pet_D>(pet.cfgID).zhongzhu;
}

double petAptitude(const Subject& who, const petInfo& pet) {
    const cfg::pet_D& kind = kindOf(who, pet);
    const double aura = valueIn(who.player.tbPetAddAttMsg, PetAura::aptitude);
    const double stars = pet.starLev * 0.3;
    const double race = raceBonus(who, kind.zhongzhu, SpiritKind::aptitude);
    if (!who.profile.gradesPetAptitude) return pet.zhizi + aura + stars + race;
    // Here the pet's own aptitude is capped by its kind and counts for nine tenths, while quality
    // adds 2.5 a grade. With `zhizi` 100, a cap of 90, 2 stars and quality 4 that is 81 + 0.6 + 10
    // = 91.6 before aura and race.
    return std::min<double>(pet.zhizi, kind.nSortmax) * 0.9 + aura + stars + pet.yanse * 2.5 + race;
}

std::vector<Int> sortedPets(const Subject& who, Int order) {
    std::vector<SortKey> keys;
    for (const auto& [id, pet] : who.player.pets) keys.push_back(sortKey(who, pet, order));
    std::ranges::sort(keys, std::greater{});
    std::vector<Int> ids;
    ids.reserve(keys.size());
    for (const auto& [ranks, id] : keys) ids.push_back(id);
    return ids;
}

namespace {

// `level` and `aptitude` may be hypothetical, but `shared` must come from `sharedBy` for the same
// pet.
PetFigure statOf(const Subject& who, const petInfo& pet, PetStat stat, Int level, double aptitude, bool floored,
                 const Shared& shared) {
    const Int number = static_cast<Int>(stat);
    const Sources sources = kStatSources[number];
    const cfg::pet_D& kind = kindOf(who, pet);
    const double born = kind.baseValue(number);
    // Growth is proportional to the born value: born 10, level 20, aptitude 5 and a divisor of 100
    // give 10 + 20 × 5 / 100 × 10 = 20.
    const double grown = std::floor(born + level * aptitude / who.profile.petGrowthDivisors[number] * born);

    const Bonus bonus = bonusOf(shared, sources.attribute);
    // The race bonus joins the other percentages by addition: 10 and 5 multiply by 1.15, not by
    // 1.1 × 1.05.
    const double percent = bonus.percent + raceBonus(who, kind.zhongzhu, sources.spiritKind);
    const BigNum own = byBigInt(grown + bonus.flat, 1 + percent / 100, floored || who.profile.alwaysFloorsPetStats);
    // Floored on its own and added after the percentages, so they do not raise it: 25 command at
    // 0.5 gives 12.
    const double commandBonus = std::floor(shared.command * sources.perCommand);
    return {own.toDouble() + commandBonus, own.shortText(), commandBonus};
}

// The VIP percentage acts on the base, which is floored before the flat bonus joins and the
// attribute's percentage multiplies both. Reordering these steps changes the result.
Figure ratingOf(const Subject& who, const petInfo& pet, petAttCeMsg rating, Int level, const Shared& shared) {
    const double vip = vipBenefit(who, VipBenefit::petRatingPercent);
    const double base = std::floor(ratingBeforeBonuses(who, pet, rating, level, shared.command) * (1 + vip / 100));
    const Bonus bonus = bonusOf(shared, kRatingSources[static_cast<Int>(rating)].attribute);
    const BigNum value = byBigInt(base + bonus.flat, 1 + bonus.percent / 100);
    return {value, value.shortText()};
}

}  // namespace

PetFigure petStat(const Subject& who, const petInfo& pet, PetStat stat, Int level, double aptitude, bool floored) {
    return statOf(who, pet, stat, level, aptitude, floored, sharedBy(who, pet));
}

PetFigure petStat(const Subject& who, const petInfo& pet, PetStat stat, bool floored) {
    return petStat(who, pet, stat, pet.Level, petAptitude(who, pet), floored);
}

Figure petRating(const Subject& who, const petInfo& pet, petAttCeMsg rating, std::optional<Int> level) {
    return ratingOf(who, pet, rating, level.value_or(pet.Level), sharedBy(who, pet));
}

// The stats are asked for unfloored, so they match `petStat` with its default argument; the
// profile can still force the floor.
PetFigures petFigures(const Subject& who, const petInfo& pet) {
    const Shared shared = sharedBy(who, pet);
    const double aptitude = petAptitude(who, pet);
    PetFigures figures;
    for (Int stat = 1; stat <= figures.stats.size(); ++stat) {
        figures.stats.entries[stat - 1] =
            statOf(who, pet, static_cast<PetStat>(stat), pet.Level, aptitude, false, shared);
    }
    for (Int rating = 1; rating <= figures.ratings.size(); ++rating) {
        figures.ratings.entries[rating - 1] = ratingOf(who, pet, static_cast<petAttCeMsg>(rating), pet.Level, shared);
    }
    return figures;
}

double petElement(const Player& player, Int element) {
    return valueIn(player.tbPetAddAttMsg, PetAura::element(element));
}

Int starExperience(const cfg::Tables& tables, Int starLevel) {
    return tables.rowOrBlank<cfg::petStarLevExp_D>(starLevel).getExp;
}

// All grades of a family share one collection entry: skills 32 and 37 both look up 31.
SkillFamily petSkillFamily(const Player& player, Int skillId) {
    const collectInfo entry = valueIn(player.collection, petSkillFamilyId(skillId));
    return {entry.lev, entry.nExp};
}

Int petSkillProficiencyNeeded(const cfg::Tables& tables, Int skillLevel) {
    // Levels below 1 use the row of level 1.
    return tables.rowOrBlank<cfg::petStarLevExp_D>(std::max<Int>(skillLevel, 1)).getExp2;
}

PetSkillValues petSkillValues(const cfg::Tables& tables, Int skillId, Int skillLevel) {
    const auto& skill = tables.rowOrBlank<cfg::petSkill_D>(skillId);
    const auto value = [&](Int number) -> std::optional<double> {
        // A base of 0 or less marks the value as absent, even if the row has a growth for it.
        // Otherwise growth counts from the first level: base 5 and growth 2 give 11 at level 3.
        if (skill.baseValue(number) <= 0) return std::nullopt;
        return skill.baseValue(number) + skill.addVa(number) * skillLevel;
    };
    return {{value(1), value(2), value(3)}};
}

// `sums` is taken by value, so the caller's map stays untouched.
Keyed<double> petSkillSums(const Subject& who, const petInfo& pet, Keyed<double> sums) {
    const auto add = [&](Int attribute, std::optional<double> value) {
        if (attribute > 0 && value) sums[attribute] = addBigInt(sums[attribute], *value).toDouble();
    };
    for (Int slot = 1; slot <= kPetSkillSlots; ++slot) {
        const Int skillId = pet.skillMsg[slot];
        if (skillId == 0) continue;
        const auto& skill = who.tables.rowOrBlank<cfg::petSkill_D>(skillId);
        // Without a first attribute the whole skill is passed over, its second one included. The
        // third value is not summed here.
        if (skill.attID1 <= 0) continue;
        const PetSkillValues values = petSkillValues(who.tables, skillId, petSkillFamily(who.player, skillId).level);
        add(skill.attID1, values[1]);
        add(skill.attID2, values[2]);
    }
    return sums;
}

Keyed<double> withPetAura(const Player& player, Keyed<double> sums) {
    for (const auto& [key, value] : player.tbPetAddAttMsg) sums[key] += value;
    return sums;
}

}  // namespace lair::formulas
