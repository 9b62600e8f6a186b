#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/checkUpdate/UpdateProcess.h"
#include "platform/ui/Widget.h"

namespace lair {

struct Process;

/// The view that the update screen and the login screen share. When a downloaded one does not parse, it is the
/// packaged one: a bad update must not take away the screen that fetches the next.
ui::WidgetRef createLoadingView(const Process& app);

/// The first screen of every start and of every return to the login. It gathers what the login needs, runs the update
/// and shows how that goes, then hands its interface root to the login screen.
class updatewnd {
public:
    using HandOver = std::function<void(const ui::WidgetRef& rootObj)>;

    updatewnd(const Process& app, HandOver openLoginScreen) : app(app), openLoginScreen_(std::move(openLoginScreen)) {}

    /// Builds the screen on the running scene, which must be empty.
    void openWnd();
    void UpdateloadSucc() { rootLayout->setPage("c3", 1); }

private:
    void getPackage_android();
    void g_androidPackageFunc(const std::string& answer) const;
    void buildView();
    void CheckVersion();
    void UpdateRes();
    void releaseAssetsMgr() { assetsManager.reset(); }

    void sampleState();
    void UpdateErrorDesc();
    void showProgress();
    void showStorePage();
    void finish();
    void say(std::string_view text) { rootLayout->child("Tips").setText(text); }
    void LoginScene();

    const Process& app;
    HandOver openLoginScreen_;
    ui::WidgetRef rootObj;
    ui::WidgetRef rootLayout;
    /// The state last reported, and the one last shown.
    std::optional<tbCheckVersionUpdate> iType;
    std::optional<tbCheckVersionUpdate> iLastType;
    std::unique_ptr<UpdateProcess> assetsManager;
    Lifetime lifetime_;
};

}  // namespace lair
