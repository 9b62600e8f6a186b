/*
 * Plays the client as a person would, pressing widgets and running frames until the wanted state
 * is reached. The step function handed to `Driver` advances the rig and now and then scans the
 * scene for toasts. What the scans find gathers in one set, so a test can still ask about a toast
 * that has already faded.
 */
#include "support/ScriptedPlayer.h"

#include <algorithm>

#include "app/init/Client.h"
#include "app/views/login/loadScene.h"
#include "config/GameDataMgr.h"
#include "devserver/core/Account.h"
#include "platform/core/Clock.h"
#include "platform/scene/Stage.h"
#include "support/LocalServer.h"
#include "support/Rig.h"

namespace lair::test {
namespace {

/// Every toast stays longer than this, and looking at each frame would make long waits slow.
constexpr double kSecondsBetweenGlances = 0.5;
/// One toast may follow another, but a busy battle may never stop toasting.
constexpr double kPatienceWithToasts = 10;

bool isToast(std::string_view component) {
    return component == "tipsItem" || component == "tips_Euq" || component == "tips_icon";
}

}  // namespace

// The base is built before `rig_`, so it takes the stage from the parameter, and the callback may
// run only after construction.
ScriptedPlayer::ScriptedPlayer(Rig& rig, ui::Input& input)
    : Driver(rig.stage(), input, [this](double seconds) { step(seconds); }), rig_(rig) {}

void ScriptedPlayer::step(double seconds) {
    rig_.step(seconds);
    sinceLastGlance_ += seconds;
    // The count restarts from zero instead of keeping the remainder, so steps of 0.125 seconds
    // scan at every fourth one and a single long step scans once.
    if (sinceLastGlance_ < kSecondsBetweenGlances) return;
    sinceLastGlance_ = 0;
    readToasts(rig_.stage().scene());
}

void ScriptedPlayer::logIn(Account account) {
    if (account == Account::Veteran) return logIn(devserver::kVeteranOpenid);
    logIn(account == Account::FirstTimer ? kFirstTimerOpenid : "newcomer");
}

void ScriptedPlayer::logIn(std::string_view openid) {
    rig_.settings.developerAccountId = openid;
    logInAgain();
}

void ScriptedPlayer::logInAgain() {
    rig_.start();
    enterGame();
}

void ScriptedPlayer::waitForLoginScreen() {
    // `inGame` is also false while there is no application layer, so the layer has to be tested
    // separately.
    waitUntil([this] { return rig_.client().applicationLayer() && !inGame(); });
}

void ScriptedPlayer::enterGame() {
    waitForLoginScreen();
    press("buttonyk");
    waitUntil([this] { return inGame(); });
    // The answers to what the entry itself asks for.
    frame();
}

bool ScriptedPlayer::inGame() {
    const App* app = rig_.client().applicationLayer();
    return app && app->g_loadScene->entered();
}

Int ScriptedPlayer::userId() {
    return rig_.process().g_GameDataMgr->userid.value();
}

void ScriptedPlayer::pressEscape() {
    rig_.stage().announce(scene::event::kEscape);
    frame();
}

void ScriptedPlayer::openMenuPage(std::string_view group, std::string_view button) {
    pressRowWithText("topbtnList", group);
    pressRowWithText("topbtnList2", button);
}

void ScriptedPlayer::leaveFor(double seconds) {
    rig_.stage().setMinimised(true);
    frame();
    // The clock moves without a step of the rig, so no frame runs in between. The frames on either
    // side let the client notice each change.
    rig_.clock().advance(seconds);
    rig_.stage().setMinimised(false);
    frame();
}

bool ScriptedPlayer::sawToast(std::string_view text) {
    return std::ranges::any_of(toasts(), [&](const std::string& toast) { return toast.find(text) != toast.npos; });
}

const std::set<std::string>& ScriptedPlayer::toasts() {
    // A toast that appeared since the last periodic scan would be missed without this one.
    readToasts(rig_.stage().scene());
    return toasts_;
}

void ScriptedPlayer::forgetToasts() {
    // Gives up after 40 waits of a quarter second. Each pass records what is still showing, so the
    // set can only be cleared after the loop.
    for (double waited = 0; waited < kPatienceWithToasts && readToasts(rig_.stage().scene()); waited += 0.25)
        wait(0.25);
    toasts_.clear();
}

/// Tells whether any is showing.
bool ScriptedPlayer::readToasts(const scene::Node& below) {
    bool found = false;
    for (const scene::NodeRef& node : below.children()) {
        // A hidden node hides its children too, so the whole branch is skipped.
        if (!node->visible()) continue;
        const auto* toast = isToast(node->name()) ? dynamic_cast<ui::Widget*>(node.get()) : nullptr;
        if (toast) toasts_.insert(toast->text());
        // A toast's own children are not searched, but `|=` still evaluates its right side once
        // something is found, so the siblings of a toast are all visited.
        found |= toast || readToasts(*node);
    }
    return found;
}

}  // namespace lair::test
