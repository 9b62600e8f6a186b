#pragma once

// The rewards of videos. A feature registers each of its `g_tbAdsReward` kinds as it does a request code:
//
//     void takeFreeRow(Call& call, std::optional<Int> row) { ... }
//     features.on(g_tbAdsReward::shopFree, video<takeFreeRow>);
//
// A kind that nobody registers only leaves a permit, for the follow-up request to take.

#include <optional>

#include "devserver/core/Call.h"
#include "proto/request_videoAD.h"

namespace lair::devserver {

/// Grants the reward, or refuses. `value` is what the feature passed when it started the video.
using VideoReward = void (*)(Call& call, std::optional<Int> value);

/// Takes the skip ticket that the client has used, counts the video, grants and then answers.
void rewardVideo(Call& call, const proto::request_videoAD& report, VideoReward reward);

template <VideoReward Reward>
void video(Call& call, const proto::request_videoAD& report) {
    rewardVideo(call, report, Reward);
}

/// Permits one follow-up request of a kind. Permits do not add up.
void leavePermit(Call& call, Int kind);
/// Tells whether there was one.
bool takePermit(Call& call, Int kind);

}  // namespace lair::devserver
