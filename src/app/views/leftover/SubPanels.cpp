#include "app/views/leftover/SubPanels.h"

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "cfg/pet_D.h"

namespace lair::leftover {

void ComponentQB::openWnd(Int petId) {
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    const auto& kind = app.g_cfgMsg->rowOrBlank<cfg::pet_D>(pet ? pet->cfgID : 0);
    for (Int trait = 1; trait <= 3; ++trait) {
        child("qbName", trait).setText(kind.qbName(trait));
        child("qbDec", trait).setText(kind.qbDec(trait));
    }
}

void ComponentQB::closeWnd() {
    if (const Window* pets = app.g_WndMgr->getWnd(wnd::kPets)) pets->setPage("c2", 0);
}

void equDecItem::openWnd(Int equipmentId) {
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    // Closing alone would not do at a first showing, when the manager does not count the panel as shown yet.
    rootLayout().setVisible(piece != nullptr);
    if (!piece) return close();
    app.g_gNodeConTrol->setEquDecItem(rootLayout(), *piece);
}

}  // namespace lair::leftover
