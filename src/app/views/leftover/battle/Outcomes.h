#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// What the defeat view and the victory view share: the place of the battle, which is a dungeon, a map or the arena.
class BattleOutcome : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

protected:
    bool inDungeon() const;
    bool inArena() const { return place_ < 0; }
    Int dungeonCost() const;
    void setFubenName() const;
    void fightLastBattleAgain() const;

    Int place_ = 0;
};

/// After a lost battle.
class battleDropFailItem : public BattleOutcome {
public:
    using BattleOutcome::BattleOutcome;

    void openWnd(Int place);

private:
    void initWnd() override;
};

/// After a won battle or a sweep: it reports the result, and shows the drops and the heroes' experience.
class battleDropWinItem : public BattleOutcome {
public:
    using BattleOutcome::BattleOutcome;

    void openWnd(Int place, bool sweep = false);

private:
    void initWnd() override;
    void setNextTL() const;
    void setTime() const;
    void setHeroList(Int experience) const;
    void setDropList(const Gains& drops) const;
    void showResult(const Gains& drops, Int experience) const;
    void setHeroAddExp(Int experience) const;
    void fightOn() const;

    bool sweep_ = false;
};

/// The reward after a dungeon, plain or raised by a video. Closing the view claims the plain one.
class z_omponent2 : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

    void openWnd() {}
    void getReward(Number videoFlag = {});

private:
    void initWnd() override;
    void closeWnd() override { getReward(); }

    bool claimed_ = false;
};

/// A battle window that was never given anything to do.
class B_FuBen : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

    void openWnd() {}
};

/// The frame around the descriptions of a piece and of goods, whose own classes do not exist.
class ComFrame : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

    struct Framed {
        std::string_view wndId;
        std::string_view package;
        std::string_view component;
    };
    static constexpr Framed kFramed[] = {{"showEquItem", "B_01_bag", "Component_show_equ"},
                                         {"showGoodsItem", "B_01_bag", "Component_show_goods"}};

    void openWnd() {}
};

}  // namespace lair::leftover
