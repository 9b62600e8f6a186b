// Update packages.

#include "fuzz/Target.h"
#include "platform/assets/Zip.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::fuzz {
namespace {

void unpack(std::string_view archive) {
    const storage::TemporaryDirectory folder;
    storage::writeFile(folder / "package.zip", archive);
    // Deep enough that a name which climbs out still lands where it is seen.
    const std::string destination = "a/b/c/unpacked/";
    assets::Unzipper unzipper(folder / "package.zip", folder / destination);
    while (unzipper.step() == assets::Unzipper::State::Working) continue;
    for (const storage::Path& file : storage::walk(folder.path())) {
        require(file == "package.zip" || file.string().starts_with(destination), "files stay in the destination");
    }
}

}  // namespace

std::vector<std::string> seeds() {
    return {assets::zipOf({{"filelist.json", "{}"}, {"res/ui/kit/Cell.xml", std::string(300, ' ')}}),
            "res/art/../icon.svg"};
}

void feed(std::string_view bytes) {
    // Few changes to an archive get past its checks, so any other input is tried as the name of a sound one's file.
    if (bytes.starts_with("PK")) return unpack(bytes);
    unpack(assets::zipOf({{std::string(bytes), "content"}}));
}

}  // namespace lair::fuzz
