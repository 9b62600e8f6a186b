/*
 * Turns a unit's race into a percentage, and that into a bonus or a roll. The queries rest on one
 * lookup, which answers nothing unless the unit exists, is of the wanted race and has a side with
 * enough rebirths; the rest come out as zero or false. Only the ghost's revival keeps state, the
 * ids that have risen, which must be cleared before each duel.
 */
#include "app/control/batPk/RaceSkills.h"

#include "app/common/cfgMsg.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "cfg/pet_D.h"
#include "cfg/role_D.h"
#include "platform/core/Random.h"
#include "player/formulas/Spirit.h"

namespace lair {

namespace {

constexpr Int kRebirthsNeeded = 6;

Int raceOf(const cfg::Tables& tables, const batUnitInfo& unit) {
    if (duel::isRole(unit.index)) return tables.rowOrBlank<cfg::role_D>(unit.cfgID).nTypeIndex;
    return tables.rowOrBlank<cfg::pet_D>(unit.cfgID).zhongzhu;
}

}  // namespace

bool RaceSkills::openZhongZhuSkill(Int unit) const {
    return duel::recordsOf(app, duel::getNtype(unit)).player.rebirths() >= kRebirthsNeeded;
}

std::optional<double> RaceSkills::getZhongZhuSkillValue(Int unit, Race race) const {
    const batUnitInfo* record = app.g_batTbMsgPK->getBatInfo(unit);
    const auto wanted = static_cast<Int>(race);
    // The null test must stay first, as raceOf needs the record. Both tables have to number races
    // as the enum does, beast 1 to ghost 5.
    if (!record || raceOf(*app.g_cfgMsg, *record) != wanted || !openZhongZhuSkill(unit)) return std::nullopt;
    return formulas::raceValue(duel::recordsOf(app, duel::getNtype(unit)), wanted);
}

bool RaceSkills::rolls(Int unit, Race race) const {
    const std::optional<double> percent = getZhongZhuSkillValue(unit, race);
    // A value of 25 passes on a draw of 25 and fails on 26.
    return percent && static_cast<double>(app.rulesRandom.between(1, 100)) <= *percent;
}

double RaceSkills::isZhongZhuSkillYS(Int defender) const {
    // A value of 12 becomes 1200; a unit of another race adds 0.
    return getZhongZhuSkillValue(defender, Race::beast).value_or(0) * 100;
}

bool RaceSkills::isZhongZhuSkillRX(Int unit, Int other) const {
    if (!rolls(unit, Race::humanoid)) return false;
    app.g_batRoleSkillContorlPK->toBojBuf(other, EffectId::freeze, 0, 1, unit);
    return true;
}

void RaceSkills::touch(Int actor, Int target) const {
    isZhongZhuSkillRX(actor, target);
    isZhongZhuSkillRX(target, actor);
}

double RaceSkills::isZhongZhuSkillChong(Int unit) const {
    return getZhongZhuSkillValue(unit, Race::insect).value_or(0);
}

bool RaceSkills::isZhongZhuSkillFlong(Int defender) const {
    return rolls(defender, Race::dragon);
}

bool RaceSkills::isZhongZhuSkillGui(Int unit) {
    // A failed roll is not recorded, so the unit may roll again later. A passed one proves that
    // the record dereferenced below exists.
    if (GuiSkill_.contains(unit) || !rolls(unit, Race::ghost)) return false;
    GuiSkill_.insert(unit);
    app.g_batContorlPK->FuhuoContorl(unit, app.g_batTbMsgPK->getBatInfo(unit)->maxHp);
    return true;
}

}  // namespace lair
