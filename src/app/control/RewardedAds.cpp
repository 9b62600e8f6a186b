/*
 * Runs one rewarded video from start to reward. `g_API_playAds` notes the kind, its value and the
 * start time, reports the start, and then skips, simulates or plays the video. The result comes
 * back through `g_AdsCallBack` or, on Android, `g_AdsCallBack_android`, which report it to the
 * server and see that the function set for the kind is run. `g_adsRewardedType_` links the two
 * halves, so that function must be set before the result arrives.
 */
#include "app/control/RewardedAds.h"

#include <charconv>

#include "app/common/_action.h"
#include "app/common/scheduleTime.h"
#include "app/common/velk_GCCFunc.h"
#include "app/common/velk_GCCFunc_android.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "config/Cfg.h"
#include "platform/core/Clock.h"
#include "platform/host/NativeHost.h"
#include "player/formulas/Vip.h"
#include "public/define/RequestCodes.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// The ad networks, as the host numbers them.
constexpr Int YUMI_REARD = 1;
constexpr Int INMOBI_REARD = 2;
constexpr Int INMOBI_INTER = 3;
constexpr Int INMOBI_FULLVIDEO = 4;

constexpr Int kUsualNetwork = 1;
constexpr Int kSimulatedSeconds = 10;

/// The server's number for a network; nothing for one whose ads earn no reward.
std::optional<Int> reportedNetwork(Int network) {
    switch (network) {
        case YUMI_REARD: return 1;
        case INMOBI_REARD: return 2;
        // The two numberings differ here: the host's 4 is the server's 3, because the host's 3 has
        // no number at the server.
        case INMOBI_FULLVIDEO: return 3;
        case INMOBI_INTER:
        default: return std::nullopt;
    }
}

}  // namespace

RewardedAds::RewardedAds(const Rules& context) : app(context) {
    app.host.callbacks.g_AdsCallBack =
        lifetime_.guard([this](Int network, Int state) { g_AdsCallBack(network, static_cast<State>(state)); });
}

void RewardedAds::getADSFunc(Int kind) const {
    // Runs a copy, so the function may replace itself through `setADSFunc` while it runs.
    if (const Callback function = valueIn(functions_, kind)) function();
}

Int RewardedAds::getadsTime(Int kind) const {
    return app.clock.seconds() - valueIn(startTimes_, kind);
}

void RewardedAds::g_API_playAds(std::optional<Int> kind, std::optional<Int> value, bool noGoods) {
    g_adsRewardedType_ = kind.value_or(g_adsRewardedType_);
    // Stored even when absent, so a value from an earlier start of the kind is not sent again.
    adsValue_[g_adsRewardedType_] = value;
    startTimes_[g_adsRewardedType_] = app.clock.seconds();
    // Servers are used to hearing of a start twice.
    reportStarted(kUsualNetwork);
    reportStarted(kUsualNetwork);
    app.g_countMsg->addTbCount(TBCountKEY::ads);

    if (!noGoods && maySkip()) return reportWatched(kUsualNetwork, rewardCallback());
    if (app.g_Cfg->isDesktop()) return simulateVideo();
    if (!app.g_Cfg->isAndroid()) return app.host.API_playAds(YUMI_REARD);
    app.androidBridge->API_playAds_android_callback(
        lifetime_.guard([this](const std::string& state) { g_AdsCallBack_android(state); }));
    app.androidBridge->API_playAds_android();
}

bool RewardedAds::maySkip() const {
    return app.g_bagMsg->getGoodsTbMsg(GoodsId::adSkipTicket) > 0 || formulas::holdsAdFreeCard(*app.player);
}

void RewardedAds::simulateVideo() {
    const auto secondsLeft = std::make_shared<Int>(kSimulatedSeconds);
    // Eleven runs: the toasts count from 10 down to 0, and the run that shows 0 also delivers the
    // result as if a video had ended.
    app.g_scheduleTime->scheduleByTimes(lifetime_, 1, kSimulatedSeconds + 1, [this, secondsLeft] {
        app.g_action->ts_vorn_antion(concat("看广告", *secondsLeft), {.testIndex = -1});
        if ((*secondsLeft)-- > 0) return;
        app.g_action->ts_vorn_antion("完毕", {.testIndex = -2});
        g_AdsCallBack(YUMI_REARD, State::Rewarded);
    });
}

void RewardedAds::g_AdsCallBack(Int network, State state) {
    closeConnectItem(app);
    explainFailure(state);
    const auto reported = reportedNetwork(network);
    // Failures are explained for every network, but one without a server number goes no further:
    // no report and no reward.
    if (!reported) return;
    if (state == State::Playing) reportStarted(*reported);
    if (state == State::Rewarded) reportWatched(*reported, rewardCallback());
}

void RewardedAds::g_AdsCallBack_android(const std::string& text) {
    closeConnectItem(app);
    Int number = 0;
    // Text that does not start with a number, or whose number does not fit, is dropped; "6" is
    // `Rewarded`.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return;
    const auto state = static_cast<State>(number);
    explainFailure(state);
    if (state == State::Playing) reportStarted(kUsualNetwork);
    if (state != State::Rewarded) return;
    reportWatched(kUsualNetwork, {});
    // Runs as soon as the report is handed over, whereas the other paths pass the function along
    // as `answered`.
    getADSFunc(g_adsRewardedType_);
}

void RewardedAds::explainFailure(State state) const {
    if (state == State::NoReady) app.g_action->ts_vorn_antion("暂时没有视频源，请稍后再来1", {.testIndex = -1});
    if (state == State::Error) app.g_action->ts_vorn_antion("暂时没有视频源，请稍后再来", {.testIndex = -1});
}

void RewardedAds::reportStarted(Int network) const {
    app.g_svSendMsgControl->request_videoAD(network, VideoReport::started);
}

void RewardedAds::reportWatched(Int network, Callback answered) const {
    app.g_svSendMsgControl->request_videoAD(network, VideoReport::watched, g_adsRewardedType_, std::move(answered),
                                            valueIn(adsValue_, g_adsRewardedType_));
}

Callback RewardedAds::rewardCallback() {
    // The kind is read when the callback runs, so it is the one started last by then.
    return lifetime_.guard([this] { getADSFunc(g_adsRewardedType_); });
}

}  // namespace lair
