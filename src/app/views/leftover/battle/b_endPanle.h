#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// The result of a battle on a map: its drops one by one, its statistics, and early in the game its quest dialogue.
class b_endPanle : public UnlistedWindow {
public:
    using UnlistedWindow::UnlistedWindow;

    static constexpr Int kWon = 0;

    void openWnd(Int status, Gains drops, Int map);
    /// Reveals the drops again.
    void reloadWnd();
    /// Fills the statistics page.
    void initBatMsg();
    /// Leaves, and announces the drops.
    void closeTouch();

private:
    void initWnd() override;
    void closeWnd() override;
    Number dialogue(Int stage) const;
    void playQuestDialogue() const;
    void playClosingDialogue() const;
    std::string counted(std::string_view counter) const;
    void showHero(Int number) const;

    Int mapID_ = 0;
    Gains dropItem_;
};

}  // namespace lair::leftover
