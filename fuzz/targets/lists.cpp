// The update server's version list and delete lists.

#include "app/checkUpdate/VersionList.h"
#include "devserver/http/UpdateShelf.h"
#include "fuzz/Target.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::fuzz {

// Both texts come from a shelf that has really published, so the inputs start from what a server
// hands out. The second version also lists b.txt for deletion, a file that the content folder
// never held.
std::vector<std::string> seeds() {
    const storage::TemporaryDirectory folder;
    storage::writeFile(folder / "content/a.txt", "a");
    devserver::UpdateShelf shelf(folder / "shelf");
    shelf.publish(1, folder / "content");
    shelf.publish(2, folder / "content", {"b.txt"});
    return {shelf.file("versionlist.json").value(), shelf.file("versionDetailInfo.xml").value()};
}

void feed(std::string_view bytes) {
    // Both readers get the same bytes, whichever format these are in. A text that is refused as a
    // version list is no failure.
    if (const auto list = VersionList::read(bytes)) {
        require(std::isfinite(list->appNumber), "the app's version is a number");
        // Equal keys pass, since sorted means only that no key is less than the one before it.
        require(std::ranges::is_sorted(list->packages, {}, &PackageRecord::numberKey), "the oldest package is first");
    }
    for (const auto& [package, names] : g_decodeXML(bytes)) require(!names.empty(), "a delete list names a file");
}

}  // namespace lair::fuzz
