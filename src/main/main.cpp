/*
 * Runs the desktop client when the command line yields settings, exits successfully when it yields
 * none, and turns an escaping std::exception into a message and a failing status.
 */
#include <fmt/format.h>

#include <cstdio>

#include "main/Desktop.h"

namespace {

void printLogLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

int main(int argc, char** argv) try {
    if (const auto commandLine = lair::readCommandLine(argc, argv)) lair::Desktop(*commandLine, printLogLine).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lair: {}\n", error.what());
    return EXIT_FAILURE;
}
