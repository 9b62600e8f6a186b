#pragma once

#include <optional>

#include "app/control/Rules.h"
#include "app/control/combat/CombatMath.h"
#include "player/formulas/Dungeon.h"

namespace lair {

/// The dungeon battle's formulas: what a floor's enemies are worth, who is hit and how hard, and the tally of a wave.
class batMath {
public:
    explicit batMath(const Rules& context) : app(context) {}

    // The floor. A dungeon is by default the chosen one.

    struct Floors {
        Int current = 1;
        Int best = 1;
    };
    Floors getMapLev(std::optional<Int> dungeon = {}) const;
    Int mathFbBatEnemyLev(std::optional<Int> dungeon = {}) const { return getMapLev(dungeon).current; }
    /// The raiders of a normal wave.
    Int getEnemyNum() const;
    /// The kills after which the raid leader can be challenged.
    Int mathFbBatKillMaxNum() const;

    // A raider of the current floor, or its leader.

    Int mathFbBatEnemyDps(bool isBoss = false) const;
    Int mathFbBatEnemyDef(bool isBoss = false) const;
    Int mathFbBatEnemyHp(bool isBoss = false) const;
    /// Serves as the dodge rating too.
    double mathFbBatEnemyBJ(bool isBoss = false) const;
    double mathFbBatEnemyJZ(bool isBoss = false) const;
    /// The coins of one kill.
    Int mathFbBatEnemyRes() const;

    /// Seconds between two actions.
    double mathSpeed(double speed, formulas::Fighter fighter = formulas::Fighter::role) const;

    // Targets, among the living.

    /// On the player's side, by threat.
    Targets mathFbBatEnemyObj(Int count) const;
    /// Among the enemies, evenly.
    Targets mathFbBatRoleObj(Int count) const;

    // A hit.

    bool mathDuoshan(double accuracy, double dodge, Int defender) const;
    bool mathBaoji(double attackerCrit, double defenderCrit) const;
    static BigNum mathHurtWl(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack);
    static BigNum mathHurtMF(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack);

    // The tally of a wave.

    void reloadStartCount();
    void addKillCount() { GameCount_.res = addBigInt(GameCount_.res, mathFbBatEnemyRes()); }
    void addDpsCount(const BigNum& damage) { GameCount_.dps = addBigInt(GameCount_.dps, damage); }
    /// Turns the tally into the figures per minute, unless the wave ended in the second it began.
    void mathHurtDps();

private:
    struct Tally {
        BigNum dps;
        BigNum res;
    };

    const Rules& app;
    Int startTime_ = 0;
    Tally GameCount_;
};

}  // namespace lair
