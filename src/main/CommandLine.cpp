/*
 * Turns the program's arguments into a data directory and a set of settings. Values are laid over
 * each other in a fixed order: built-in defaults, then the settings file, then each --set in turn.
 * Bad input leaves by exception, while a request for help prints the text and returns nothing.
 */
#include "main/CommandLine.h"

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace lair {
namespace {

std::filesystem::path defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. With XDG_DATA_HOME at "/data" the result is "/data/lair";
    // without it the path is built under HOME, or under the current directory if that is missing
    // too.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "lair";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/lair";
}

void assign(Settings& settings, std::string_view assignment) {
    // Only the first equals sign divides, so a value may contain others: "shareTitle=a=b" sets
    // "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw BadSetting(fmt::format("--set takes KEY=VALUE, not \"{}\"", assignment));
    settings.set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

}  // namespace

std::optional<CommandLine> readCommandLine(int argc, char** argv) {
    std::string dataDirectory = defaultDataDirectory();
    std::optional<std::string> settingsFile;
    std::vector<std::string> assignments;

    CLI::App command("Lair, an idle role-playing game in which you are the boss of the dungeon.", "lair");
    command.add_option("--data-dir", dataDirectory, "Holds downloads, logs and remembered choices")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_option("--settings", settingsFile, "A JSON object of settings")->type_name("FILE");
    command.add_option("--set", assignments, "One setting, over those of the file; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    command.footer(fmt::format("Settings:\n  {}", fmt::join(Settings::keys(), "\n  ")));
    try {
        // Only the call for help is caught; other parse errors pass on to the caller.
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", command.help());
        return std::nullopt;
    }

    // Made absolute so that a later change of working directory cannot move it.
    CommandLine result{std::filesystem::absolute(dataDirectory)};
    // The file has to be loaded before the assignments, or it would overwrite them.
    if (settingsFile) result.settings.load(*settingsFile);
    for (const std::string& assignment : assignments) assign(result.settings, assignment);
    return result;
}

}  // namespace lair
