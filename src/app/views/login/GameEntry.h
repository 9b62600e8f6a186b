#pragma once

#include "app/views/App.h"
#include "platform/core/Lifetime.h"
#include "proto/fwd.h"

namespace lair {

/// From the server's answer to a login into the game: remembers the account, fetches the player's records, and opens
/// the battle field once the last of them has come.
class GameEntry {
public:
    /// `leaveLoginScreen` runs first when the game is entered.
    GameEntry(App& context, Callback leaveLoginScreen) : app(context), leaveLoginScreen_(std::move(leaveLoginScreen)) {}

    void registerLoginGameServer();
    bool entered() const { return entered_; }

private:
    void accepted(const proto::res_login& answer);
    void refused(const proto::res_login& answer);
    void LoginGameSendmsg();
    void loadGameData();
    void EnterMainSence();
    void applyLogSwitch();

    App& app;
    Callback leaveLoginScreen_;
    bool entered_ = false;
    Lifetime lifetime_;
};

}  // namespace lair
