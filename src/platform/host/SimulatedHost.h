#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/host/NativeHost.h"

namespace lair::scene {
class Stage;
}

namespace lair::host {

/// The host of the desktop build, which can also pose as a phone. It records every call, and answers on the next
/// frame as a phone would whose owner agrees to everything, unless `device` says otherwise.
class SimulatedHost final : public NativeHost {
public:
    /// The phone being simulated.
    struct Device {
        Int platform = kTargetWindows;
        std::string package;
        std::string uid = "simulated-uid";
        std::string id = "simulated-device";
        std::string logFileName = "run.log";
        std::string appVersion = "1200";
        Int versionCode = 1100;
        bool activityReachable = true;
        bool socialAppsInstalled = true;
        bool mayPlay = true;  ///< The verdict of the anti-addiction check.
        std::string accountId = "123";
        std::string accessToken = "simulated-token";
        std::string nickname = "模拟玩家";
        /// The result code of an iOS login, in place of success.
        std::optional<Int> loginFailure;
        /// The states that a video goes through: open, playing, rewarded, closed.
        std::vector<Int> adStates{3, 4, 6, 5};
    };

    /// A host function or activity method with its arguments as texts. Callbacks are left out.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    SimulatedHost(scene::Stage& stage, Device device);

    Device device;
    /// What the desktop really does beyond recording.
    std::function<void(const std::string& url)> onOpenURL;
    Callback onEndApp;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsOf(std::string_view name) const;
    /// Answers through the callback that was last given to this registration method.
    void answer(const std::string& registration, std::string text);

    Int targetPlatform() const override { return device.platform; }
    std::string deviceUid() const override { return device.uid; }
    std::string logFileName() const override { return device.logFileName; }
    void openURL(const std::string& url) override;
    void endApp() override;
    std::string API_GetDeviceID() override { return device.id; }
    std::string API_GetFileMd5(const std::string& path) override;
    std::string API_getAppVer() override { return device.appVersion; }
    bool API_CheckWechatInstall(Int) override { return device.socialAppsInstalled; }
    void API_qqLogin() override;
    void API_WechatLogin() override;
    void API_playAds(Int network) override;
    void API_AddLocalPush(const std::string& text, Int repeatUnit, Int seconds) override;
    std::string API_getIDFV() override;
    void API_getAddQQQun(const std::string& groupNumber, const std::string& joinKey) override;
    void API_getMobID(const std::string& playerKey, const std::string& playerId, const std::string& serverKey,
                      const std::string& serverId) override;
    void API_showShareView(const Share& share, Int target) override;
    void API_shareContent(const Share& share, Int target) override;
    void API_showShareMenu(const Share& share, const std::vector<std::string>& pictures) override;
    void API_requestNetTime() override;
    void API_DownLoadImg(const std::string& url, std::function<void(const std::string& file)> onSaved,
                         const std::string& userId) override;
    std::optional<Int> callActivity(const ActivityCall& call) override;

private:
    void record(std::string name, std::vector<std::string> arguments = {});
    void runActivityMethod(const std::string& method);
    void finishLogin(Int successCode);
    void share(std::string function, const Share& share, std::vector<std::string> furtherArguments);
    template <class Function, class... Arguments>
    void callLater(Function Callbacks::*callback, Arguments... arguments);

    scene::Stage& stage_;
    std::vector<Call> calls_;
    std::map<std::string, AnswerCallback> registered_;
    Lifetime lifetime_;
};

}  // namespace lair::host
