#pragma once

#include <array>
#include <vector>

#include "app/control/combat/EffectStore.h"
#include "player/Entries.h"
#include "player/Keyed.h"
#include "public/number/BigNum.h"

namespace lair {

namespace formulas {
struct Subject;
}

/// Whether a battle's controller works.
enum class gameStatus { stop = -1, batIng = 1 };

/// The outcomes of a hit that have a word of their own: a crit and a dodge.
enum class batStatusTypes { Bj = 1, sb = 2 };

enum class ROLESTATUSS {
    removed = -1,  ///< left over from an earlier wave
    alive = 0,     ///< for a raider: still walking in
    inPlace = 1,   ///< a raider that has arrived, or the raid leader
    death = 3,
};

/// The moments at which skills are tried. The battles raise only `attackFront`, `death` and `openSkill`.
enum class openSkillMsg {
    attackFront = 1,  ///< before an action
    attackBehi,       ///< after an attack
    beAttack,         ///< after being hit
    baoji,            ///< on a crit
    duoshan,          ///< on a dodge
    death,            ///< a friendly pet has died
    openSkill,        ///< the active skills of an action
};

/// The ids of the units that an attack or a skill is aimed at.
using Targets = std::vector<Int>;
/// As a number of targets: everybody who could be one.
inline constexpr Int kAllTargets = -1;

/// One fighter of the dungeon battle or of the island duel.
struct batUnitInfo {
    using Elements = std::array<double, kElements>;
    static constexpr double kPlainCritDamage = 150;

    Int index = 0;  ///< the unit's id in its battle
    Int cfgID = 0;  ///< row of `role_D` or `pet_D`
    ROLESTATUSS status = ROLESTATUSS::alive;

    BigNum hp;
    BigNum maxHp;
    double mp = 0;
    double maxMp = 0;

    double count = 0;  ///< dungeon: seconds gathered toward the next action; duel: actions taken
    double speed = 0;  ///< dungeon: seconds between two actions; duel: the speed attribute

    double bj = 0;       ///< crit
    double jz = 0;       ///< accuracy
    double sb = 0;       ///< dodge
    Int attckNum = 0;    ///< targets of a normal attack
    double chouhen = 0;  ///< threat
    BigNum dpsWl;        ///< physical attack
    BigNum dpsMf;        ///< magic attack
    BigNum defWL;        ///< physical defence
    BigNum defMf;        ///< magic defence
    Elements attHurt{};
    Elements attHurtDef{};
    double baojiHurt = kPlainCritDamage;  ///< crit damage in percent

    // Of a role only.
    double xiHp = 0;      ///< hit points regained with each hit that lands
    double xiMp = 0;      ///< mana, likewise
    double addHpOne = 0;  ///< hit points regained each second
    double addMpOne = 0;  ///< mana, likewise
    double jngl = 0;      ///< skill bonus
    double kangyun = 0;   ///< chance in percent to resist a harmful effect

    /// Of a pet only: its record as it was when the unit was built.
    petInfo pet;

    // Of a raider only. Positions are those of the battle field.
    Int EnemyName = 0;  ///< row of `enemyName_D`
    double x = 0;
    double y = 0;
    double moveX = 0;  ///< where it walks to
    double moveY = 0;
    Int moveOff = 0;    ///< 1 drifts right, -1 left
    Int talkStatu = 0;  ///< steps since it last tried to speak

    EffectStore bufMsg;
    /// When each skill was last cast, by role skill id or by kind: a second of the server's clock, or a duel's turn.
    Keyed<Int> coolTimeSkill;

    /// A unit at exactly 0 hit points still lives.
    bool alive() const { return status == ROLESTATUSS::alive || status == ROLESTATUSS::inPlace; }
    bool dead() const { return status == ROLESTATUSS::death; }

    bool stunned() const { return bufMsg.find({EffectId::stun, EffectId::freeze}); }
    bool silenced() const { return bufMsg.find({EffectId::stun, EffectId::freeze, EffectId::silence}); }
    bool disarmed() const { return bufMsg.find({EffectId::disarm}); }

    /// Alive, at full strength and free of effects. Cooldowns go on.
    void refill();

    // These take a side's current figures and refill the unit. They leave `index` alone and put the raw speed
    // attribute in `speed`.
    void becomeRole(const formulas::Subject& side);
    void becomePet(const formulas::Subject& side, const petInfo& record);
};

}  // namespace lair
