/*
 * Sets up dungeon battles by editing the player's record on the server and then making the client
 * catch up, through a frame and initGameMsg or through a new login.
 */
#include "support/DungeonSetups.h"

#include "app/control/bat/batContorl.h"
#include "devserver/Feature.h"
#include "support/LocalServer.h"
#include "support/Rig.h"

namespace lair::test {

void fightOn(Rig& rig, LocalServer& server, Int dungeon, Int floor) {
    server->act(rig.player().userId(), [&](devserver::Call& call) {
        call.player.values[otherDBMsgID::mapType] = dungeon;
        call.player.lists[tbIntegerKEy::fubenCurLev].set(dungeon, floor, 1);
    });
    rig.player().frame();
    rig.app().g_batContorl->initGameMsg();
}

void deployAllPets(Rig& rig, LocalServer& server) {
    server->act(rig.player().userId(), [](devserver::Call& call) {
        Int slot = 0;
        for (auto& [id, pet] : call.player.pets) {
            // The counter runs on past kBattleSlots, so each pet after the last slot gets 0.
            pet.batIndex = ++slot <= kBattleSlots ? slot : 0;
            if (pet.deployed()) call.player.lists[tbIntegerKEy::BatPetMsg].set(slot, id);
        }
    });
    rig.player().logInAgain();
}

}  // namespace lair::test
