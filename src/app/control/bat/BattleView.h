#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Int.h"

namespace lair {

class BigNum;
struct batUnitInfo;

/// The moments at which a raider may speak.
enum class EnemyTalkStatus { Lost = 1, DEAD = 2, BatIng = 3 };

enum class FloatingNumber { damage = 1, crit, heal, mana };

/// What the dungeon battle tells whoever draws it. By the time of a call the records have changed already, and apart
/// from `isOnTop` nothing comes back. This base draws nothing, so the battle runs without a screen.
///
/// Calls come whether or not the field is on top; leaving out what nobody sees is the view's business.
class BattleView {
public:
    virtual ~BattleView() = default;

    /// Whether the battle field is the top window. Only then do shots take time to arrive.
    virtual bool isOnTop() const { return false; }

    // Waves.

    /// A start, of normal waves or of the leader's: every enemy and every skill clip goes.
    virtual void clearField() {}
    /// A raider of a new wave stands at its `x` and `y`, alive and without effects. Its id may have been used before.
    virtual void createEnemyBaseItem(const batUnitInfo& /*raider*/) {}
    /// A raider has taken a step.
    virtual void enemyMove(const batUnitInfo& /*raider*/) {}
    /// The raid leader has come, alive and without effects.
    virtual void setFbMsgPanleEnemy100() {}
    /// The last call of a start.
    virtual void startBatPanle(bool /*leaderWave*/) {}
    virtual void setTextTuan(Int /*raidNumber*/) {}
    virtual void showSpeedUp(bool /*shown*/) {}

    // The figures around the field.

    virtual void initTopPanel() {}
    /// The kill count.
    virtual void setFbMsgPanleBar() {}
    /// The coins and the damage per minute.
    virtual void setFbMsgPanleText() {}
    /// The treasury, wherever it is shown.
    virtual void textBaoKu() {}

    // Units.

    /// The role has been built anew.
    virtual void setFbMsgPanleMyRole() {}
    /// A pet has been built anew, or its slot is empty now.
    virtual void setFbMsgPanleCW(Int /*slot*/) {}
    virtual void setWndMp(Int /*unit*/) {}
    /// The mark that says the role lacks the mana for a skill.
    virtual void showMpStatusText(bool /*shown*/) {}
    /// The unit's effects have changed.
    virtual void setItemBuf(Int /*unit*/) {}
    /// A unit has died: its look, a raider's last words, the cry. The rules ask for its coin themselves.
    virtual void deatItem(Int /*unit*/) {}
    /// A unit lives, and may have been dead before.
    virtual void showAlive(Int /*unit*/) {}

    // Blows.

    /// A shot of the role or a pet, which the rules let land after `batContorl::kFlightSeconds`. Only while on top.
    virtual void showAttckEffctItemPool(Int /*attacker*/, Int /*target*/) {}
    virtual void enemyAttckAnima(Int /*enemy*/) {}
    virtual void enemySkillAttckAnima(Int /*enemy*/) {}
    /// The clip of a row of `roleSkill_D` or `petSkill_D`.
    virtual void showSkillEffctItemPool(Int /*caster*/, Int /*target*/, Int /*skillId*/) {}
    /// A row of `animaEffct_D`, for the raid leader's skill.
    virtual void showSkillEffctItem(Int /*caster*/, std::optional<Int> /*target*/, Int /*clip*/) {}
    /// The unit's hit points or mana have changed by this much.
    virtual void createHurtPiaozi(Int /*unit*/, const BigNum& /*amount*/, FloatingNumber /*kind*/) {}
    virtual void createStausPiaozi(Int /*unit*/, std::string_view /*word*/, std::optional<Int> /*colour*/) {}

    // Coins and speech.

    virtual void dropCoin(Int /*unit*/, Int /*count*/) {}
    /// After a loss, coins fly from the treasury to an enemy.
    virtual void stealCoins(Int /*enemy*/, Int /*count*/) {}
    /// A chance to speak while fighting or after a loss, which is mostly let pass.
    virtual void setEnemyTalk(Int /*enemy*/, EnemyTalkStatus /*moment*/) {}
};

}  // namespace lair
