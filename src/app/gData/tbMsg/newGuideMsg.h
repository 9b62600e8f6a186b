#pragma once

#include <optional>

#include "player/Keyed.h"
#include "proto/guideStatusInfo.h"

namespace lair {

/// How far the player is with each group of the new-player guide.
class newGuideMsg {
public:
    static constexpr Int kFinished = 1;

    void setTbGuide(Keyed<proto::guideStatusInfo> groups) { groups_ = std::move(groups); }
    void setTbGuideByID(Int group, const proto::guideStatusInfo& record) { groups_[group] = record; }
    void setTbGuideOfstatus(Int group, Int status) { setTbGuideByID(group, {group, status}); }
    /// The group's status.
    std::optional<Int> getTbGuide(Int group) const { return valueIn(groups_, group).status; }

private:
    Keyed<proto::guideStatusInfo> groups_;
};

}  // namespace lair
