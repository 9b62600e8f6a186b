/*
 * Ties a sub-panel to the pet selected on the pets screen. It keeps only the id, and pet() looks
 * the record up each time, so a pet that has gone is noticed. turnToSelected must run first, as
 * the other methods depend on that id.
 */
#include "app/views/pets/PetPanel.h"

#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/pets/B_Pet.h"

namespace lair {

const petInfo* PetPanel::turnToSelected() {
    // No selection becomes id 0, and a failed lookup then hides the content.
    petID_ = app.g_WndMgr->getWnd<B_Pet>()->cutTouchID().value_or(0);
    child("content").setVisible(pet() != nullptr);
    return pet();
}

const petInfo* PetPanel::pet() const {
    return app.g_petMsg->getpetTbMsg(petID_);
}

void PetPanel::drawName(const petInfo& pet) const {
    setQualityText(child("petName"), app.g_getNameConTrol->getAllMsg(pet.cfgID).name, pet.yanse);
}

void PetPanel::request(Int nType, std::optional<Int> value) const {
    if (pet()) app.g_svSendMsgControl->request_getPetMsg(nType, petID_, value);
}

}  // namespace lair
