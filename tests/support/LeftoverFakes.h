#pragma once

#include <map>
#include <string>

#include "app/views/leftover/Context.h"

namespace lair::leftover {

inline constexpr Int kSampleHero = 90000001;

/// A small world of heroes behind every service of the leftover panels, for the tests and the gallery. Change the
/// records to change what the panels see; what they send or start is written to `calls`.
struct Fakes {
    /// Takes the place of the context's empty services, and must outlive their use.
    explicit Fakes(Context& context);

    /// Puts a component of the package "leftover" on the screen, as a host would.
    ui::Widget& host(std::string_view component) const;
    /// The calls since the last time, such as "hero 7 90000001 81000203 2 -".
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    Context& env;
    std::vector<std::string> calls;

    Int playerLevel = 6;
    std::map<Int, HeroRecord> heroes;
    SkillSlots skills{{95000106, 95000001, 0, 0}};
    HeroGrade grade{3, 9, 10};
    std::map<Int, EquipmentRecord> pieces;
    std::map<Int, Int> goods;
    std::map<Int, Int> runes;
    bool runeBenefit = false;
    Requisition requisition{2024, 5000};
    Int quest = 1;
    Int questStatus = QuestStatus::offered;
    std::map<Int, Int> dialogueByStage;
    std::map<Int, Treasure> treasures;
    std::map<Int, Int> tactics{{1, 2}, {2, 2}, {3, 1}, {4, 3}};
};

}  // namespace lair::leftover
