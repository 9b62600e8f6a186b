/*
 * Runs the load lists of one login in a fixed order, so that a list finds in `app` what the
 * earlier ones made. The hooks are connected last, because some of them copy pointers out of those
 * slots.
 */
#include "app/init/ApplicationLayer.h"

#include <fmt/format.h>

#include "config/Log.h"
#include "platform/core/StackTrace.h"

namespace lair {

ApplicationLayer::ApplicationLayer(const Process& process) : app{{{{{process}}}}} {}

void ApplicationLayer::load() {
    loadFrame();
    loadMessaging();
    loadStores();
    loadRules();
    loadDungeon();
    loadDuel();
    loadPopups();
    registerWindows();
    registerPanels();
    loadLeftovers();
    loadAnswers();
    connectHooks();
}

void ApplicationLayer::logLoaded(const void* object, const std::type_info& type) const {
    if (app.log.enabled()) app.log.cclog(fmt::format("LoadFile:{}->{}", object, demangled(type.name())));
}

}  // namespace lair
