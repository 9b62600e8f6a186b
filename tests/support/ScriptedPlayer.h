#pragma once

#include <set>
#include <string>
#include <string_view>

#include "support/Driver.h"

namespace lair::test {

class Rig;

/// The person in front of a rig: a `Driver` who also knows the game's habits and remembers its toasts.
class ScriptedPlayer : public Driver {
public:
    ScriptedPlayer(Rig& rig, ui::Input& input);

    void pressEscape();
    /// Sends the app to the background, and brings it back after so many seconds in which no frame runs.
    void leaveFor(double seconds);

    /// Whether a toast containing this text is showing, or has been since `forgetToasts`.
    bool sawToast(std::string_view text);
    const std::set<std::string>& toasts();
    /// Also waits for the toasts on show to fade.
    void forgetToasts();

private:
    void step(double seconds);
    bool readToasts(const scene::Node& below);

    Rig& rig_;
    std::set<std::string> toasts_;
    double sinceLastGlance_ = 0;
};

}  // namespace lair::test
