#pragma once

#include <optional>
#include <vector>

#include "app/control/guideStepInfo.h"
#include "app/views/Popup.h"

namespace lair {

namespace cfg {
struct new_tip_D;
}

/// The guide's overlay: a talk box, a hand that glides to the control to press, and a way out. Any press would count
/// as doing the step, so it blocks the whole screen but for a hole over that control.
class newGuideWnd : public Popup {
public:
    using Popup::Popup;

    void openWnd(guideStepInfo step);
    void closeWnd() override;
    /// The step on show.
    const std::optional<guideStepInfo>& tbMsg() const { return tbMsg_; }
    /// Takes the step on show, if there is one, as done.
    void continueGuide() const;
    /// Skips the rest. The opening groups go together, any later one by itself.
    void finishNewGuide();
    /// Runs when the overlay has gone, or at once when none is on show: for what would otherwise lie under it.
    void afterGuide(Callback then);

private:
    void build();
    /// False when the step's control is not there, and so nothing more can be shown.
    bool locate(const cfg::new_tip_D& row);
    void showTalk(const cfg::new_tip_D& row) const;
    void pointAt(Vec2 target, Size size);
    /// Takes the step on show away, with no end to the guide.
    void removeStep();

    std::optional<guideStepInfo> tbMsg_;
    /// Where the hand last pointed, and so where its next glide starts.
    Vec2 lastPoint_{355, 720};
    std::vector<Callback> afterGuide_;
};

}  // namespace lair
