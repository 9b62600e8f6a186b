/*
 * Fills the table in which `g_WndMgr` finds a window by its class, for calls such as showWnd and
 * getWnd. It runs before loadLeftovers, so `app.leftovers` is still null while these lines run.
 */
#include "app/common/WndMgr.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/a_mainSence.h"
#include "app/views/bag/B_Bag.h"
#include "app/views/bag/C_EquContorl.h"
#include "app/views/duel/B_FbBatPk.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/ComponentFubenPanle.h"
#include "app/views/islands/B_Daoyu.h"
#include "app/views/islands/rankPanle.h"
#include "app/views/mail/b_mail.h"
#include "app/views/offers/OfferLists.h"
#include "app/views/pets/B_Pet.h"
#include "app/views/pets/B_mShuoChang.h"
#include "app/views/role/B_Role.h"
#include "app/views/role/SkillPanle.h"
#include "app/views/role/tuanfuPanle.h"
#include "app/views/role/tuanfuPanleTujian.h"
#include "app/views/role/tujianPanle.h"

namespace lair {

/// The window table.
void ApplicationLayer::registerWindows() {
    app.g_WndMgr->add<a_mainSence>(app);
    app.g_WndMgr->add<b_mail>(app);
    app.g_WndMgr->add<ComponentCZhi_djz>(app);
    app.g_WndMgr->add<ComponentCZhi_yueka>(app);
    // The redrawRoleSheet hook looks this window up by class, as redrawPetDetail does with B_Pet
    // and reloadTreasury with B_FbBat.
    app.g_WndMgr->add<B_Role>(app);
    app.g_WndMgr->add<SkillPanle>(app);
    app.g_WndMgr->add<tuanfuPanle>(app);
    app.g_WndMgr->add<tuanfuPanleTujian>(app);
    app.g_WndMgr->add<tujianPanle>(app);
    app.g_WndMgr->add<B_Pet>(app);
    app.g_WndMgr->add<B_mShuoChang>(app);
    app.g_WndMgr->add<B_FbBat>(app);
    app.g_WndMgr->add<ComponentFubenPanle>(app);
    app.g_WndMgr->add<rankPanle>(app);
    app.g_WndMgr->add<B_Daoyu>(app);
    app.g_WndMgr->add<B_FbBatPk>(app);
    app.g_WndMgr->add<B_Bag>(app);
    // The showEquipment hook opens this one with a mode and an id.
    app.g_WndMgr->add<C_EquContorl>(app);
}

}  // namespace lair
