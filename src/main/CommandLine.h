#pragma once

#include <filesystem>
#include <optional>

#include "config/Settings.h"

namespace lair {

struct CommandLine {
    /// Holds the writable directory, "files", and the key-value store beside it.
    std::filesystem::path dataDirectory;
    Settings settings;
};

/// Nothing when only help was asked for, which has then been printed. Throws with a one-line reason for bad input.
std::optional<CommandLine> readCommandLine(int argc, char** argv);

}  // namespace lair
