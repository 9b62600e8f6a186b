#pragma once

#include <filesystem>

// Housekeeping of the writable directory.

namespace lair {

struct Process;

/// Whether the downloaded files match "filelist.json", or there is no such list. When they do not, all of them are
/// discarded, so that the next check fetches everything again.
bool CheckLocalRes(const Process& app);

/// Android only: empties the writable directory, whose downloads belong to an older app.
void AssetsManagerDelFileAll(const Process& app);

/// Keeps only the logs of this run and the one before. On Android it first puts the configuration database where it
/// can be opened. To be called before every login.
void CheckValidLog(const Process& app, const std::filesystem::path& logFolder = "LogFiles");

}  // namespace lair
