#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/control/Rules.h"
#include "app/control/guideStepInfo.h"

namespace lair {

namespace cfg {
struct new_tip_D;
}

/// Drives the new-player guide: decides when a group of `new_tip_D` starts, runs its steps one after the other, and
/// reports finished groups and earned rewards to the server.
class newGuide {
public:
    /// What shows the steps, a floor above. `init` connects them.
    struct Views {
        std::function<void(guideStepInfo)> openOverlay = [](const guideStepInfo&) {};
        Callback closeOverlay = [] {};
        std::function<void(Int key)> openStory = [](Int) {};
    };

    explicit newGuide(const Rules& context);

    /// Starts the first group that waits for this window, if the window is on top. A flag of 1, by default the
    /// player's `GuideID`, turns the guide off.
    bool isGuideContorlWnd(std::string_view wndId, std::optional<Int> flag = {});
    /// Starts an unfinished group whose conditions hold, by default at its first step.
    bool getGuideContorl(Int group, std::optional<Int> key = {});
    /// Tells the server, and does not wait for its answer.
    void finishGroup(Int group) const;

    Views views;

private:
    struct Conditions {
        Int prerequisite = 0;  ///< A step whose group must be behind the player.
        std::optional<Int> lowestFloor;
    };

    const cfg::new_tip_D* stepOf(Int key) const;
    bool finished(Int group) const;
    bool mayStart(Int key) const;
    void getGuideConTorlByKey(Int key);
    void continueAfter(Int key);
    Int getGuideNextKey(Int key) const;

    const Rules& app;
    /// By window, the group and the key of each step that its opening starts.
    std::map<std::string, std::vector<std::pair<Int, Int>>, std::less<>> isGuideWnd_;
    std::map<Int, Conditions> OpenTb_;
};

}  // namespace lair
