/*
 * Plays the game at random from a seed and throws at the first error, unhandled request, dead end
 * or difference between client and server. play() logs in and compares both sides, then lets
 * actOnce() draw one weighted habit after another, with a search for the way home at intervals and
 * a last comparison at the end. Every choice comes from random_, so the order and number of draws
 * are part of what a seed means. The trail and the sets of ids gathered on the way serve the
 * report.
 */
#include "soak/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "app/gData/tbMsg/Store.h"
#include "app/init/Client.h"
#include "devserver/core/Call.h"
#include "platform/core/Clock.h"
#include "platform/host/SimulatedHost.h"
#include "platform/scene/Stage.h"
#include "platform/ui/TextInput.h"
#include "soak/Differences.h"

namespace lair::soak {
namespace {

constexpr std::array<std::string_view, 3> kPlatforms{"desktop", "android", "ios"};
// Inputs that tend to upset parsing and layout: nothing, a negative number, one too large for 64
// bits, one near the limit of a double, markup, a format placeholder and bytes that are not valid
// UTF-8.
constexpr std::array<std::string_view, 10> kTyped{"",      "1",    "-1",         "12003117",  "99999999999999999999",
                                                  "1e308", "魔王", "😈·[color=#", "%s{value}", " \xff\xfe"};
constexpr std::string_view kConfirmOfflineGains = "queding_panle.dialog.Button";
constexpr Int kActionsBetweenWaysHome = 400;
constexpr Int kTriesToGetHome = 400;
constexpr std::size_t kTrailLength = 40;

// Names a control by the names of its ancestors, outermost first, skipping those without a name.
// Controls with equal paths share one count in presses_.
std::string pathOf(const scene::Node& control) {
    std::string path = control.name();
    for (const scene::Node* above = control.parent(); above; above = above->parent()) {
        if (!above->name().empty()) path = fmt::format("{}.{}", above->name(), path);
    }
    return path;
}

void collectFields(const scene::Node& below, std::vector<ui::TextInput*>& fields) {
    for (const scene::NodeRef& node : below.children()) {
        // Skips the children as well, so a field inside a hidden parent is not offered even if it
        // is itself visible.
        if (!node->visible()) continue;
        if (auto* field = dynamic_cast<ui::TextInput*>(node.get())) fields.push_back(field);
        collectFields(*node, fields);
    }
}

}  // namespace

// The weights add up to 1998, so about three of four actions are presses, while a kick or a new
// day comes about once in a thousand.
const Monkey::Habit Monkey::kHabits[] = {
    {&Monkey::pressSomething, 1500}, {&Monkey::tapAnywhere, 120},
    {&Monkey::dragAnywhere, 120},    {&Monkey::typeSomething, 100},
    {&Monkey::watch, 100},           {&Monkey::pressEscape, 30},
    {&Monkey::delayAnswers, 15},     {&Monkey::dropSocket, 5},
    {&Monkey::leaveForAWhile, 4},    {&Monkey::kick, 2},
    {&Monkey::rollDayOver, 2},
};

// The remainders by 2 and by 3 choose the account and the platform, so six consecutive seeds meet
// each pairing once. Seed 1 gives the first-timer on Android, seed 2 the veteran on iOS.
Monkey::Monkey(std::uint64_t seed)
    : random_(seed),
      openid_(seed % 2 == 0 ? devserver::kVeteranOpenid : test::kFirstTimerOpenid),
      rig_({.seed = seed}) {
    // The server draws numbers of its own, so it needs the seed too, or a failure could not be
    // repeated.
    backend_.server.random.seed(seed);
    rig_.settings.platform = kPlatforms[seed % kPlatforms.size()];
    rig_.settings.developerAccountId = openid_;
    rig_.client();
    // A phone's guest account is its device id, and its other logins name an account of their own.
    rig_.host().device.id = rig_.host().device.accountId = openid_;
}

std::string Monkey::description() const {
    return fmt::format("{} on {}", openid_, rig_.settings.platform);
}

void Monkey::play(Int actions) {
    logInAndCompare();
    // The login has just set userId_, which shows whether the veteran's openid really led to the
    // veteran's account.
    if (openid_ == devserver::kVeteranOpenid && userId_ != devserver::kVeteranId) becomeVeteran();
    for (Int done = 1; done <= actions; ++done) {
        actOnce();
        if (done % kActionsBetweenWaysHome == 0) findWayHome();
    }
    findWayHome();
    logInAndCompare();
}

/// Android marks its guests' ids, so no login of its own leads to the veteran. Its guest gets a copy.
void Monkey::becomeVeteran() {
    const devserver::Account& veteran = backend_.server->accounts().at(devserver::kVeteranId);
    backend_.server->act(userId_, [&veteran](devserver::Call& call) {
        devserver::Account copy = veteran;
        // The guest's own id and openid go into the copy before it replaces the account, so the
        // guest can still be found by them. The second login then brings the copied records to the
        // client.
        copy.id = call.account.id;
        copy.openid = call.account.openid;
        call.account = std::move(copy);
    });
    logInAndCompare();
}

void Monkey::actOnce() {
    Int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    const Habit* chosen = kHabits;
    // Walks along the habits, taking each weight off the draw until nothing is left. A draw of
    // 1500 stops at the first habit; 1501 leaves 1, which the second uses up. The largest draw
    // ends exactly at the last habit, so the walk cannot run past the table.
    for (Int draw = random_.between(1, total); (draw -= chosen->weight) > 0;) ++chosen;
    (this->*chosen->act)();

    // Half of the actions follow within a frame, before their answer has come.
    if (random_.between(0, 1) == 0) player_.wait(0.2, 0.1);
    // The action that starts a stall is counted too: a count of 2 drops to 1 here and stalls the
    // sockets for the next action, after which they run again.
    if (stalledActionsLeft_ > 0) --stalledActionsLeft_;
    rig_.sockets().stalled = stalledActionsLeft_ > 0;
    lookAround();
    checkForErrors();
}

void Monkey::note(std::string deed) {
    if (trail_.size() == kTrailLength) trail_.pop_front();
    trail_.push_back(std::move(deed));
}

void Monkey::lookAround() {
    // Outside the game the last userId_ stays, so that the server's tricks still have an account
    // to aim at.
    if (!player_.inGame()) return;
    userId_ = player_.userId();
    reached_.emplace(rig_.app().g_WndMgr->getTopWndID());
    reached_.emplace(rig_.app().g_panleMgr->panleID());
}

std::set<std::string> Monkey::reachable() {
    std::set<std::string> ids;
    for (const wndMsgRow& row : wndMsg()) ids.emplace(row.wndId);
    // The panels' rows are read only after this call, which sets them up.
    rig_.app().g_panleMgr->initMainPanle();
    for (const auto& [id, row] : rig_.app().g_panleMgr->rows()) ids.insert(id);
    return ids;
}

void Monkey::checkForErrors() {
    if (const auto errors = rig_.takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    if (const auto& unhandled = backend_.server.unhandled; !unhandled.empty()) {
        throw std::runtime_error("the server has no handler for " + unhandled.front());
    }
}

void Monkey::pressSomething() {
    const std::vector<ui::Widget*> controls = player_.pressable();
    if (controls.empty()) return watch();
    // The least worn of a few, or the tab bar would keep the monkey from ever getting deep into a screen.
    std::array candidates{anyOf(controls), anyOf(controls), anyOf(controls)};
    // A path not seen before is entered with a count of 0 and so beats any that has been pressed.
    // The same control may be drawn more than once, and a tie goes to the earlier draw.
    ui::Widget* control =
        std::ranges::min(candidates, {}, [this](ui::Widget* each) { return presses_[pathOf(*each)]; });
    ++presses_[pathOf(*control)];
    // Noted before the press, so that the trail ends with the deed that caused a failure.
    note("press " + pathOf(*control));
    player_.press(*control);
}

Vec2 Monkey::anyPoint() {
    return {random_.fraction() * scene::kDesignSize.width, random_.fraction() * scene::kDesignSize.height};
}

void Monkey::tapAnywhere() {
    const Vec2 point = anyPoint();
    note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    player_.tap(point);
}

void Monkey::dragAnywhere() {
    note("drag");
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed, and a seed must give the same drag with every compiler.
    const Vec2 from = anyPoint();
    player_.drag(from, anyPoint());
}

void Monkey::typeSomething() {
    std::vector<ui::TextInput*> fields;
    collectFields(rig_.stage().scene(), fields);
    // With no visible field the action becomes a press, so the draw is not wasted.
    if (fields.empty()) return pressSomething();
    ui::TextInput& field = *anyOf(fields);
    const std::string_view text = anyOf(kTyped);
    note(fmt::format("type \"{}\" into {}", text, pathOf(field)));
    field.setText("");
    field.insert(text);
}

void Monkey::pressEscape() {
    note("escape");
    player_.pressEscape();
}

void Monkey::watch() {
    const Int seconds = random_.between(1, 8);
    note(fmt::format("watch for {} s", seconds));
    player_.wait(static_cast<double>(seconds));
}

void Monkey::leaveForAWhile() {
    note("leave");
    player_.leaveFor(static_cast<double>(random_.between(1, 3600)));
}

void Monkey::dropSocket() {
    note("the server drops the socket");
    backend_.server->drop(userId_);
}

void Monkey::delayAnswers() {
    note("the server stalls");
    // Only sets the count; actOnce() passes it on to the sockets. A new stall replaces what is
    // left of an earlier one.
    stalledActionsLeft_ = random_.between(2, 25);
}

void Monkey::kick() {
    note("the server kicks");
    backend_.server->kick(userId_);
}

void Monkey::rollDayOver() {
    note("a day passes");
    rig_.clock().advance(24 * 60 * 60);
}

bool Monkey::isHome() {
    // The login is checked first, since the window manager is asked only while in the game. The
    // button must be pressable too, as something may still cover the battle field.
    return player_.inGame() && rig_.app().g_WndMgr->getTopWndID() == wnd::kBattle &&
           player_.canPress("mainBtn(1).btn1");
}

/// With a server that behaves, a player must always be able to get back to the battle field.
void Monkey::findWayHome() {
    note("look for the way home");
    // Both are cleared: the flag would otherwise hold until the end of the next action, and a
    // count left over would stall the sockets again there.
    stalledActionsLeft_ = 0;
    rig_.sockets().stalled = false;
    // Makes up to 400 attempts and checks isHome() before each, so a monkey already at home does
    // nothing. A way out that cannot be pressed gives way to a random press, which may open
    // something new to leave by.
    for (Int tries = 0; !isHome(); ++tries) {
        if (tries == kTriesToGetHome) throw std::runtime_error("there is no way back to the battle field");
        constexpr std::array<std::string_view, 3> kWaysOut{"mainBtn(1).btn3", "closeBtn", "buttonyk"};
        const std::string_view wayOut = anyOf(kWaysOut);
        if (player_.canPress(wayOut)) {
            player_.press(wayOut);
        } else {
            pressSomething();
        }
        player_.wait(0.5, 0.1);
        checkForErrors();
    }
}

void Monkey::logInAndCompare() {
    note("log in");
    player_.logInAgain();
    player_.wait(0.2);
    // The server has stored the coins earned while away; the client takes them once they are acknowledged.
    if (player_.canPress(kConfirmOfflineGains)) player_.press(kConfirmOfflineGains);
    checkForErrors();
    // Must come before the comparison, since it refreshes userId_, by which the server's account
    // is looked up.
    lookAround();
    const auto different = differences(ownSide(rig_.app()), backend_.server->accounts().at(userId_).player);
    if (!different.empty()) {
        throw std::runtime_error(fmt::format("client and server differ in: {}", fmt::join(different, ", ")));
    }
}

}  // namespace lair::soak
