/*
 * Publishes resource packages into a folder and derives the client's index files from what lies
 * there. publish() merges the new files into a copy of the newest state, then zips both that state
 * and the step. The file names are the only record of the versions: versions() reads them back,
 * and versionList() and deleteLists() build on it at each request.
 */
#include "devserver/http/UpdateShelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/assets/Zip.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"

namespace lair::devserver {
namespace {

using Contents = std::map<std::string, std::string>;

constexpr const char* kFileList = "filelist.json";
constexpr const char* kFullPackage = "full.zip";
/// What a client holds once it has every version.
constexpr const char* kNewest = "newest";

std::string packageName(Int version) {
    return fmt::format("{}.zip", version);
}

std::string deleteListName(Int version) {
    return fmt::format("{}.deleted", version);
}

// The file list is left out, so that it never lists itself and a folder holding nothing else
// counts as empty. A file that cannot be read makes value() throw.
Contents contentsOf(const storage::Path& folder) {
    Contents contents;
    for (const auto& name : storage::walk(folder)) contents[name] = storage::readFile(folder / name).value();
    contents.erase(kFileList);
    return contents;
}

std::string fileListOf(const Contents& contents) {
    auto list = nlohmann::json::object();
    for (const auto& [name, bytes] : contents) list[storage::md5(bytes)] = name;
    return list.dump(2);
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' || c == '<' || c == '"' ? fmt::format("&#{};", int{c}) : std::string(1, c);
    return escaped;
}

}  // namespace

// Version and folder are checked before anything is written. With 3 as the newest version, 3 is
// refused and 4 accepted; an empty shelf takes any version from 1.
void UpdateShelf::publish(Int version, const storage::Path& folder, const std::vector<std::string>& deleted) {
    const auto known = versions();
    if (const Int newest = known.empty() ? 0 : known.back(); version <= newest) {
        throw std::runtime_error(fmt::format("the resource version must be above {}", newest));
    }
    Contents step = contentsOf(folder);
    if (step.empty()) throw std::runtime_error(folder.string() + " holds no files");

    std::string deleteList;
    // Deletions go first, so a name that is both deleted and in the new folder ends up in the
    // newest state.
    for (const std::string& name : deleted) {
        if (const auto path = storage::pathInside(directory_ / kNewest, name)) storage::removeAll(*path);
        deleteList += fmt::format("    <Package filename=\"{}\"/>\n", xmlEscaped(name));
    }
    if (!deleted.empty()) put(deleteListName(version), deleteList);
    for (const auto& [name, bytes] : step) put(storage::Path(kNewest) / name, bytes);

    // Read back after the merge, so it holds the files of earlier versions too. Both packages get
    // the list of this whole state, even the one with the step alone.
    Contents all = contentsOf(directory_ / kNewest);
    const std::string fileList = fileListOf(all);
    all[kFileList] = step[kFileList] = fileList;
    put(kFullPackage, assets::zipOf(all));
    // Written last because versions() knows a version by this file: if an earlier write fails, the
    // version does not count as published.
    put(packageName(version), assets::zipOf(step));
}

std::optional<std::string> UpdateShelf::file(const std::string& name) const {
    if (name == "versionlist.json" || name == "gm_versionlist.json") return versionList();
    if (name == "versionDetailInfo.xml") return deleteLists();
    const auto path = storage::pathInside(directory_, name);
    return path && name.ends_with(".zip") ? storage::readFile(*path) : std::nullopt;
}

std::vector<Int> UpdateShelf::versions() const {
    std::vector<Int> found;
    for (const std::string name : storage::walk(directory_)) {
        Int version = 0;
        std::from_chars(name.data(), name.data() + name.size(), version);
        // Rebuilding the name weeds out other files: "12.zip" gives 12 and matches, while
        // "full.zip" gives 0 and "12.deleted" gives 12, and neither equals its rebuilt name.
        if (name == packageName(version)) found.push_back(version);
    }
    std::ranges::sort(found);
    return found;
}

std::string UpdateShelf::versionList() const {
    nlohmann::json list = {{"AppVer", appVersion}, {"GameType", gameType}, {"ResVer", nlohmann::json::object()}};
    for (const Int version : versions()) {
        list["ResVer"][std::to_string(version)] = packageName(version);
        // Set inside the loop, so that an empty shelf names no full package.
        list["0.0.0"] = kFullPackage;
    }
    return list.dump(2);
}

std::string UpdateShelf::deleteLists() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Version>\n";
    for (const Int version : versions()) {
        // A client stops reading at a package that deletes nothing, so those are left out.
        const auto lines = storage::readFile(directory_ / deleteListName(version));
        if (!lines) continue;
        xml += fmt::format("  <UpdatePackages version=\"{}\" zipMd5=\"{}\">\n{}  </UpdatePackages>\n", version,
                           packageName(version), *lines);
    }
    return xml + "</Version>\n";
}

void UpdateShelf::put(const storage::Path& name, const std::string& bytes) const {
    if (!storage::writeFile(directory_ / name, bytes)) {
        throw std::runtime_error("cannot write " + (directory_ / name).string());
    }
}

}  // namespace lair::devserver
