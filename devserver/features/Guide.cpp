// The new-player guide: which groups are finished, and the rewards of its steps.

#include "devserver/rules/Guide.h"

#include <algorithm>

#include "cfg/new_tip_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "proto/request_newGuide.h"
#include "proto/response_newGuide.h"

namespace lair::devserver {
namespace {

struct GuideRewards {
    static constexpr const char* kName = "guideRewards";

    Keyed<Int> paidAt;  ///< By step.
};

/// Leaves out the statuses: the client has marked them already, and may be ahead of this answer.
void acknowledge(Call& call, const proto::request_newGuide& request) {
    call.answer(proto::response_newGuide{.status = Status::ok, .nType = request.nType});
}

void finishGroup(Call& call, const proto::request_newGuide& request) {
    const auto inGroup = [&](const cfg::new_tip_D& step) { return step.nType == request.id; };
    require(std::ranges::any_of(call.tables.getCfgMsg<cfg::new_tip_D>(), inGroup), "引导不存在");
    call.account.guide[*request.id] = kGuideGroupFinished;
    acknowledge(call, request);
}

void claimReward(Call& call, const proto::request_newGuide& request) {
    const auto& step = existing(call.tables.getCfgMsg<cfg::new_tip_D>(request.id), "引导不存在");
    require(step.dropID > 0, "这一步没有奖励");
    // A group that was left halfway starts over, so asking again is no offence.
    if (call.state<GuideRewards>().paidAt.emplace(step.key, call.now).second) giveDrop(call, step.dropID);
    acknowledge(call, request);
}

void seedGuide(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::NewPlayer) skipGuide(call);
}

}  // namespace

void addGuide(Features& features) {
    features.on(GuideRequest::finishGroup, finishGroup);
    features.on(GuideRequest::claimReward, claimReward);
    features.observe(seedGuide);
}

}  // namespace lair::devserver
