/*
 * Carries the loading screen from its opening to the login screen. The server list is requested
 * first, and its arrival starts the file check and the update. The update only records its latest
 * state; a timer reads that state, shows the text and, at the end, moves on to login. The player
 * may skip ahead at any point, so callbacks are tied to lifetime_, which LoginScene ends.
 */
#include "app/checkUpdate/updatewnd.h"

#include <algorithm>

#include "app/checkUpdate/LocalFiles.h"
#include "app/checkUpdate/UpdateAddresses.h"
#include "app/checkUpdate/fwqNode.h"
#include "app/common/Installation.h"
#include "app/common/Process.h"
#include "app/common/ServerTexts.h"
#include "app/common/scheduleTime.h"
#include "app/common/velk_GCCFunc_android.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/ui/Packages.h"
#include "platform/ui/ProgressBar.h"

namespace lair {
namespace {

using enum tbCheckVersionUpdate;

constexpr const char* kPackage = "A_loading";
constexpr const char* kComponent = "loadingSence";
constexpr double kSampleSeconds = 0.1;
// At 0.1 seconds a sample this lasts 10,000 seconds, a little under three hours.
constexpr Int kMostSamples = 100'000;

constexpr Int kStorePage = 1;
constexpr Int kStoreReviewPage = 2;
constexpr Int kServerListClosed = 0;
constexpr Int kUpdateLayout = 1;

/// The clock's fastest digits, first.
std::uint64_t seedFrom(const Clock& clock) {
    // Text ending in "345678" gives 876543. The last digit becomes the leading one, so openings
    // shortly after one another get widely different seeds.
    std::string digits = std::to_string(clock.seconds());
    std::ranges::reverse(digits);
    return std::stoull(digits.substr(0, 6));
}

/// Takes the downloads off the search paths for as long as it lives.
class PackagedFilesOnly {
public:
    explicit PackagedFilesOnly(storage::Files& files) : files_(files), all_(files.searchPaths()) {
        auto packaged = all_;
        // The trailing separator keeps a sibling such as "files2" from passing as part of "files".
        // It is added to both sides, so the directory itself matches too.
        const std::string writable = files.writableDirectory() / "";
        std::erase_if(packaged, [&](const storage::Path& path) { return (path / "").string().starts_with(writable); });
        files.setSearchPaths(packaged);
    }
    // Runs on an exception as well, so a failed creation does not leave the downloads hidden.
    ~PackagedFilesOnly() { files_.setSearchPaths(all_); }

private:
    storage::Files& files_;
    std::vector<storage::Path> all_;
};

}  // namespace

ui::WidgetRef createLoadingView(const Process& app) {
    try {
        // Downloaded files may be used on this first try. If they cannot be loaded, the second try
        // takes the packaged ones, and a failure there goes to the caller.
        return app.packages.create(kPackage, kComponent);
    } catch (const Slip& slip) {
        app.log.print(slip.what());
    }
    const PackagedFilesOnly packagedOnly(app.files);
    // Drops whatever the failed try had loaded, so that creation has to read the files again.
    app.packages.unloadAll();
    return app.packages.create(kPackage, kComponent);
}

void updatewnd::openWnd() {
    if (app.g_Cfg->isAndroid()) getPackage_android();
    app.serverTexts->g_sendSvTbMsg();
    app.rulesRandom.seed(seedFrom(app.clock));
    // The timer below is attached to rootLayout, so the view has to exist first.
    buildView();
    scheduleTime::scheduleByTimes(*rootLayout, kSampleSeconds, kMostSamples,
                                  lifetime_.guard([this] { sampleState(); }));
    // A list that comes after the hand-over starts no update, but must not move a test build to a public server.
    app.fwqNode->sendSv([this, &process = app, open = lifetime_.watch()] {
        // After the hand-over this object may be gone, so that branch uses only the captured
        // process.
        open.expired() ? chooseUpdateServer(process) : CheckVersion();
    });
}

void updatewnd::getPackage_android() {
    // Registered before the request, so that the answer finds its receiver.
    app.androidBridge->API_Package_android_callback(
        lifetime_.guard([this](const std::string& answer) { g_androidPackageFunc(answer); }));
    app.androidBridge->API_getPackage_android();
}

void updatewnd::g_androidPackageFunc(const std::string& answer) const {
    const auto channel = readTableText(answer);
    // An answer without "Package" leaves the name unchanged. The name matters for the server
    // choice, which compares it to tell a test build.
    if (channel && channel->text("Package")) app.g_Cfg->G_PackageName = *channel->text("Package");
}

void updatewnd::buildView() {
    rootObj = std::make_shared<ui::Widget>();
    rootObj->setName("rootObj");
    rootObj->setSize(app.stage.visibleSize());
    app.stage.scene().addChild(rootObj);
    rootLayout = createLoadingView(app);
    ui::Widget& view = rootObj->addChild(rootLayout);

    say("");
    view.child("updata").setVisible(true);
    view.child("updata").onClick(lifetime_.guard([this] { app.host.openURL(getAppURL(app)); }));
    view.child("queding.Button").onClick(lifetime_.guard([this] { app.host.endApp(); }));
    view.child("updataOld").onClick(lifetime_.guard([this] { LoginScene(); }));
    view.child("btnTeam").setVisible(false);
    if (!app.g_Cfg->isAndroid()) view.setPage("c7", kUpdateLayout);
    view.setPage("c5", kServerListClosed);
}

void updatewnd::CheckVersion() {
    // The result is not needed here: after a mismatch the cache files are gone, and the update
    // that follows fetches them again.
    CheckLocalRes(app);
    UpdateRes();
}

void updatewnd::UpdateRes() {
    // Done first because the assignment alone would build the new process while the old one still
    // exists.
    releaseAssetsMgr();
    assetsManager = std::make_unique<UpdateProcess>(app);
    assetsManager->AssetsManagerDownload([this](const UpdateProcess::Report& report) {
        // Only noted here and acted on by the timer. Reaching UpdateOver releases the process,
        // which must not happen inside one of its own callbacks.
        iType = report.state;
        if (report.percent) rootLayout->child<ui::ProgressBar>("procent_bar").setValue(double(*report.percent));
    });
}

/// Of the states reported since the last look, only the latest is shown.
void updatewnd::sampleState() {
    // A state is handled once, when it changes. Progress is handled at each look, because the
    // version in its text can change meanwhile. Before the first report both are empty and nothing
    // happens, so iType has a value in UpdateErrorDesc.
    if (std::exchange(iLastType, iType) != iType || iType == Progress) UpdateErrorDesc();
}

void updatewnd::UpdateErrorDesc() {
    switch (*iType) {
        case CreateFileError: return say("创建文件失败，请重试...");
        case NetError: return say("网络异常，请重试...");
        case Progress: return showProgress();
        case CheckFileMd5: return say("文件校验失败...");
        case UpdateFullPackageError: return say("文件检测发生异常，请重试...");
        case VersionError: return say("版本信息读取失败，请重试...");
        case UpdateOver: return finish();
        case DonwloadSucc: return rootLayout->child("text_version").setText(app.installation->get_FullVersion());
        case AppVersionLow: return showStorePage();
        case GetVersion:
        case Donwload: return;
    }
}

void updatewnd::showProgress() {
    const auto& version = app.g_Cfg->CurDownloadVer;
    // The version is set when the first package is requested; progress before that belongs to the
    // version list.
    if (!version) return say("版本检测中...");
    rootLayout->setPage("c5", kServerListClosed);
    say(concat("【", *version, "】文件解压中...请不要关闭手机"));
}

void updatewnd::showStorePage() {
    ServerTexts& texts = *app.serverTexts;
    texts.GshenheTyep = texts.G_tableMsgList.number("gameTyepGX");
    rootLayout->setPage("c2", texts.underStoreReview() ? kStoreReviewPage : kStorePage);
    rootLayout->child("updata").setVisible(true);
    say(app.g_Cfg->isAndroid() ? "请到TapTap更新最新版本1" : "请到苹果商店更新最新版本1");
}

void updatewnd::finish() {
    // The installed packages are checked once more. On a mismatch the screen stays with this
    // message, and the cache files have been removed for the next attempt.
    if (!CheckLocalRes(app)) return say("文件完整性校验失败，请重试...");
    say("文件检测完成...");
    LoginScene();
}

void updatewnd::LoginScene() {
    // A player who does not wait for the server list still needs an address to go on with.
    if (!assetsManager) chooseUpdateServer(app);
    releaseAssetsMgr();
    // From here on guarded clicks and timer calls do nothing, and a late server list takes the
    // branch that starts no update.
    lifetime_.end();
    // Needs the layout, so it comes before the member is emptied. The root object stays in the
    // scene and is handed to the login screen.
    scheduleTime::stopScheduleByTimes(*rootLayout);
    std::exchange(rootLayout, nullptr)->removeFromParent();
    openLoginScreen_(std::exchange(rootObj, nullptr));
}

}  // namespace lair
