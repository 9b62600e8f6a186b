#pragma once

#include <optional>
#include <string_view>

#include "app/control/bat/BattleView.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// What the island duel asks of whoever draws it. The view also keeps the duel's time: every delay runs on it, so the
/// duel goes at the pace of its animations and stops for good when the view goes.
class DuelView {
public:
    virtual ~DuelView() = default;

    // Time.

    /// Replaces a step that is still pending.
    virtual void armStep(double seconds, Callback step) = 0;
    /// Replaces a follow-up that still waits on the same unit.
    virtual void armFollowUp(Int unit, double seconds, Callback followUp) = 0;
    /// A normal attack. Calls `onHit` when the blow lands, and `onEnd` after that.
    virtual void showActor(Int actor, Int firstTarget, Callback onHit, Callback onEnd) = 0;

    // Looks. By the time of a call the records have changed already.

    /// A unit has been built, or its slot is empty.
    virtual void showUnit(Int /*unit*/) {}
    /// The names of the two players.
    virtual void initTopPanel() {}
    virtual void showTurn(Int /*turn*/) {}
    virtual void showResult(bool /*won*/) {}

    /// The mark of a unit that has had its action in this turn.
    virtual void setItemMaoPao(Int /*unit*/, bool /*acted*/) {}
    /// A pet's bar shows from the first normal attack on it.
    virtual void setItemHpPet(Int /*unit*/) {}
    virtual void setWndMp(Int /*role*/) {}
    virtual void showManaShort(Int /*role*/) {}
    /// The unit's effects have changed.
    virtual void setItemBuf(Int /*unit*/) {}
    virtual void deatItem(Int /*unit*/) {}
    /// A unit has been revived.
    virtual void deatItemFh(Int /*unit*/) {}

    /// The unit's hit points have changed by this much.
    virtual void createHurtPiaozi(Int /*unit*/, const BigNum& /*amount*/, FloatingNumber /*kind*/) {}
    virtual void createStausPiaozi(Int /*unit*/, std::string_view /*word*/, std::optional<Int> /*colour*/) {}
    /// A unit has drawn life from its blow.
    virtual void showAnimaZhilieo(Int /*unit*/) {}
    /// The clip of a row of `roleSkill_D` or `petSkill_D`.
    virtual void showSkillEffctItemPool(Int /*caster*/, Int /*target*/, Int /*skillId*/) {}
};

}  // namespace lair
