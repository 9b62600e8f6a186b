#pragma once

#include <memory>
#include <vector>

#include "app/common/LoginCycle.h"
#include "app/common/Process.h"
#include "app/init/Singletons.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "config/Settings.h"
#include "platform/core/Lifetime.h"

namespace lair {

namespace ui {
class Widget;
}
class ApplicationLayer;
class updatewnd;

/// One running game on a platform. It owns what lasts from start to exit, and the application layer, which lasts
/// from a login screen to the next update screen. Clients share nothing, so several can run in one process.
class Client final : public LoginCycle {
public:
    /// `console` receives every line of the log.
    Client(const Platform& platform, Settings settings, Log::Sink console);
    ~Client();

    /// Prepares the installation and opens the update screen. From there on the stage's frames drive everything.
    void start();

    Process& process() { return process_; }

    void openUpdateScreen() override;
    App& loadApplicationLayer() override;
    App* applicationLayer() override;

private:
    void loadServices();
    void showUpdateScreen();
    void showLoginScreen(const std::shared_ptr<ui::Widget>& root);
    void clearScene();
    void retireLayer();
    void writeLog(std::string_view line);
    void WndProc(Int keyCode);

    const Settings settings_;
    const Log::Sink console_;
    Cfg cfg_;
    Log log_;
    Process process_;
    Singletons services_;
    std::unique_ptr<updatewnd> updateScreen_;
    std::unique_ptr<ApplicationLayer> layer_;
    /// Layers that were replaced during this frame, and whose code may still be on the call stack.
    std::vector<std::unique_ptr<ApplicationLayer>> retired_;
    Lifetime pendingUpdateScreen_;
    Lifetime lifetime_;
};

}  // namespace lair
