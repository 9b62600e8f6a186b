/*
 * Fills the callbacks through which records, rules and messaging reach windows and dialogs. It
 * must run after the load lists: a lambda reads its slot when it is called, but a bind_front on a
 * slot copies the pointer at once and would keep a null if the slot were still empty.
 */
#include "app/common/ErrorReports.h"
#include "app/common/FrameHooks.h"
#include "app/control/baseConTrol.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/newGuide.h"
#include "app/control/roleAttConTrol.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/newGuideMsg.h"
#include "app/init/ApplicationLayer.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/C_EquContorl.h"
#include "app/views/guide/A_story.h"
#include "app/views/guide/newGuideWnd.h"
#include "app/views/offers/ComponentCzhixinshou.h"
#include "app/views/panle/A_Error.h"
#include "app/views/panle/b_helpPanle.h"
#include "app/views/panle/touchDDPanle.h"
#include "app/views/pets/B_Pet.h"
#include "app/views/role/B_Role.h"

namespace lair {

/// The few calls that go from a lower floor to a higher one.
void ApplicationLayer::connectHooks() {
    app.hooks->continueGuide = [this] { app.g_newGuideWnd->continueGuide(); };
    app.hooks->openHelp = [this](Int helpId) { app.g_b_helpPanle->openWnd(helpId); };
    app.hooks->closeTouchBlocker = [this] { app.g_touchDDPanle->closeWnd(); };
    app.hooks->setItemCallback = std::bind_front(&baseConTrol::setItemCallback, app.g_baseConTrol);
    // roleAttConTrol is made after the hooks and therefore goes before them. The guard stops a
    // late call from reaching it through the copied pointer.
    app.hooks->delRegisterAttLisener =
        lifetime_.guard(std::bind_front(&roleAttConTrol::delRegisterAttLisener, app.g_roleAttConTrol));
    app.recordHooks->attItemByChangeNumber =
        std::bind_front(&roleAttConTrol::attItemByChangeNumber, app.g_roleAttConTrol);
    app.recordHooks->redrawRoleSheet = [this] {
        // A null from getWnd skips the redraw, so a record can report a change without knowing
        // which windows exist.
        if (auto* sheet = app.g_WndMgr->getWnd<B_Role>()) sheet->reloadWnd();
    };
    app.recordHooks->redrawPetDetail = [this] {
        if (auto* pets = app.g_WndMgr->getWnd<B_Pet>()) pets->setPetDecPanl();
    };
    app.recordHooks->redrawNewcomerPack = [this] {
        if (auto* pack = app.g_panleMgr->getPannelwd<ComponentCzhixinshou>()) pack->setBtn();
    };
    app.recordHooks->raiseSignInBubble = [this] { app.g_gNodeConTrol->setMaoPaoMsg(G_MaoPaoMsgType::loginReward, 1); };
    app.recordHooks->showEquipment = [this](Int mode, Int id) { app.g_WndMgr->showWnd<C_EquContorl>(mode, id); };
    // Without std::cref, bind_front would store a copy of the whole of `app`.
    app.recordHooks->confirm = std::bind_front(&confirm, std::cref(app));
    app.g_newGuide->views = {.openOverlay = std::bind_front(&newGuideWnd::openWnd, app.g_newGuideWnd),
                             .closeOverlay = std::bind_front(&newGuideWnd::closeWnd, app.g_newGuideWnd),
                             .openStory = std::bind_front(&A_story::openWnd, app.g_A_story)};
    app.g_svSendMsgControl->onGuideGroupFinished = [this](Int group) {
        app.g_newGuideMsg->setTbGuideOfstatus(group, newGuideMsg::kFinished);
    };
    // The error reports belong to the client and outlive this layer, so a report may still come
    // when `g_A_Error` is about to go.
    app.errorReports->setErrorBox(lifetime_.guard([this](const std::string& text) { app.g_A_Error->openWnd(text); }));
}

}  // namespace lair
