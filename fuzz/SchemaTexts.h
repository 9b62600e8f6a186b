#pragma once

#include "platform/sproto/Schema.h"
#include "platform/storage/Files.h"

namespace lair::fuzz {

/// The game's own schema texts, in no particular order.
inline std::vector<sproto::Schema::Text> schemaTexts() {
    const storage::Path folder = LAIR_SCHEMA_FOLDER;
    std::vector<sproto::Schema::Text> texts;
    for (const storage::Path& name : storage::walk(folder)) {
        if (name.extension() == ".sproto") texts.push_back({name.string(), storage::readFile(folder / name).value()});
    }
    return texts;
}

}  // namespace lair::fuzz
