/*
 * Walks a new player through the story cards and the guide, using only what is on screen. The
 * guide's current step comes from its message, and each helper waits for a step before acting on
 * it, since the overlay may be empty between two steps.
 */
#include "support/GuideSteps.h"

#include "app/views/guide/A_story.h"
#include "app/views/guide/newGuideWnd.h"
#include "support/Rig.h"

namespace lair::test {
namespace {

/// The first leader has to fall between two of the steps.
constexpr double kLongestPause = 120;

void waitForStep(Rig& rig) {
    rig.player().waitUntil([&] { return guideStep(rig) != 0; }, kLongestPause);
}

}  // namespace

Int guideStep(Rig& rig) {
    const auto& step = rig.app().g_newGuideWnd->tbMsg();
    return step ? step->GuideID : 0;
}

void turnCard(Rig& rig) {
    ScriptedPlayer& player = rig.player();
    player.waitUntil([&] { return player.sees("A_story.gbIcom") || player.sees("A_story.btnQD"); });
    player.press(player.sees("A_story.gbIcom") ? "A_story.gbIcom" : "A_story.btnQD");
    player.wait(0.1);
}

void playStory(Rig& rig) {
    rig.player().logIn(Account::FirstTimer);
    while (rig.app().g_A_story->shown()) turnCard(rig);
}

void doGuideStep(Rig& rig) {
    ScriptedPlayer& player = rig.player();
    waitForStep(rig);
    const Int step = guideStep(rig);
    player.wait(0.6);
    if (!player.sees("new_guide.touch")) return player.press("guide_talkPanle");
    // The control may be yet to appear.
    player.waitUntil(
        [&] {
            // Each check taps again at the hand's present place, until the key differs from the
            // one noted before. A change to 0 counts too.
            player.tap(player.get("new_guide.touch").worldBounds().centre());
            return guideStep(rig) != step;
        },
        30);
}

void followGuideTo(Rig& rig, Int key) {
    // The wait is repeated after each step so that a pause is not compared with the key.
    for (waitForStep(rig); guideStep(rig) != key; waitForStep(rig)) doGuideStep(rig);
}

}  // namespace lair::test
