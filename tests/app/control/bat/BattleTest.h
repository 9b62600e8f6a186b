/*
 * Runs the dungeon battle by hand for the tests: a fake view notes what it is told, and the
 * fixture steps the battle timer firing by firing instead of waiting for real time. A test usually
 * puts pets in slots, starts a wave that stands still, then hurts units directly or gives one of
 * them a short interval, and reads the result from the units, the counters, the view or the sent
 * requests. Pets go in first, because holding still touches just the units that exist at that
 * moment.
 */
#pragma once

#include "app/common/ServerClock.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "proto/request_geBatMsg.h"
#include "public/define/ServerKeys.h"
#include "support/ScriptedServer.h"

namespace lair::test {

/// Stands in for the battle field, and notes a few of the things it is told.
struct WatchingView : BattleView {
    bool isOnTop() const override { return onTop; }
    void startBatPanle(bool) override { ++starts; }
    void showAlive(Int unit) override { revived.push_back(unit); }
    void stealCoins(Int enemy, Int) override { looters.push_back(enemy); }
    void showAttckEffctItemPool(Int attacker, Int) override { shooters.push_back(attacker); }
    void enemyAttckAnima(Int enemy) override { shooters.push_back(enemy); }
    void showMpStatusText(bool shown) override { lacksMana = shown; }

    bool onTop = false;
    bool lacksMana = false;
    Int starts = 0;
    Targets revived;
    Targets looters;
    Targets shooters;
};

/// The dungeon battle of a new player, with no window and a server that never answers.
class BattleTest : public ScriptedServerTest {
protected:
    static constexpr Int kRole = batUnitIndex::role;
    static constexpr Int kLeader = batUnitIndex::leader;
    static constexpr Int kRaider = batUnitIndex::firstRaider;
    // Serves as an interval no count reaches, and also as a count that has already reached it.
    static constexpr double kNever = 1e9;
    static constexpr Int kOverkill = 1'000'000'000;

    BattleTest() {
        app().battleView = &view;
        connect();
        records().roleTbMsg[RoleAttMsg::level] = 1;
        app().g_roleMsg->reloadRoleBaseAttMsg();
        app().serverClock->g_setCursvTime(1'700'000'000);
    }
    // The body runs before view is destroyed, so the rig stops while battleView still points at a
    // live object.
    ~BattleTest() override { rig.stop(); }

    batContorl& battle() { return *app().g_batContorl; }
    batUnitInfo& unit(Int id) { return *app().g_batTbMsg->getBatInfo(id); }
    fbBatMsg& counters() { return app().g_batTbMsg->getFbBatMsg(); }
    Player& records() { return *app().player; }

    void setFloor(Int floor) {
        records().lists[tbIntegerKEy::fubenCurLev] = records().lists[tbIntegerKEy::fubenMaxLev] = {floor};
    }

    // The slot doubles as pet id and unit id, so unit(slot) finds the pet. In a battle already
    // running the pet joins on a later firing.
    void deploy(Int slot, const Slots& skills = {}) {
        petInfo& pet = records().pets[slot];
        pet.id = pet.batIndex = slot;
        pet.cfgID = kFirstPetId;
        pet.Level = 1;
        pet.skillMsg = skills;
        pet.attValue = {0, 0, 0, 1};
        records().lists[tbIntegerKEy::BatPetMsg].set(slot, pet.id);
    }

    /// From here on nobody acts, dodges or crits unless the test says so.
    void holdStill() {
        const auto hold = [](batUnitInfo& each) {
            // speed is the interval that a unit's count must reach before it acts, so a huge one
            // keeps it idle.
            each.speed = kNever;
            each.bj = each.sb = 0;
        };
        hold(unit(kRole));
        for (auto& [slot, pet] : app().g_batTbMsg->getFbPetMsg()) hold(pet);
        for (auto& [id, enemy] : app().g_batTbMsg->getFbEnemyMsg()) hold(enemy);
    }
    void startStill(Int floor, bool leaderWave = false) {
        setFloor(floor);
        leaderWave ? battle().startBossbat() : battle().initGameMsg();
        holdStill();
    }

    /// Also does the work of the game ticker, which needs the battle field.
    void fire(Int times = 1) {
        for (Int firing = 0; firing < times; ++firing) {
            // firings_ runs on across calls, so firings 20, 40 and so on move the clock however
            // the calls are split. The clock moves before the step, which then sees the new
            // second.
            if (++firings_ % kFiringsPerSecond == 0) app().serverClock->g_addCursvTime(1);
            rig.step(batContorl::TimeSchedu);
        }
    }
    void pass(Int seconds) { fire(seconds * kFiringsPerSecond); }
    void kill(Int id) { battle().hurtContorl(id, kOverkill); }
    Targets enemies() { return battle().getAttckObjRan(kAllTargets); }
    // enemies() returns a list of its own, so the kills cannot disturb the loop.
    void clearWave() {
        for (const Int id : enemies()) kill(id);
    }

    std::vector<proto::request_geBatMsg> sent(Int code) {
        auto requests = rig.sockets().sent<proto::request_geBatMsg>();
        std::erase_if(requests, [&](const auto& request) { return request.nType != code; });
        return requests;
    }

    WatchingView view;

private:
    static constexpr Int kFiringsPerSecond = 20;

    Int firings_ = 0;
};

}  // namespace lair::test
