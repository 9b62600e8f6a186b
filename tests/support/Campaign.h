#pragma once

#include <string_view>

#include "platform/core/Int.h"

namespace lair {
struct Player;
}

namespace lair::test {

class Rig;
class ScriptedPlayer;

/// The habits of a casual player, who looks in every few minutes and spends what has come in: on the treasury,
/// levels, evolutions, the first skill, better equipment and pets. They read the records to decide, and act by presses
/// alone. Talents, runes, enhancing, tasks and offers are left alone, so a keen player is quicker.
class Campaign {
public:
    explicit Campaign(Rig& rig);

    /// One visit. It starts and ends on a window with the tab bar.
    void lookIn();
    /// Leaves the battle to itself, behind the role's sheet.
    void idle(double seconds);

private:
    void emptyTreasury();
    void growRole();
    void studySkill();
    void dress();
    void clearBag();
    void fieldPets();
    void feedPets();

    void openTab(std::string_view button);
    /// Presses, and waits for the answer.
    void ask(std::string_view control);
    const Player& records() const;
    Int held(Int goodsId) const;

    Rig& rig_;
    ScriptedPlayer& player_;
};

}  // namespace lair::test
