#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/host/Target.h"

namespace lair::host {

/// A function that the Android activity keeps, and later calls with its answer.
using AnswerCallback = std::function<void(const std::string& answer)>;
using Argument = std::variant<Int, std::string, AnswerCallback>;

/// A call of a static method of the Android activity, `AppActivity`.
struct ActivityCall {
    std::string method;
    std::string signature;
    std::vector<Argument> arguments;
};

/// The activity's methods that take a label and an `AnswerCallback`.
namespace registration {
inline constexpr const char* kChannel = "setPackageCallBack";
inline constexpr const char* kAds = "setAdsCallBack";
inline constexpr const char* kLogin = "setLoginCallBack";
inline constexpr const char* kTapTapLogin = "setTaptapLoginCallBack";
inline constexpr const char* kAntiAddiction = "setAntiAddCallBack";
inline constexpr const char* kGameCentreToken = "setOppoTokenCallBack";
}  // namespace registration

/// What the host calls by name. The client sets those it listens to; the host skips the others.
struct Callbacks {
    std::function<void()> g_AppPauseCallBack;
    std::function<void()> g_AppResumeCallBack;
    std::function<void(Int network, Int state)> g_AdsCallBack;
    std::function<void(const std::string& text, std::optional<Int> seconds)> g_AppstoreOffMsgCallBack;
    std::function<void(const std::string& answer)> g_getIDFACallBack;
    std::function<void(Int kind, const std::string& description)> g_ShareResult;
    std::function<void(const std::string& json)> moblinkHandler;
    std::function<void(Int kind, const std::string& linkId)> getMobIdHandler;
    std::function<void(Int code, const std::string& accessToken, const std::string& openid)> WechatLogin;
};

struct Share {
    std::string content;
    std::string picture;
    std::string title;
    std::string link;
};

/// The app's native side: the device, logins, rewarded videos, sharing. It is all that a port to a phone implements.
/// Answers never come from inside the call that asked for them, but on a later frame and under the error trap.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    Callbacks callbacks;

    // Every system.

    virtual Int targetPlatform() const = 0;
    /// The device id to use when `API_GetDeviceID` has none.
    virtual std::string deviceUid() const = 0;
    /// The name of this run's file in "LogFiles/".
    virtual std::string logFileName() const = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void endApp() = 0;
    virtual std::string API_GetDeviceID() = 0;
    /// 32 lowercase hexadecimal digits; empty for a file that cannot be read.
    virtual std::string API_GetFileMd5(const std::string& path) = 0;

    // iOS and the desktop.

    virtual std::string API_getAppVer() = 0;
    /// Whether the app with this id (22 WeChat, 24 QQ) is installed.
    virtual bool API_CheckWechatInstall(Int appId) = 0;
    virtual void API_qqLogin() = 0;
    virtual void API_WechatLogin() = 0;
    virtual void API_playAds(Int network) = 0;
    virtual void API_AddLocalPush(const std::string& text, Int repeatUnit, Int seconds) = 0;
    virtual std::string API_getIDFV() = 0;
    virtual void API_getAddQQQun(const std::string& groupNumber, const std::string& joinKey) = 0;
    virtual void API_getMobID(const std::string& playerKey, const std::string& playerId, const std::string& serverKey,
                              const std::string& serverId) = 0;
    virtual void API_showShareView(const Share& share, Int target) = 0;
    virtual void API_shareContent(const Share& share, Int target) = 0;
    virtual void API_showShareMenu(const Share& share, const std::vector<std::string>& pictures) = 0;
    virtual void API_requestNetTime() = 0;
    virtual void API_DownLoadImg(const std::string& url, std::function<void(const std::string& file)> onSaved,
                                 const std::string& userId) = 0;

    // Android.

    /// The method's result (0 when it has none), or nothing when the call could not be made.
    virtual std::optional<Int> callActivity(const ActivityCall& call) = 0;
};

}  // namespace lair::host
