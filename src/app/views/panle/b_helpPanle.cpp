/*
 * Shows one row of help_D, its name as the title and its des as the body. An unknown id is only
 * logged, and a box that is already open keeps its page.
 */
#include "app/views/panle/b_helpPanle.h"

#include "app/common/cfgMsg.h"
#include "cfg/help_D.h"
#include "config/Log.h"

namespace lair {

void b_helpPanle::openWnd(Int helpId) {
    const auto* help = app.g_cfgMsg->getCfgMsg<cfg::help_D>(helpId);
    if (!help) return app.log.cclog("help_D has no page", helpId);
    show({.package = "d_node", .component = "ComponentHelp", .backdropOpacity = 50.0F / 255});
    onPress("closeBtn", &b_helpPanle::closeWnd);
    child("textName").setText(help->name);
    child("ggDecList.item1").setText(help->des);
}

void b_helpPanle::closeWnd() {
    Popup::closeWnd();
    forgetLastError();
}

}  // namespace lair
