/*
 * Takes the game from the update screen to the login screen and back. The services made in the
 * constructor last as long as the client, while each login screen gets a fresh application layer
 * built on them. A layer that is replaced moves to `retired_` and is destroyed on the next frame,
 * because its own code may have asked for the replacement. clearScene destroys it at once, so it
 * is reached only from start, a frame callback or the destructor.
 */
#include "app/init/Client.h"

#include "app/checkUpdate/LocalFiles.h"
#include "app/checkUpdate/fwqNode.h"
#include "app/checkUpdate/updatewnd.h"
#include "app/common/CTimer.h"
#include "app/common/ErrorReports.h"
#include "app/common/Installation.h"
#include "app/common/ServerClock.h"
#include "app/common/ServerTexts.h"
#include "app/common/WndMgr.h"
#include "app/common/velk_GCCFunc.h"
#include "app/common/velk_GCCFunc_android.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/login/loadScene.h"
#include "config/GameDataMgr.h"
#include "platform/host/NativeHost.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"

namespace lair {
namespace {

constexpr Int kEscapeKey = 27;

}  // namespace

Client::Client(const Platform& platform, Settings settings, Log::Sink console)
    : settings_(std::move(settings)),
      console_(std::move(console)),
      cfg_{.Platform = platform.host.targetPlatform()},
      log_(cfg_, [this](std::string_view line) { writeLog(line); }),
      process_{platform, settings_, log_} {
    process_.g_Cfg = &cfg_;
    process_.loginCycle = this;
    loadServices();
    process_.installation->setSearchPaths();

    process_.errors.setHandler([this](const std::string& text) { process_.errorReports->report(text); });
    process_.stage.everyFrame(lifetime_, [this](double seconds) { process_.g_Timer->Update(seconds); });
    if (cfg_.isDesktop()) process_.stage.listen(scene::event::kEscape, lifetime_, [this] { WndProc(kEscapeKey); });
}

Client::~Client() {
    // The handler captures this client, so it goes before the parts that it uses.
    process_.errors.setHandler({});
    process_.host.callbacks = {};
    clearScene();
}

/// What outlives a login.
void Client::loadServices() {
    services_.make(process_.g_GameDataMgr);
    services_.make(process_.g_Timer, process_.errors);
    services_.make(process_.serverClock, process_.clock, log_);
    services_.make(process_.installation, process_);
    services_.make(process_.errorReports, process_);
    services_.make(process_.serverTexts, process_);
    services_.make(process_.nativeBridge, process_);
    services_.make(process_.androidBridge, process_);
    services_.make(process_.fwqNode, process_);
}

void Client::start() {
    process_.errors.run([this] {
        process_.installation->checkAppVersion();
        showUpdateScreen();
    });
}

void Client::openUpdateScreen() {
    // Ending the lifetime cancels a request that is still waiting, so two calls in one frame open
    // one update screen. The wait itself is needed because the caller may be code of the layer
    // that clearScene destroys.
    pendingUpdateScreen_.end();
    process_.stage.nextFrame(pendingUpdateScreen_, [this] { showUpdateScreen(); });
}

void Client::showUpdateScreen() {
    clearScene();
    updateScreen_ = std::make_unique<updatewnd>(process_, [this](const ui::WidgetRef& root) { showLoginScreen(root); });
    updateScreen_->openWnd();
}

void Client::showLoginScreen(const std::shared_ptr<ui::Widget>& root) {
    process_.g_GameDataMgr->rootObj = root;
    CheckValidLog(process_);
    loadApplicationLayer().g_loadScene->openWnd();
}

/// Only for when nothing of the game is on the call stack.
void Client::clearScene() {
    updateScreen_.reset();
    process_.stage.replaceScene();
    retireLayer();
    retired_.clear();
    process_.g_GameDataMgr->rootObj.reset();
}

App& Client::loadApplicationLayer() {
    retireLayer();
    layer_ = std::make_unique<ApplicationLayer>(process_);
    layer_->load();
    return layer_->app;
}

App* Client::applicationLayer() {
    return layer_ ? &layer_->app : nullptr;
}

void Client::retireLayer() {
    if (!layer_) return;
    // The timer and the error box are shared with the next layer, so they are cleared now. If this
    // waited until the old layer is destroyed, it would wipe out the error box that connectHooks
    // has set for the new one.
    process_.g_Timer->clearAllTimer();
    process_.errorReports->setErrorBox({});
    retired_.push_back(std::move(layer_));
    process_.stage.nextFrame(lifetime_, [this] { retired_.clear(); });
}

/// A phone has no console that anybody reads, so it keeps its log in a file for the upload.
void Client::writeLog(std::string_view line) {
    if (console_) console_(line);
    // This needs `process_`, which is constructed after `log_`, so nothing may be logged before
    // `process_` is complete.
    if (!cfg_.isDesktop()) process_.files.append("LogFiles/" + process_.host.logFileName(), concat(line, '\n'));
}

void Client::WndProc(Int keyCode) {
    log_.cclog("WndProc", keyCode);
    // There is no layer behind the update screen, and the slot is null until loadFrame has filled
    // it.
    if (keyCode == kEscapeKey && layer_ && layer_->app.g_WndMgr) layer_->app.g_WndMgr->closeWnd();
}

}  // namespace lair
