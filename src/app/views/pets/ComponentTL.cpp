/*
 * Shows the selected pet's skill slots and the alchemy stones a refinement costs, and sends the
 * request for it. Opening picks the pet, and setTextPanle can then redraw on its own.
 */
#include "app/views/pets/ComponentTL.h"

#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/views/pets/PetLooks.h"
#include "player/formulas/PetTraining.h"
#include "public/define/RequestCodes.h"
#include "public/text/Concat.h"

namespace lair {

void ComponentTL::openWnd() {
    const petInfo* shown = turnToSelected();
    if (!shown) return;
    drawName(*shown);
    setTextPanle();
}

void ComponentTL::setTextPanle() {
    if (!pet()) return;
    drawSkillSlots(app, rootLayout(), *pet());
    const Int stones = formulas::mathCostLJs(*app.g_cfgMsg, *pet());
    // A cost of zero hides both the price and the button, so no free refinement can be started.
    for (const std::string_view part : {"textRes", "btnSkill"}) child(part).setVisible(stones > 0);
    child("textRes").setText(concat("炼金石：", stones));
    child("held").setVar("value", concat(app.g_bagMsg->getGoodsTbMsg(GoodsId::alchemyStone)));
    // The cost is the one captured at the last drawing, while the stock is read at the press; a
    // pet whose cost changes needs a redraw.
    onPress("btnSkill", [this, stones] {
        if (app.g_bagMsg->getGoodsTbMsg(GoodsId::alchemyStone) < stones) return toast("材料不足");
        request(PetRequest::refine);
    });
}

}  // namespace lair
