/*
 * Plays rounds with consecutive seeds, prints the command line that repeats a failure, and ends
 * with the ids no round has reached. playRound() turns what a monkey throws into a report and a
 * false result, so one failure does not keep the later rounds from running. The Coverage is shared
 * by all rounds.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "soak/Monkey.h"

namespace {

using namespace lair;

struct Coverage {
    std::set<std::string> reachable;
    std::set<std::string> reached;
};

// Takes the picture while the monkey still lives, so it shows the screen on which the round
// failed.
void reportFailure(soak::Monkey& monkey, std::uint64_t seed, Int actions, std::string_view what) {
    const auto picture = std::filesystem::temp_directory_path() / fmt::format("lair-soak-{}.png", seed);
    monkey.rig().screenshot(picture);
    fmt::print("FAILED with --seed {} --rounds 1 --actions {}: {}\nThe screen is in {}. It came after:\n  {}\n", seed,
               actions, what, picture.string(), fmt::join(monkey.trail(), "\n  "));
}

bool playRound(std::uint64_t seed, Int actions, Coverage& coverage) {
    soak::Monkey monkey(seed);
    // Said beforehand, since a sanitizer ends the process without asking.
    fmt::print("seed {}: {}\n", seed, monkey.description());
    // Output to a pipe or a file is buffered, and the seed would be lost if the process ended
    // abruptly.
    std::fflush(stdout);
    bool passed = true;
    try {
        monkey.play(actions);
        coverage.reachable.merge(monkey.reachable());
    } catch (const std::exception& error) {
        reportFailure(monkey, seed, actions, error.what());
        passed = false;
    }
    // Done for failed rounds too, since what they reached before failing still counts.
    coverage.reached.insert(monkey.reached().begin(), monkey.reached().end());
    return passed;
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint64_t seed = 1;
    std::uint64_t rounds = 6;
    Int actions = 2000;
    CLI::App command("Lets a monkey play Lair. Any six seeds in a row cover both accounts on all three platforms.");
    command.add_option("--seed", seed, "The first round's seed; each further round takes the next")
        ->capture_default_str();
    command.add_option("--rounds", rounds, "How many fresh worlds to play in")->capture_default_str();
    command.add_option("--actions", actions, "Actions in each round")->capture_default_str();
    // Returns from main at once for --help or a bad option.
    CLI11_PARSE(command, argc, argv);

    Coverage coverage;
    std::uint64_t failed = 0;
    // A failed round adds 1. With --seed 5 and three rounds, seeds 5, 6 and 7 are played.
    for (std::uint64_t round = 0; round < rounds; ++round) failed += !playRound(seed + round, actions, coverage);

    // Subtracts only after the last round, since one round may reach what another has missed.
    std::erase_if(coverage.reachable, [&](const std::string& id) { return coverage.reached.contains(id); });
    fmt::print("Never reached: {}\n",
               coverage.reachable.empty() ? "none" : fmt::to_string(fmt::join(coverage.reachable, " ")));
    fmt::print("soak: {} passed, {} failed\n", rounds - failed, failed);
    return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "lair-soak: %s\n", error.what());
    return 1;
}
