#pragma once

#include "app/control/bat/BattleView.h"
#include "app/views/dungeon/RaiderWidgets.h"
#include "app/views/item/FloatingTexts.h"

namespace lair {

class B_FbBat;

/// Draws the dungeon battle on the battle field. While another window is on top, or the game's window is minimised, it
/// leaves the field untouched and stills its idle motion; when the field comes back, it draws everything afresh from
/// the records.
class batWndContorl : public BattleView {
public:
    explicit batWndContorl(App& context) : app(context) {}

    /// Makes the pools and becomes the battle's view, for the rest of the login.
    void drawOn(B_FbBat& field);
    /// Brings the whole field into line with the records.
    void redraw();
    /// Restarts the battle in a dungeon that the server has let the player into, and shows it.
    void gotoFuben(Int dungeon);

    bool isOnTop() const override;

    void clearField() override;
    void createEnemyBaseItem(const batUnitInfo& raider) override;
    void enemyMove(const batUnitInfo& raider) override;
    void setFbMsgPanleEnemy100() override;
    void startBatPanle(bool leaderWave) override;
    void setTextTuan(Int raidNumber) override;
    void showSpeedUp(bool shown) override;

    void initTopPanel() override;
    void setFbMsgPanleBar() override;
    void setFbMsgPanleText() override;
    void textBaoKu() override;

    void setFbMsgPanleMyRole() override;
    void setFbMsgPanleCW(Int slot) override;
    void setWndMp(Int unit) override;
    void showMpStatusText(bool shown) override;
    void setItemBuf(Int unit) override;
    void deatItem(Int unit) override;
    void showAlive(Int unit) override;

    // What flies and flashes (batWndContorlBlows.cpp).

    void showAttckEffctItemPool(Int attacker, Int target) override;
    void enemyAttckAnima(Int enemy) override;
    void enemySkillAttckAnima(Int enemy) override;
    void showSkillEffctItemPool(Int caster, Int target, Int skillId) override;
    void showSkillEffctItem(Int caster, std::optional<Int> target, Int clip) override;
    void createHurtPiaozi(Int unit, const BigNum& amount, FloatingNumber kind) override;
    void createStausPiaozi(Int unit, std::string_view word, std::optional<Int> colour) override;
    void dropCoin(Int unit, Int count) override;
    void stealCoins(Int enemy, Int count) override;
    void setEnemyTalk(Int enemy, EnemyTalkStatus moment) override;

private:
    void initItemPool();
    void followTopWindow();
    void setIdleMotion(bool on);
    ui::Widget& getItem(Int unit);
    void setWndHp(Int unit) const;
    void showRaiderDeath(Int raider);
    bool simplified() const;
    void tossCoin(Vec2 from, std::optional<Vec2> takenTo = {});
    float scatter(Int low, Int high) const;

    App& app;
    B_FbBat* field_ = nullptr;
    RaiderWidgets raiders_{app};
    FloatingTexts texts_{app, FloatingTexts::Battle::dungeon};
    bool watched_ = false;
    /// The one figure that no record keeps for a redraw.
    Int raidNumber_ = 0;
};

}  // namespace lair
