#pragma once

#include "app/views/App.h"
#include "platform/ui/Widget.h"

namespace lair {

struct petInfo;

/// A pet shows four stats (attack, defence, hit points, speed) and as many ratings.
inline constexpr Int kPetFigures = 4;

// The ways of showing a pet that the pets screen and its sub-panels share.

/// Writes a race's name in brackets and in the race's colour.
void drawRace(const App& app, ui::Widget& text, const petInfo& pet, bool shortName);
/// Fills a `B_Pet.PetRow`, unselected and without its check box.
void drawPetRow(const App& app, ui::Widget& row, const petInfo& pet);
/// Fills a component's "TextSkill1" to "TextSkill6" and "skillNum".
void drawSkillSlots(const App& app, ui::Widget& component, const petInfo& pet);

}  // namespace lair
