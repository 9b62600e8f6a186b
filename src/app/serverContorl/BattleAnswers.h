#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The server's side of the dungeon battle: the treasury, offline gains and the choice of dungeon.
class BattleAnswers : public Answers {
public:
    explicit BattleAnswers(App& context);

private:
    void response_geBatMsg(const proto::response_geBatMsg& answer);

    void treasuryClaimed();
    void treasuryRaised();
    void offlineGains(const std::string& coins);
    void dungeonEntered(Int dungeon);
};

}  // namespace lair
