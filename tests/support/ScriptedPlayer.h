#pragma once

#include <set>
#include <string>
#include <string_view>

#include "support/Driver.h"

namespace lair::test {

class Rig;

/// Who logs in. The veteran has a full game and is a game master; the new player starts from nothing but
/// has the guide behind them, like every account that a test makes; only the first-timer is met by it.
enum class Account { Veteran, NewPlayer, FirstTimer };

/// The person in front of a rig: a `Driver` who also knows the game's habits and remembers its toasts.
class ScriptedPlayer : public Driver {
public:
    ScriptedPlayer(Rig& rig, ui::Input& input);

    /// Starts the client anew and plays through the update and the login into the game. The account is the desktop's
    /// developer login; a phone logs in as the guest of its device.
    void logIn(Account account);
    void logIn(std::string_view openid);
    /// The same once more, to see what the server and the device have kept.
    void logInAgain();
    /// The two halves of that, for a client that is already running.
    void waitForLoginScreen();
    void enterGame();
    bool inGame();
    /// The id of the account that is logged in.
    Int userId();

    void pressEscape();
    /// Opens a page of the game's menu, which has to be showing: its group, then its button.
    void openMenuPage(std::string_view group, std::string_view button);
    /// Sends the app to the background, and brings it back after so many seconds in which no frame runs.
    void leaveFor(double seconds);

    /// Whether a toast containing this text is showing, or has been since `forgetToasts`.
    bool sawToast(std::string_view text);
    const std::set<std::string>& toasts();
    /// Also waits for the toasts on show to fade.
    void forgetToasts();
    /// Forgets those seen so far, at once.
    void forgetSeenToasts() { toasts_.clear(); }

private:
    void step(double seconds);
    bool readToasts(const scene::Node& below);

    Rig& rig_;
    std::set<std::string> toasts_;
    double sinceLastGlance_ = 0;
};

}  // namespace lair::test
