#pragma once

#include <string>

#include "public/cfg/Tables.h"

namespace lair::test {

/// The sample game's tables, loaded once.
const cfg::Tables& sampleTables();

/// The sample game's tables after some SQL has changed a copy of them, for a test that needs numbers of its own.
cfg::Tables sampleTablesAfter(const std::string& sql);

}  // namespace lair::test
