/*
 * Pictures the first-time story and the guide that follows it. The story's scenes turn cards by
 * hand, while the guide's scenes play the whole story and then follow the steps up to a given key.
 * Each then waits for the screen to settle.
 */
#include "gallery/Scene.h"
#include "support/GuideSteps.h"

namespace lair::gallery {
namespace {

void showCard(Scene& scene, int number) {
    scene.player.logIn(test::Account::FirstTimer);
    // Card 1 is there after the login, so it takes number - 1 turns: none for card 1, three for
    // card 4.
    for (int card = 1; card < number; ++card) turnCard(scene.rig);
    scene.player.wait(3.2);
}

void showStep(Scene& scene, Int key) {
    playStory(scene.rig);
    followGuideTo(scene.rig, key);
    scene.player.wait(3);
}

SCENE(guide, sleeper) {
    showCard(*this, 1);
}

SCENE(guide, raiders) {
    showCard(*this, 2);
}

SCENE(guide, naming) {
    showCard(*this, 3);
}

SCENE(guide, awake) {
    showCard(*this, 4);
}

SCENE(guide, talk) {
    showStep(*this, 202);
}

SCENE(guide, treasury) {
    showStep(*this, 203);
}

SCENE(guide, leader) {
    showStep(*this, 205);
}

SCENE(guide, pet) {
    showStep(*this, 404);
}

SCENE(guide, equipment) {
    showStep(*this, 505);
}

SCENE(guide, islands) {
    showStep(*this, 604);
}

SCENE(guide, islandsHelp) {
    showStep(*this, 604);
    // Goes one step beyond the islands scene, which stops at the same key with the step still to
    // be done.
    doGuideStep(rig);
    // The diamonds' toast lies over the help's title until it fades.
    player.forgetToasts();
}

SCENE(guide, level) {
    showStep(*this, 306);
}

}  // namespace
}  // namespace lair::gallery
