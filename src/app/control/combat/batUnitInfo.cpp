/*
 * Builds a fighter from a side's current figures: a role from its attributes, a pet from its
 * record. Both paths set the stats first and end in `refill`, which copies the new maxima into hit
 * points and mana. Fields that a path does not assign keep their old values, so a pet belongs in a
 * fresh unit or in one that held a pet before.
 */
#include "app/control/combat/batUnitInfo.h"

#include "player/formulas/Pets.h"
#include "player/formulas/Role.h"
#include "player/formulas/Spirit.h"
#include "public/define/RoleAttMsg.h"
#include "public/number/Whole.h"

namespace lair {

void batUnitInfo::refill() {
    status = ROLESTATUSS::alive;
    hp = maxHp;
    mp = maxMp;
    count = 0;
    bufMsg.clear();
}

void batUnitInfo::becomeRole(const formulas::Subject& side) {
    const auto number = [&](Int id) { return formulas::attribute(side, id).number(); };
    // Hit points and attacks stay `BigNum` and lose their fraction; the other attributes pass
    // through a double.
    const auto whole = [&](Int id) { return floorBigInt(formulas::attribute(side, id).value); };

    cfgID = side.player.roleId();
    maxHp = whole(RoleAttMsg::hp);
    maxMp = number(RoleAttMsg::mp);
    speed = number(RoleAttMsg::speed);
    bj = number(RoleAttMsg::baoji);
    jz = number(RoleAttMsg::jingzun);
    sb = number(RoleAttMsg::shanbi);
    attckNum = floorToInt(number(RoleAttMsg::attckNum));
    chouhen = number(RoleAttMsg::chouhen);
    dpsWl = whole(RoleAttMsg::wlDps);
    dpsMf = whole(RoleAttMsg::mfDps);
    defWL = number(RoleAttMsg::wlDef);
    defMf = number(RoleAttMsg::mfDef);
    for (Int element = 0; element < kElements; ++element) {
        // The ids of the elements must be consecutive and in the same order for damage and
        // resistance, because `mathHurtAtt` pairs the two arrays by index.
        attHurt[element] = number(RoleAttMsg::hyHurt + element);
        attHurtDef[element] = number(RoleAttMsg::hyKang + element);
    }
    baojiHurt = number(RoleAttMsg::baojiHurt);
    xiHp = number(RoleAttMsg::xiHp);
    xiMp = number(RoleAttMsg::xiMp);
    addHpOne = std::floor(number(RoleAttMsg::addHpOne));
    addMpOne = std::floor(number(RoleAttMsg::addMpOne));
    jngl = number(RoleAttMsg::jngl);
    kangyun = number(RoleAttMsg::kangyun);
    refill();
}

void batUnitInfo::becomePet(const formulas::Subject& side, const petInfo& record) {
    const formulas::PetFigures figures = formulas::petFigures(side, record);
    const auto stat = [&](PetStat kind) { return figures.stats[static_cast<Int>(kind)].value; };
    const auto rating = [&](petAttCeMsg kind) { return figures.ratings[static_cast<Int>(kind)].number(); };

    pet = record;
    cfgID = record.cfgID;
    maxHp = floorToInt(stat(PetStat::hitPoints));
    speed = stat(PetStat::speed);
    bj = rating(petAttCeMsg::baoji);
    jz = rating(petAttCeMsg::jinzun);
    sb = rating(petAttCeMsg::duoshan);
    attckNum = floorToInt(rating(petAttCeMsg::attckNum));
    chouhen = std::floor(stat(PetStat::threat));
    // A pet has one attack and one defence, which serve physical and magic hits alike.
    dpsWl = dpsMf = floorToInt(stat(PetStat::attack));
    defWL = defMf = floorToInt(stat(PetStat::defence));
    for (Int element = 0; element < kElements; ++element) {
        // `petElement` counts the elements from 1, the arrays from 0. One figure is both damage
        // and resistance.
        attHurt[element] = attHurtDef[element] = formulas::petElement(side.player, element + 1);
    }
    const Int race = formulas::petRace(side.tables, record);
    // The bonus is in percentage points: 20 on top of the plain 150 gives 170.
    baojiHurt = kPlainCritDamage + formulas::raceBonus(side, race, SpiritKind::critDamage);
    refill();
}

}  // namespace lair
