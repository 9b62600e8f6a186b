#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/views/Screen.h"

namespace lair {

namespace ui {
class ProgressBar;
}

/// The battle field, the game's home screen: the floor and its kill bar above, the fighters' panels in the middle and
/// the treasury below. `batWndContorl` draws the fight itself on it. It lives until the next login.
class B_FbBat : public Screen {
public:
    static constexpr std::string_view kId = wnd::kBattle;
    using Screen::Screen;

    /// On the chosen dungeon unless one is given.
    void openWnd(std::optional<Int> dungeon = {});
    Int fbIndex() const { return fbIndex_; }
    /// The page of a controller "dungeon" that pictures it.
    static Int backdropOf(Int dungeon);

    /// Reads the treasury from the records again, and starts the wait for its next sync anew.
    void initWndMsg();
    /// Shows whether the leader is challenged without a press, which depends on the floor too.
    void setAutoBossbat() const;
    /// Dims the field behind one of its sub-panels.
    void showShade(bool shown) const { setPage("c2", shown); }

    // The figures (B_FbBatFigures.cpp).

    /// The dungeon's name, floor and backdrop.
    void setTextFbName() const;
    void setTextTuan(Int raidNumber) const;
    void textBaoKu() const;
    /// What the floor's raiders and their leader fight with.
    void setFbMsgPanle() const;
    /// The kills, and the button that they earn.
    void setFbMsgPanleBar() const;
    /// The coins and the damage per minute.
    void setFbMsgPanleText() const;
    void startBatPanle(bool leaderWave) const { setPage("c3", leaderWave); }

    void setFbMsgPanleMyRole() const;
    void setFbMsgPanleRoleHp() const;
    void setFbMsgPanleRoleMp() const;
    void showMpStatusText(bool shown) const { figures_->roleItem.setPage("c2", shown); }
    void setFbMsgPanleCW(Int slot) const;
    void setFbMsgPanleEnemy100() const;
    void setFbMsgPanleBOSSHp() const;

private:
    /// The children that show the figures. A search by name walks the pooled raiders as well, so they are found once,
    /// when the window is built; they live as long as it.
    struct Figures {
        ui::Widget& textFbName;
        ui::Widget& textTuan;
        ui::Widget& textBaoKu;
        ui::Widget& textBaoKuText;
        ui::ProgressBar& treasuryBar;
        ui::Widget& textRes;
        ui::Widget& textRes2;
        ui::Widget& textEnemyLev;
        std::array<ui::Widget*, 4> ratings;  ///< "TextCeAtt1" to "TextCeAtt4".
        ui::Widget& batBoss;
        ui::ProgressBar& fubenKillBar;
        ui::Widget& textKillCount;
        ui::Widget& batMsgText1;
        ui::Widget& batMsgText2;
        ui::Widget& roleItem;
        ui::Widget& textSkillFb;
        ui::Widget& textSkillFbD;
        ui::Widget& BigBossItem500;
        ui::ProgressBar& BossHpBar;
        ui::Widget& textBossHp;
        ui::Widget& checkBtn1;
    };

    void initWnd() override;
    void findFigures();

    void touchBossBat();
    void claimTreasury();
    void openSettings();
    void closeSubPanel();
    void toggleModelbat();
    void setModelbat() const;
    void toggleAutoBossbat();
    bool simplified() const { return page("c6") == 1; }

    Int fbIndex_ = 1;
    /// From building the window until it first opens: its battle has built the pets' units already.
    bool battleJustStarted_ = false;
    std::unique_ptr<const Figures> figures_;
};

}  // namespace lair
