/*
 * Shows the selected pet's level, the fruits the next level takes and the stats it adds, and sends
 * the request to level up. Opening first fixes which pet is meant, and the later steps and the
 * button look that pet up again. The panel changes no pet data itself: after the checks it only
 * sends a request.
 */
#include "app/views/pets/ComponentLevUp.h"

#include "app/common/cfgMsg.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/views/pets/PetLooks.h"
#include "cfg/pet_D.h"
#include "player/formulas/PetTraining.h"
#include "public/define/RequestCodes.h"
#include "public/text/Concat.h"

namespace lair {

void ComponentLevUp::openWnd() {
    const petInfo* shown = turnToSelected();
    if (!shown) return;
    setPanle();
    setPanleAtt(*shown);
}

// Draws everything but the stat gains, which openWnd adds through setPanleAtt, so calling this
// alone leaves the gains as they were.
void ComponentLevUp::setPanle() {
    const petInfo* shown = pet();
    if (!shown) return;
    drawName(*shown);
    child("textZZ").setText(concat("资质：", *app.g_petMsg->getPetZZ(shown->id)));
    child("TextZC").setText(concat(shown->Level, "级"));
    child("textNeedCl").setText(concat("妖兽果x", formulas::mathLevUpNeedNum(shown->Level)));
    child("held").setVar("value", concat(app.g_bagMsg->getGoodsTbMsg(GoodsId::beastFruit)));
    onPress("btnLeUp", &ComponentLevUp::levelUp);
}

void ComponentLevUp::setPanleAtt(const petInfo& pet) const {
    const auto& kind = app.g_cfgMsg->rowOrBlank<cfg::pet_D>(pet.cfgID);
    const double aptitude = *app.g_petMsg->getPetZZ(pet.id);
    for (Int number = 1; number <= kPetFigures; ++number) {
        const auto at = [&](Int level) {
            return app.g_mathConTrol->mathPetBaseAtt(level, static_cast<PetStat>(number), aptitude, pet.id).value;
        };
        // Shows the gain and not the stat: the value one level up minus the present one, with the
        // same aptitude in both.
        child("TextAtt", number).setVar("value", concat(at(pet.Level + 1) - at(pet.Level)));
        child("TextAttCe", number).setVar("value", concat(kind.addAttCe(number)));
    }
}

void ComponentLevUp::levelUp() {
    if (!pet()) return;
    const Int level = pet()->Level;
    if (app.g_bagMsg->getGoodsTbMsg(GoodsId::beastFruit) < formulas::mathLevUpNeedNum(level))
        return toast("妖兽果不足");
    // A pet may reach the role's level but not pass it: with the role at 30, a pet at 29 may rise
    // and one at 30 may not.
    if (level >= app.player->level()) return toast("无法超过角色等级");
    request(PetRequest::levelUp);
}

}  // namespace lair
