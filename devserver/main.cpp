/*
 * Reads the command line and then either packs a folder as an update package and exits, or serves
 * until SIGINT or SIGTERM arrives. While serving, the transport is polled and the server saved in
 * turn, and each socket that the transport passes on goes to the server through a callback. An
 * exception from either path ends in the handler of main, which prints it and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "devserver/core/Server.h"
#include "devserver/http/Transport.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "public/cfg/Tables.h"

namespace {

namespace fs = std::filesystem;
using namespace lair;
using namespace lair::devserver;

constexpr double kLongestWait = 0.2;

// A signal handler may do little more than write to such a variable, so it only sets the flag and
// the loop in serve acts on it.
volatile std::sig_atomic_t stopRequested = 0;

struct Options {
    std::string host = "127.0.0.1";
    fs::path dataDir;
    fs::path tables = cfg::sampleDatabase();
    std::uint64_t seed = std::random_device()();
};

/// An update package to make.
struct Release {
    Int version = 0;
    fs::path folder;
    std::vector<std::string> deleted;
};

// An empty XDG_DATA_HOME counts as unset. With HOME at /home/a the result is
// /home/a/.local/share/lair-devserver, and without HOME the path is relative to the working
// directory.
fs::path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "lair-devserver";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/lair-devserver";
}

storage::Database openAccounts(const fs::path& folder) {
    fs::create_directories(folder);
    storage::Database database(folder / "accounts.db", storage::Database::Mode::ReadWrite);
    database.useWriteAheadLog();
    return database;
}

void serve(const Options& options) {
    const cfg::Tables tables(options.tables);
    const SystemClock clock;
    Random random(options.seed);
    ErrorTrap errors;

    // Declared after the tables, clock and random source that it is given, and before the
    // transport, whose callback refers to it. Destruction runs the other way round, so the
    // transport goes first.
    Server server(tables, clock, random, openAccounts(options.dataDir));
    server.onUnhandled = [](std::string_view typeName) { fmt::print(stderr, "no handler for a {}\n", typeName); };
    Site site(options.host, options.dataDir);
    Transport transport(site, errors, [&](const std::string& target, std::unique_ptr<net::Socket> socket) {
        return server.accept(target, std::move(socket));
    });

    fmt::print("listening on {}:{}, data in {}\n", options.host, kMainPort, options.dataDir.string());
    // Output to a pipe or file is buffered in blocks, so without the flush a program that waits
    // for this line might not see it.
    std::fflush(stdout);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    // The flag is read between rounds, so a save follows every poll, the last one included.
    while (!stopRequested) {
        transport.poll(kLongestWait);
        server.save();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options{.dataDir = defaultDataDir()};
    CLI::App command("Stands in for Lair's game server, login host and update server on this machine.");
    command.add_option("--host", options.host, "The loopback address to listen on")->capture_default_str();
    command.add_option("--data-dir", options.dataDir, "Holds the accounts, update packages and uploaded logs")
        ->capture_default_str();
    command.add_option("--tables", options.tables, "The configuration database")->check(CLI::ExistingFile);
    command.add_option("--seed", options.seed, "Makes every random draw repeatable");

    Release release;
    CLI::App& pack = *command.add_subcommand("pack", "Packs a folder as the next update package, and exits");
    // Lets options of the main command, such as --data-dir, also stand after the word pack.
    pack.fallthrough();
    pack.add_option("version", release.version, "The resource version")->required();
    pack.add_option("folder", release.folder, "Holds src/ and res/")->required()->check(CLI::ExistingDirectory);
    pack.add_option("--delete", release.deleted, "A file of an earlier package that this one drops");

    // Returns from main by itself after --help or a faulty command line.
    CLI11_PARSE(command, argc, argv);
    // A subcommand converts to true once it has been parsed.
    if (pack) {
        Site(options.host, options.dataDir).updates().publish(release.version, release.folder, release.deleted);
    } else {
        serve(options);
    }
    return 0;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "lair-devserver: %s\n", error.what());
    return 1;
}
