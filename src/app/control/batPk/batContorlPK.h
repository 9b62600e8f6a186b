#pragma once

#include <optional>

#include "app/control/Rules.h"
#include "app/control/batPk/DuelSides.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

class DuelView;

struct HealOptions {
    bool revive = false;  ///< Otherwise the dead are not healed.
    bool noNumber = false;
};

/// Runs the island duel: the player's role and pets against those of an island's occupant. In each turn every living
/// unit acts once, fastest first, and each action arms the next step. When one side has fallen the server is told.
class batContorlPK {
public:
    /// The pause before each action.
    static constexpr double kStepSeconds = 0.2;

    explicit batContorlPK(const Rules& context) : app(context) {}

    // The turns (batContorlPK.cpp).

    /// Builds both teams afresh and starts. All else needs a duel that has been started.
    void initGameMsg(DuelView& view);

    gameStatus status() const { return gameStatus_; }
    Int turn() const { return turn_; }
    DuelView& view() const { return *view_; }

    // What units do to each other (batContorlPKHits.cpp). An id without a unit is ignored.

    /// Resolves a normal attack, or with an amount a skill's hit.
    void ptAttckContorl(Int attackerId, Int targetId, const std::optional<BigNum>& skillAmount = {});
    void hurtContorl(Int id, const BigNum& damage, bool crit = false);
    void zhiliaoContorl(Int id, const BigNum& amount, HealOptions options = {});
    /// The hit points may lie above the unit's maximum. Without any it keeps those that it has.
    void FuhuoContorl(Int id, const std::optional<BigNum>& hitPoints = {});
    void statusContorl(Int id, batStatusTypes outcome) const;

    /// Whom a normal attack hits: the enemies with the highest threat.
    Targets getAttckObjRan2(Int count, Int actor) const;
    /// Whom a skill hits: enemies at random, or friends, the actor among them.
    Targets getAttckObjRan(Int count, Int actor) const;
    Targets getAttckObjFriend(Int count, Int actor) const;

private:
    enum class Outcome { undecided, won, lost };

    void buildTeam(duel::Side side);
    void reloadRoleMsg(duel::Side side);
    void reloadPetMsg(duel::Side side, Int slot);
    void chongSkill();

    void startAllTimeSchedu();
    void step();
    batUnitInfo* curActionRole() const;
    void setTuanNum() const;
    void roleItemTimeSchedu(batUnitInfo& actor);
    bool castSkills(Int actor) const;
    void attack(const batUnitInfo& actor);
    Outcome isEnd() const;
    void GameItemTimeSchedu();

    void deadContorl(batUnitInfo& unit);

    const Rules& app;
    DuelView* view_ = nullptr;
    gameStatus gameStatus_ = gameStatus::stop;
    Int turn_ = 1;
};

}  // namespace lair
