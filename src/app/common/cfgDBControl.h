#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/Database.h"

namespace lair {

struct Process;

/// Finds a database of the folder "dbfile/" and opens it for reading, once.
class cfgDBMgr {
public:
    explicit cfgDBMgr(const Process& process) : app(process) {}

    /// Null when the file cannot be opened.
    const storage::Database* openDb(std::string_view name);

private:
    const Process& app;
    std::optional<storage::Database> database_;
};

/// Keeps the configuration database open for as long as it lives.
class cfgDBControl {
public:
    explicit cfgDBControl(const Process& process) : app(process), g_cfgDBMgr(process) {}

    const storage::Database* getDB();

private:
    const Process& app;
    cfgDBMgr g_cfgDBMgr;
};

}  // namespace lair
