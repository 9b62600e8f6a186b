// Hits, healing, deaths and the choice of targets.

#include "app/control/batPk/DuelView.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batMathPK.h"
#include "app/control/batPk/batPetSkillContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "public/define/Palette.h"

namespace lair {

/// An attack that is under way lands even if either party has fallen since it began.
void batContorlPK::ptAttckContorl(Int attackerId, Int targetId, const std::optional<BigNum>& skillAmount) {
    const batUnitInfo* attacker = app.g_batTbMsgPK->getBatInfo(attackerId);
    const batUnitInfo* target = app.g_batTbMsgPK->getBatInfo(targetId);
    if (!attacker || !target) return;
    // A dodge ends the whole hit: no damage, no crit and no healing for the attacker.
    if (app.g_batMathPK->mathDuoshan(attacker->jz, target->sb, targetId)) {
        return statusContorl(targetId, batStatusTypes::sb);
    }

    const bool crit = app.g_batMathPK->mathBaoji(attacker->bj, target->bj, targetId);
    // A skill's amount takes the place of the attacker's dpsWl and meets defMf instead of defWL.
    BigNum damage = skillAmount ? batMathPK::mathHurtMF(*attacker, *target, *skillAmount)
                                : batMathPK::mathHurtWl(*attacker, *target);
    if (crit) {
        statusContorl(attackerId, batStatusTypes::Bj);
        damage = combat::mathHurtBaoji(*attacker, damage);
    }
    hurtContorl(targetId, damage, crit);

    // The attacker gains its own xiHp, whatever the hit dealt. If it has fallen, zhiliaoContorl
    // heals nothing, as revive is not set.
    if (attacker->xiHp <= 0) return;
    zhiliaoContorl(attackerId, attacker->xiHp);
    view_->showAnimaZhilieo(attackerId);
}

void batContorlPK::hurtContorl(Int id, const BigNum& damage, bool crit) {
    batUnitInfo* unit = app.g_batTbMsgPK->getBatInfo(id);
    if (!unit || !MaxBigInt(damage, 0)) return;
    if (!MaxBigInt(unit->hp, 0)) return deadContorl(*unit);

    // Fractions are dropped: a damage of 12.7 takes 12 hit points and shows 12.
    const BigNum dealt = floorBigInt(damage);
    unit->hp = subBigInt(unit->hp, dealt);
    // A death can lead straight to a revival that refills hp, so hp must not be written after this
    // call.
    if (!MaxBigInt(unit->hp, 0)) deadContorl(*unit);
    view_->createHurtPiaozi(id, dealt, crit ? FloatingNumber::crit : FloatingNumber::damage);
}

void batContorlPK::zhiliaoContorl(Int id, const BigNum& amount, HealOptions options) {
    batUnitInfo* unit = app.g_batTbMsgPK->getBatInfo(id);
    if (!unit || !MaxBigInt(amount, 0)) return;
    // Must come before the alive test, which would turn the dead away. An amount that is not above
    // zero has already returned, so it revives nobody.
    if (options.revive) unit->status = ROLESTATUSS::alive;
    if (!unit->alive()) return;

    unit->hp = addBigInt(unit->hp, amount);
    // With 90 of 100 hit points a heal of 30 ends at 100, yet the number shown is 30.
    if (MaxBigInt(unit->hp, unit->maxHp)) unit->hp = unit->maxHp;
    if (!options.noNumber) view_->createHurtPiaozi(id, amount, FloatingNumber::heal);
}

void batContorlPK::deadContorl(batUnitInfo& unit) {
    const Int id = unit.index;
    // The status changes before any skill runs, so that the death skills already find the unit
    // fallen.
    unit.status = ROLESTATUSS::death;
    view_->deatItem(id);

    if (!duel::isRole(id)) {
        app.g_batRoleSkillContorlPK->showSkillFactory(openSkillMsg::death, duel::roleOf(duel::getNtype(id)), id);
        app.g_batPetSkillContorlPK->showSkillFactory(openSkillMsg::death, id);
    }
    // Comes last, so a ghost's full hit points replace those that a revival skill may have set. A
    // role's death wakes no skills but still gets this roll.
    app.g_batRoleSkillContorlPK->races.isZhongZhuSkillGui(id);
}

void batContorlPK::FuhuoContorl(Int id, const std::optional<BigNum>& hitPoints) {
    batUnitInfo* unit = app.g_batTbMsgPK->getBatInfo(id);
    if (!unit) return;
    unit->status = ROLESTATUSS::alive;
    if (hitPoints) unit->hp = *hitPoints;
    view_->deatItemFh(id);
}

void batContorlPK::statusContorl(Int id, batStatusTypes outcome) const {
    if (outcome == batStatusTypes::Bj) return view_->createStausPiaozi(id, "暴击", COLOR::ORANGE_YELLOW);
    // Any outcome but Bj is shown as a dodge.
    view_->createStausPiaozi(id, "躲闪", COLOR::LIGHT_SKY_BLUE);
}

Targets batContorlPK::getAttckObjRan2(Int count, Int actor) const {
    return app.g_batMathPK->mathFbBatRoleObj2(count, duel::getNtype(actor));
}

Targets batContorlPK::getAttckObjRan(Int count, Int actor) const {
    return app.g_batMathPK->mathFbBatRoleObj(count, duel::getNtype(actor));
}

Targets batContorlPK::getAttckObjFriend(Int count, Int actor) const {
    // mathFbBatRoleObj draws from the side that faces the one it is given, so passing the opposite
    // side yields the actor's own.
    return app.g_batMathPK->mathFbBatRoleObj(count, duel::facing(duel::getNtype(actor)));
}

}  // namespace lair
