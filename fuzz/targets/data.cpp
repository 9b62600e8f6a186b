// Data text: the server list, the switches and the native host's answers.

#include "devserver/http/Site.h"
#include "fuzz/Target.h"
#include "platform/storage/TemporaryDirectory.h"
#include "public/text/TableText.h"

namespace lair::fuzz {

// The site supplies two real texts, and the third packs comments, escapes, nesting and several
// kinds of key into one.
std::vector<std::string> seeds() {
    const storage::TemporaryDirectory folder;
    devserver::Site site("localhost", folder.path());
    return {site.answer({.path = "/serverlist.txt"}).body, site.answer({.path = "/serverVersionList.txt"}).body,
            "-- note\n{ [0x10] = -1.5e3; 'a\\n\\65', [[long]], on = true, off = nil, ['k'] = { {}, false } }"};
}

void feed(std::string_view bytes) {
    const auto table = readTableText(bytes);
    // Refusing a text is a proper outcome.
    if (!table) return;
    for (const DataTable::Field& field : table->fields()) {
        // Compares addresses, so an equal value stored elsewhere does not pass.
        require(table->find(field.key) == &field.value, "a value is found under its key");
        table->text(field.key);
    }
    // The output is ignored, since only getting through both forms matters.
    dump(*table);
    dump(*table, true);
}

}  // namespace lair::fuzz
