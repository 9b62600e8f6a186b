#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "support/Backend.h"
#include "support/Rig.h"

namespace lair::soak {

/// Presses, drags and types on whatever is visible while the server misbehaves, and throws at the first thing that a
/// player should never meet. The seed decides everything, the platform and the account too, so a failure can be
/// played again.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    void play(Int actions);

    /// Who is playing, on what.
    std::string description() const;
    /// The latest things done, oldest first.
    const std::deque<std::string>& trail() const { return trail_; }
    /// The ids of the windows and sub-panels that have been on top.
    const std::set<std::string>& reached() const { return reached_; }
    /// The ids of all that a player can reach.
    std::set<std::string> reachable();
    test::Rig& rig() { return rig_; }

private:
    struct Habit {
        void (Monkey::*act)();
        Int weight;
    };
    static const Habit kHabits[];

    void becomeVeteran();
    void actOnce();
    void note(std::string deed);
    void lookAround();
    void checkForErrors();

    // What the player does.
    void pressSomething();
    void tapAnywhere();
    void dragAnywhere();
    void typeSomething();
    void pressEscape();
    void watch();
    void leaveForAWhile();

    // What the server does.
    void dropSocket();
    void delayAnswers();
    void kick();
    void rollDayOver();

    void findWayHome();
    bool isHome();
    void logInAndCompare();

    Vec2 anyPoint();
    template <class Choices>
    auto& anyOf(Choices& choices) {
        return choices[static_cast<std::size_t>(random_.between(0, std::ssize(choices) - 1))];
    }

    Random random_;
    std::string openid_;
    test::Rig rig_;
    test::Backend backend_{rig_};
    test::ScriptedPlayer& player_ = rig_.player();
    Int userId_ = 0;
    Int stalledActionsLeft_ = 0;
    /// How often each control has been pressed, by its path.
    std::map<std::string, Int> presses_;
    std::set<std::string> reached_;
    std::deque<std::string> trail_;
};

}  // namespace lair::soak
