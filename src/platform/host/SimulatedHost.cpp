/*
 * Plays the native side of a phone: requests are noted in `calls_`, and answers are made up from
 * `device`. Answers that a phone would give later go through `callLater` for the named
 * `callbacks`, or through `answer` for callbacks registered by activity methods. Both wait for the
 * stage's next frame and look the listener up only then. `callActivity` stores the callbacks it is
 * given before it runs the simulated method, so an answer finds what this call or an earlier one
 * registered.
 */
#include "platform/host/SimulatedHost.h"

#include <fmt/format.h>

#include "platform/scene/Stage.h"
#include "platform/storage/Md5.h"

namespace lair::host {
namespace {

// The result codes of an iOS login that succeeded.
constexpr Int kWeChatLoggedIn = 0;
constexpr Int kQQLoggedIn = 1;

}  // namespace

SimulatedHost::SimulatedHost(scene::Stage& stage, Device device) : device(std::move(device)), stage_(stage) {
    // The callback is read when the event fires, so the client may set or replace it long after
    // the host was built.
    const auto relay = [this](const std::string& event, Callback Callbacks::*callback) {
        stage_.listen(event, lifetime_, [this, callback] {
            // The copy keeps the function alive even if the listener replaces its own entry in
            // `callbacks`.
            if (const Callback listener = callbacks.*callback) listener();
        });
    };
    relay(scene::event::kMinimised, &Callbacks::g_AppPauseCallBack);
    relay(scene::event::kRestored, &Callbacks::g_AppResumeCallBack);
}

std::vector<SimulatedHost::Call> SimulatedHost::callsOf(std::string_view name) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

void SimulatedHost::record(std::string name, std::vector<std::string> arguments) {
    calls_.push_back({std::move(name), std::move(arguments)});
}

// The arguments are held by value, so a later change of `device` does not alter an answer under
// way. The listener is the one set when the frame comes, and an unset one is skipped.
template <class Function, class... Arguments>
void SimulatedHost::callLater(Function Callbacks::*callback, Arguments... arguments) {
    stage_.nextFrame(lifetime_, [this, callback, ... arguments = std::move(arguments)] {
        if (const Function listener = callbacks.*callback) listener(arguments...);
    });
}

void SimulatedHost::answer(const std::string& registration, std::string text) {
    stage_.nextFrame(lifetime_, [this, registration, text = std::move(text)] {
        // For a method that has registered nothing, the lookup adds an empty function, which is
        // then skipped.
        if (const AnswerCallback listener = registered_[registration]) listener(text);
    });
}

void SimulatedHost::openURL(const std::string& url) {
    record("openURL", {url});
    if (onOpenURL) onOpenURL(url);
}

void SimulatedHost::endApp() {
    record("endApp");
    if (onEndApp) onEndApp();
}

std::string SimulatedHost::API_GetFileMd5(const std::string& path) {
    return storage::md5OfFile(path).value_or("");
}

void SimulatedHost::API_qqLogin() {
    record("API_qqLogin");
    finishLogin(kQQLoggedIn);
}

void SimulatedHost::API_WechatLogin() {
    record("API_WechatLogin");
    finishLogin(kWeChatLoggedIn);
}

void SimulatedHost::finishLogin(Int successCode) {
    // Without `loginFailure`, QQ answers 1 and WeChat 0; with it set to 7, both answer 7. The
    // token and account go along in either case.
    callLater(&Callbacks::WechatLogin, device.loginFailure.value_or(successCode), device.accessToken, device.accountId);
}

void SimulatedHost::API_playAds(Int network) {
    record("API_playAds", {std::to_string(network)});
    // The default states 3, 4, 6, 5 queue four calls, each with the same network.
    for (const Int state : device.adStates) callLater(&Callbacks::g_AdsCallBack, network, state);
}

void SimulatedHost::API_AddLocalPush(const std::string& text, Int repeatUnit, Int seconds) {
    record("API_AddLocalPush", {text, std::to_string(repeatUnit), std::to_string(seconds)});
}

std::string SimulatedHost::API_getIDFV() {
    record("API_getIDFV");
    return device.uid;
}

void SimulatedHost::API_getAddQQQun(const std::string& groupNumber, const std::string& joinKey) {
    record("API_getAddQQQun", {groupNumber, joinKey});
}

void SimulatedHost::API_getMobID(const std::string& playerKey, const std::string& playerId,
                                 const std::string& serverKey, const std::string& serverId) {
    record("API_getMobID", {playerKey, playerId, serverKey, serverId});
    // Server "7" and player "42" give "link-7-42".
    callLater(&Callbacks::getMobIdHandler, Int{0}, fmt::format("link-{}-{}", serverId, playerId));
}

void SimulatedHost::API_showShareView(const Share& content, Int target) {
    share("API_showShareView", content, {std::to_string(target)});
}

void SimulatedHost::API_shareContent(const Share& content, Int target) {
    share("API_shareContent", content, {std::to_string(target)});
}

void SimulatedHost::API_showShareMenu(const Share& content, const std::vector<std::string>& pictures) {
    share("API_showShareMenu", content, pictures);
}

void SimulatedHost::share(std::string function, const Share& share, std::vector<std::string> furtherArguments) {
    // The common fields come first: a share with target 2 is recorded as content, picture, title,
    // link, "2".
    furtherArguments.insert(furtherArguments.begin(), {share.content, share.picture, share.title, share.link});
    record(std::move(function), std::move(furtherArguments));
    callLater(&Callbacks::g_ShareResult, Int{0}, std::string("success"));
}

void SimulatedHost::API_DownLoadImg(const std::string& url, std::function<void(const std::string& file)>,
                                    const std::string& userId) {
    record("API_DownLoadImg", {url, userId});
}

void SimulatedHost::API_requestNetTime() {
    record("API_requestNetTime");
}

std::optional<Int> SimulatedHost::callActivity(const ActivityCall& call) {
    // A call refused here is not recorded, and its callbacks are not stored.
    if (device.platform != kTargetAndroid || !device.activityReachable) return std::nullopt;

    std::vector<std::string> arguments;
    for (const Argument& argument : call.arguments) {
        if (const auto* number = std::get_if<Int>(&argument)) arguments.push_back(std::to_string(*number));
        if (const auto* text = std::get_if<std::string>(&argument)) arguments.push_back(*text);
        // The method's name is the key that `answer` looks up, so registering again through the
        // same method replaces the callback.
        if (const auto* callback = std::get_if<AnswerCallback>(&argument)) registered_[call.method] = *callback;
    }
    record(call.method, std::move(arguments));
    runActivityMethod(call.method);
    return call.method == "getAppVersionCode" ? device.versionCode : 0;
}

void SimulatedHost::runActivityMethod(const std::string& method) {
    // Answers are source text that returns a table. The doubled braces print as single ones:
    // package "a.b" gives return {Package = "a.b"}.
    if (method == "getPackageIds") {
        answer(registration::kChannel, fmt::format(R"(return {{Package = "{}"}})", device.package));
    }
    if (method == "initLogin") {
        answer(registration::kLogin,
               fmt::format(R"(return {{UserId = "{}", getToken = "{}", sex = 1, nickName = "{}"}})", device.accountId,
                           device.accessToken, device.nickname));
    }
    if (method == "taptapLogin") {
        answer(registration::kTapTapLogin,
               fmt::format(R"(return {{userID = "{0}", unionid = "{0}", openid = "{0}", nickName = "{1}"}})",
                           device.accountId, device.nickname));
    }
    // This test stands apart because "taptapLogin" queues two answers, the account above and the
    // verdict here. When `mayPlay` is false, no verdict comes at all.
    if ((method == "AntiAdd" || method == "taptapLogin") && device.mayPlay) answer(registration::kAntiAddiction, "");
    if (method == "showAd") {
        for (const Int state : device.adStates) answer(registration::kAds, std::to_string(state));
    }
}

}  // namespace lair::host
