#pragma once

#include "app/control/batPk/DuelView.h"
#include "app/views/App.h"
#include "app/views/item/FloatingTexts.h"

namespace lair {

class B_FbBatPk;

/// Draws the island duel on its window. Every delay of the duel runs on one of that window's widgets, so no call
/// arrives once the window has gone. While another window is on top, or the game's window is minimised, it spawns no
/// floating texts or effects; the bars follow the records all along, so nothing is left to catch up.
class batWndContorlPK final : public DuelView {
public:
    explicit batWndContorlPK(const App& context);

    /// For each new window.
    void initItemPool() const;

    void armStep(double seconds, Callback step) override;
    void armFollowUp(Int unit, double seconds, Callback followUp) override;
    void showActor(Int actor, Int firstTarget, Callback onHit, Callback onEnd) override;

    void showUnit(Int unit) override;
    void initTopPanel() override;
    void showTurn(Int turn) override;
    void showResult(bool won) override;

    void setItemMaoPao(Int unit, bool acted) override;
    void setItemHpPet(Int unit) override;
    void setWndMp(Int role) override;
    void showManaShort(Int role) override;
    void setItemBuf(Int unit) override;
    void deatItem(Int unit) override;
    void deatItemFh(Int unit) override;

    void createHurtPiaozi(Int unit, const BigNum& amount, FloatingNumber kind) override;
    void createStausPiaozi(Int unit, std::string_view word, std::optional<Int> colour) override;
    void showAnimaZhilieo(Int unit) override;
    void showSkillEffctItemPool(Int caster, Int target, Int skillId) override;

private:
    B_FbBatPk& window() const;
    ui::Widget& getItem(Int unit) const;
    bool isOnTop() const;

    void toRolePos(Int pet, Int target, Callback onHit, Callback onEnd) const;
    void setWndHp(Int unit) const;

    const App& app;
    FloatingTexts texts_{app, FloatingTexts::Battle::duel};
};

}  // namespace lair
