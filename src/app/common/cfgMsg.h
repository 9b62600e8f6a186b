#pragma once

#include <set>

#include "public/cfg/Tables.h"

namespace lair {

struct Process;

/// The configuration tables of one login, as in `app.g_cfgMsg->getCfgMsg<cfg::pet_D>(id)`.
class cfgMsg : public cfg::Tables {
public:
    explicit cfgMsg(const Process& process);

    /// Reads every table. A missing or damaged database is logged, and leaves the tables as they were.
    void loadAllDb();

private:
    const Process& app;
    /// The battle would otherwise log a missing row many times a second.
    std::set<std::pair<std::string_view, Int>> reported_;
};

}  // namespace lair
