/*
 * Decides from the configuration whether the log writes, and turns data tables into text for its
 * lines.
 */
#include "config/Log.h"

#include "config/Cfg.h"
#include "public/text/TableText.h"

namespace lair {

bool Log::enabled() const {
    return cfg_.Debug || cfg_.isDesktop();
}

void Log::append(std::string& line, const DataTable& table, bool spread) {
    line += dump(table, spread);
}

}  // namespace lair
