// The reports of videos whose reward is not a feature's own: those that have only started, and those that only permit
// a follow-up request.

#include "devserver/rules/Videos.h"

#include "devserver/Feature.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

void permitFollowUp(Call& call, const proto::request_videoAD& report) {
    if (report.status == VideoReport::watched && report.resultType) leavePermit(call, *report.resultType);
    rewardVideo(call, report, [](Call&, std::optional<Int>) {});
}

}  // namespace

void addVideos(Features& features) {
    features.onAny(permitFollowUp);
}

}  // namespace lair::devserver
