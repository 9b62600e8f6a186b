#pragma once

#include <optional>
#include <string>
#include "app/control/Rules.h"
#include "platform/core/Lifetime.h"
#include "player/Keyed.h"

namespace lair {

/// Plays a video for a reward and reports it to the server, which grants the reward. A kind is a `g_tbAdsReward`.
///
///     app.rewardedAds->setADSFunc(g_tbAdsReward::bzDouble, lifetime().guard([this] { ... }));
///     app.rewardedAds->g_API_playAds(g_tbAdsReward::bzDouble);
///
/// There is one video at a time: a result counts for the kind that was started last.
class RewardedAds {
public:
    explicit RewardedAds(const Rules& context);

    /// What to run after each video of a kind, until it is replaced.
    void setADSFunc(Int kind, Callback function) { functions_[kind] = std::move(function); }
    void getADSFunc(Int kind) const;

    /// Without a kind, the last one is used again. A skip ticket or the ad-free card spares the player the video,
    /// unless `noGoods`.
    void g_API_playAds(std::optional<Int> kind = {}, std::optional<Int> value = {}, bool noGoods = false);
    /// Seconds since the kind was last started.
    Int getadsTime(Int kind) const;

private:
    enum class State : Int { NoReady, Error, Ready, Open, Playing, Closed, Rewarded };

    bool maySkip() const;
    void simulateVideo();
    void g_AdsCallBack(Int network, State state);
    void g_AdsCallBack_android(const std::string& text);
    void explainFailure(State state) const;
    void reportStarted(Int network) const;
    void reportWatched(Int network, Callback answered) const;
    Callback rewardCallback();

    const Rules& app;
    Int g_adsRewardedType_ = 0;
    Keyed<Callback> functions_;
    Keyed<std::optional<Int>> adsValue_;
    Keyed<Int> startTimes_;
    Lifetime lifetime_;
};

}  // namespace lair
