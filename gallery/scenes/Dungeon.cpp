/*
 * Pictures fights, their special moments and the windows that open from the dungeon's screen.
 * Scenes that need no certain floor go through enter, and those that show a full fight go through
 * fight, which sets the display and the pets first. The waits decide which moment is caught, and
 * the gallery plays another half second after each scene before it takes the picture.
 */
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/batContorl.h"
#include "app/views/dungeon/batWndContorl.h"
#include "gallery/Scene.h"
#include "support/DungeonSetups.h"

namespace lair {
namespace {

using test::Account;

void enter(gallery::Scene& scene, Account account) {
    scene.player.logIn(account);
    scene.player.wait(3);
}

/// The veteran with seven pets, in the detailed display.
void fight(gallery::Scene& scene, Int dungeon, Int floor) {
    // Both settings are stored before the login, so they are in place when the first fight begins.
    scene.rig.store().setInteger(kModelbat.key, 0);
    scene.rig.store().setInteger(kAutoBossbat.key, 0);
    scene.player.logIn(Account::Veteran);
    // The pets are deployed and given three seconds before the fight moves to its floor, so they
    // take part from its start.
    test::deployAllPets(scene.rig, scene.server);
    scene.player.wait(3);
    test::fightOn(scene.rig, scene.server, dungeon, floor);
    scene.player.wait(1.3);
}

SCENE(dungeon, firstFloor) {
    enter(*this, Account::NewPlayer);
}

SCENE(dungeon, speech) {
    enter(*this, Account::NewPlayer);
    test::fightOn(rig, server, 1, 4);
    // Who speaks first isn't fixed, so either side's text ends the wait, which has a limit of 120.
    player.waitUntil([&] { return player.sees("talkText1") || player.sees("talkText2"); }, 120);
}

SCENE(dungeon, tower) {
    fight(*this, 1, 420);
}

SCENE(dungeon, forest) {
    fight(*this, 2, 420);
}

SCENE(dungeon, abyss) {
    fight(*this, 3, 420);
}

SCENE(dungeon, leader) {
    // This must come before fight, which logs in.
    rig.store().setInteger(kBOSSSpeed.key, 0);
    fight(*this, 1, 190);
    app().g_batContorl->startBossbat();
    player.wait(2.6);
}

SCENE(dungeon, loss) {
    enter(*this, Account::NewPlayer);
    test::fightOn(rig, server, 1, 40);
    // With the gallery's half second, the picture is taken about 0.9 seconds after the toast is
    // seen, while the loss is still on screen.
    player.waitUntil([&] { return player.sawToast("你被玩家击杀"); }, 60);
    player.wait(0.4);
}

SCENE(dungeon, raiderFigures) {
    enter(*this, Account::Veteran);
    player.press("btnMsg");
}

SCENE(dungeon, skillClips) {
    constexpr Int kClips = 12;
    fight(*this, 1, 420);
    // The fight is paused first, so that its own effects don't mix with the clips shown below.
    app().g_batContorl->pause();
    player.wait(2);
    for (Int clip = 1; clip <= kClips; ++clip) {
        // Clips up to kBattleSlots go to the unit of the same number. The next one, kBattleSlots +
        // 1, goes to firstRaider + 0, and the rest follow in order. Each clip thus has a unit to
        // itself, which is both its source and its target.
        const Int unit = clip <= kBattleSlots ? clip : batUnitIndex::firstRaider + clip - kBattleSlots - 1;
        app().g_batWndContorl->showSkillEffctItem(unit, unit, clip);
    }
}

SCENE(dungeon, offlineGains) {
    enter(*this, Account::Veteran);
    // The time passes between the stop and the new login, so it counts as time away.
    rig.stop();
    rig.step(3600);
    player.logInAgain();
    player.wait(3);
}

SCENE(dungeon, choice) {
    enter(*this, Account::Veteran);
    player.press("closeBtnD");
}

SCENE(dungeon, choiceLocked) {
    enter(*this, Account::NewPlayer);
    player.press("closeBtnD");
    // The dot makes a path: the button Btn inside fubenBtn3.
    player.press("fubenBtn3.Btn");
}

SCENE(dungeon, treasury) {
    enter(*this, Account::Veteran);
    player.press("btnLevUp");
}

SCENE(dungeon, list) {
    enter(*this, Account::Veteran);
    player.press("btnFuben");
}

}  // namespace
}  // namespace lair
