#pragma once

#include <optional>
#include <string_view>

#include "app/control/Rules.h"
#include "app/control/bat/LossSequence.h"
#include "app/control/bat/OwnedTimer.h"
#include "app/control/bat/RaiderPath.h"
#include "app/control/bat/batUnitIndex.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// Runs the dungeon battle: the role and its pets against wave after wave of raiders, and at the end of a floor
/// against their leader. One timer advances it in fixed steps, watched or not, and it tells `BattleView` what to draw.
class batContorl {
public:
    /// The loop timer's interval, and the battle seconds of one firing.
    static constexpr double TimeSchedu = 0.05;
    /// How long a shot is under way while the field is watched.
    static constexpr double kFlightSeconds = 0.2;

    explicit batContorl(const Rules& context);

    // Starting and stopping (batContorl.cpp).

    /// Starts afresh, in normal waves.
    void initGameMsg();
    void startBossbat();
    /// Whether enough raiders have been killed for `startBossbat`.
    bool canChallengeLeader() const;
    /// Whether that wave starts without a press. Never on the first floor, where the player is meant to find the
    /// button.
    bool challengesByItself() const;

    /// Holds the battle until `resume`, also across a fresh start: for the duel, and before going back to the login.
    void pause() { paused_ = true; }
    /// For every opening of the field and every end of a duel. A win that awaits its answer keeps the battle stopped,
    /// and is reported again once that answer is overdue.
    void resume();
    gameStatus status() const { return paused_ ? gameStatus::stop : gameStatus_; }

    /// Whether the raid leader's wave is on.
    bool isBossBat() const { return isBossBat_; }
    /// Whether that wave is sped up.
    bool speeAdd() const { return speeAdd_; }

    // Building units (batContorlUnits.cpp). Each comes out alive, at full strength and free of effects.

    void reloadMyRoleMsg(bool noRedraw = false);
    /// Null for a slot without a pet, which loses its record.
    batUnitInfo* reloadPetMsg(Int slot, bool noRedraw = false);
    /// Every slot.
    void reloadPet(bool noRedraw = false);
    /// Takes the slot's pet off the field.
    void recallPet(Int slot);

    // What units do to each other (batContorlHits.cpp). An id without a unit is ignored.

    /// Resolves a normal attack, or with an amount a skill's hit.
    void ptAttckContorl(Int attackerId, Int targetId, const std::optional<BigNum>& skillAmount = {});
    void hurtContorl(Int id, const BigNum& damage, bool crit = false);
    void zhiliaoContorl(Int id, const BigNum& amount);
    void addMpContorl(Int id, double amount, bool noNumber = false);
    void FuhuoContorl(Int id, const std::optional<BigNum>& hitPoints = {});
    void statusContorl(Int id, batStatusTypes outcome) const;

    /// Whom an enemy attacks; by default as many as its normal attack hits.
    Targets getAttckObj2(Int enemyId, std::optional<Int> count = {}) const;
    /// Whom the role or a pet attacks.
    Targets getAttckObjRan(Int count) const;
    Targets getAttckObjFriend(Int count) const;

private:
    enum class Outcome { undecided, cleared, lost };

    void start(bool leaderWave);
    void startAllTimeSchedu();
    Outcome isEnd() const;
    void GameItemTimeSchedu();
    void win();
    void reportWin();
    void lose();
    void resetKills();
    void createEnemyAll();
    void setTuanNum();

    // One firing (batContorlLoop.cpp).
    void fire();
    void stepPet(Int slot, double step);
    void roleItemTimeSchedu(batUnitInfo& unit, double step);
    void act(batUnitInfo& unit);
    void shoot(Int attacker, Int target);
    void enemyItemTimeSchedu(batUnitInfo& enemy, double step);
    void enemyMove(batUnitInfo& raider);
    void miaoFrameContorl();
    void reviewSpeedUp();
    void setSpeedUp(bool on);

    void initEnemyBaseMsg();
    void initEnemyBossBaseMsg();
    void initEnemyMsg(Int id, RaiderPath::Point spawn);
    void initEnemyBossMsg();

    void deadContorl(batUnitInfo& unit);
    void collectKill(Int raider);

    const Rules& app;
    gameStatus gameStatus_ = gameStatus::stop;
    bool paused_ = false;
    bool isBossBat_ = false;
    bool speeAdd_ = false;
    /// Whether this leader wave's speed has been settled.
    bool TimeScheduSpeed_ = false;
    double sinceRegeneration_ = 0;
    /// The raid number on show.
    std::optional<Int> tuanNum_;
    /// When the win that awaits its answer was reported, by the server's clock.
    std::optional<Int> winReportedAt_;

    OwnedTimer mainTimer_;
    LossSequence loss_;
    Lifetime lifetime_;
};

}  // namespace lair
