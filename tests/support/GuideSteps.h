#pragma once

#include "platform/core/Int.h"

namespace lair::test {

class Rig;

/// The key of the step that the overlay shows; 0 for none.
Int guideStep(Rig& rig);
/// Waits for the story card's button, and presses it.
void turnCard(Rig& rig);
/// Logs in as the first-timer and reads the story to its end.
void playStory(Rig& rig);
/// Waits for a step and does it as told: presses the talk box, or where the hand points.
void doGuideStep(Rig& rig);
/// Does steps until this one is on show.
void followGuideTo(Rig& rig, Int key);

}  // namespace lair::test
