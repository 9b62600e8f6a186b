/*
 * Fills the table in which `g_panleMgr` finds a sub-panel by its class. It needs the manager that
 * loadFrame made, and runs after the dialogs and windows but before the leftovers, which add a few
 * panels of their own to the same table. The panels listed here have no slot in `app`, so other
 * code has to go through the manager to reach one.
 */
#include "app/common/panleMgr.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/bag/Componenttoushi.h"
#include "app/views/bag/goodsDecItem.h"
#include "app/views/dungeon/Component1Baoku.h"
#include "app/views/dungeon/ComponentFb.h"
#include "app/views/offers/ComponentCZhi_VIP.h"
#include "app/views/offers/ComponentCzhixinshou.h"
#include "app/views/offers/OfferTabs.h"
#include "app/views/pets/ComponentLevUp.h"
#include "app/views/pets/ComponentLevUpStar.h"
#include "app/views/pets/ComponentTL.h"
#include "app/views/pets/petSkillPanle.h"
#include "app/views/wndPanle/Placeholders.h"
#include "app/views/wndPanle/account/ComponentGonglue.h"
#include "app/views/wndPanle/account/ComponentKefu.h"
#include "app/views/wndPanle/account/ComponentRoleInfo.h"
#include "app/views/wndPanle/account/ComponentSet.h"
#include "app/views/wndPanle/rewards/Component7Day.h"
#include "app/views/wndPanle/rewards/ComponentBaozang.h"
#include "app/views/wndPanle/rewards/ComponentCJpanle.h"
#include "app/views/wndPanle/rewards/ComponentLilian.h"
#include "app/views/wndPanle/rewards/ComponentShop.h"
#include "app/views/wndPanle/role/ComponentAttDec.h"
#include "app/views/wndPanle/role/Componentchongzhu.h"
#include "app/views/wndPanle/role/LvUpPanle.h"
#include "app/views/wndPanle/role/jinhuaPanle.h"
#include "app/views/wndPanle/role/zhuanshengPanle.h"

namespace lair {

/// The sub-panel table.
void ApplicationLayer::registerPanels() {
    // The manager is made early and so outlives the records, rules and dialogs when a login ends.
    // Whatever it destroys along with itself can no longer use them.
    app.g_panleMgr->add<Component7Day>(app);
    app.g_panleMgr->add<ComponentBaozang>(app);
    app.g_panleMgr->add<ComponentCJpanle>(app);
    app.g_panleMgr->add<ComponentLilian>(app);
    app.g_panleMgr->add<ComponentShop>(app);
    // No included header bears the name of this class or of the three after it; look for them in a
    // header that groups several panels.
    app.g_panleMgr->add<ComponentCZhi>(app);
    app.g_panleMgr->add<ComponentCZhi_cw>(app);
    app.g_panleMgr->add<ComponentCZhi_equ>(app);
    app.g_panleMgr->add<ComponentCZhi_xsmf>(app);
    // The redrawNewcomerPack hook asks the manager for this class and does nothing when it gets
    // null.
    app.g_panleMgr->add<ComponentCzhixinshou>(app);
    app.g_panleMgr->add<ComponentCZhi_VIP>(app);
    app.g_panleMgr->add<LvUpPanle>(app);
    app.g_panleMgr->add<jinhuaPanle>(app);
    app.g_panleMgr->add<zhuanshengPanle>(app);
    app.g_panleMgr->add<ComponentAttDec>(app);
    app.g_panleMgr->add<Componentchongzhu>(app);
    // This class and the four after it have no header of their own name either.
    app.g_panleMgr->add<ComponentHeishi>(app);
    app.g_panleMgr->add<ComponentHunPo>(app);
    app.g_panleMgr->add<ComponentLevReward>(app);
    app.g_panleMgr->add<ComponentMainRw>(app);
    app.g_panleMgr->add<Componenttouzi>(app);
    app.g_panleMgr->add<ComponentRoleInfo>(app);
    app.g_panleMgr->add<ComponentSet>(app);
    app.g_panleMgr->add<ComponentKefu>(app);
    app.g_panleMgr->add<ComponentGonglue>(app);
    app.g_panleMgr->add<ComponentLevUp>(app);
    app.g_panleMgr->add<ComponentLevUpStar>(app);
    app.g_panleMgr->add<ComponentTL>(app);
    app.g_panleMgr->add<petSkillPanle>(app);
    app.g_panleMgr->add<Component1Baoku>(app);
    app.g_panleMgr->add<ComponentFb>(app);
    app.g_panleMgr->add<goodsDecItem>(app);
    app.g_panleMgr->add<Componenttoushi>(app);
}

}  // namespace lair
