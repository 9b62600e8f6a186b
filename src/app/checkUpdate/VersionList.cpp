/*
 * Turns the server's JSON version list and XML delete lists into plain values, without touching
 * any app state. Faulty package entries are dropped one by one, while an unreadable app version
 * rejects the whole version list. UpdateProcess relies on the packages coming out in ascending
 * order.
 */
#include "app/checkUpdate/VersionList.h"

#include <algorithm>
#include <pugixml.hpp>

#include "config/Cfg.h"
#include "public/number/NumberText.h"
#include "public/text/Json.h"

namespace lair {
namespace {

Int gameTypeOf(const DataTable& list) {
    constexpr double kLargest = 1e9;
    const auto type = toNumber(list.text("GameType").value_or(""));
    // The bound keeps the cast within range. "2.7" gives 2, while missing, unreadable or larger
    // values give the online type.
    return type && std::abs(*type) < kLargest ? static_cast<Int>(*type) : Cfg::online;
}

std::vector<PackageRecord> packagesOf(const DataTable& versions) {
    std::vector<PackageRecord> packages;
    for (const auto& [key, value] : versions.fields()) {
        const auto* version = std::get_if<std::string>(&key);
        const auto* zip = std::get_if<std::string>(&value);
        const auto number = version ? toNumber(*version) : std::nullopt;
        // Kept only if the key is text that reads as a number and the value is text.
        if (number && zip) packages.push_back({*version, *zip, *number});
    }
    // Sorted by number, since as text "10" would come before "9". Equal numbers keep their order
    // from the list.
    std::ranges::stable_sort(packages, {}, &PackageRecord::numberKey);
    return packages;
}

}  // namespace

std::optional<VersionList> VersionList::read(std::string_view json) {
    const auto list = readJsonObject(json);
    const auto appNumber = list ? appNumberOf(list->text("AppVer").value_or("")) : std::nullopt;
    if (!appNumber) return std::nullopt;
    // A list without "ResVer" is still valid: it has no packages, but its app version is compared
    // all the same.
    const DataTable* versions = list->table("ResVer");
    return VersionList{*appNumber, gameTypeOf(*list), packagesOf(versions ? *versions : DataTable{}),
                       list->text("0.0.0")};
}

std::optional<double> appNumberOf(std::string version) {
    std::erase(version, '.');
    return toNumber(version);
}

DeleteLists g_decodeXML(std::string_view xml) {
    DeleteLists lists;
    // The reader neither recurses nor knows of external entities, so a hostile document can do no harm.
    pugi::xml_document document;
    // Text that does not parse gives an empty map, just as a list without packages does.
    if (!document.load_buffer(xml.data(), xml.size())) return lists;
    for (const pugi::xml_node package : document.child("Version").children("UpdatePackages")) {
        std::vector<std::string> names;
        for (const pugi::xml_node file : package.children("Package"))
            names.emplace_back(file.attribute("filename").value());
        // An entry without files ends the reading, so the entries after it are not looked at. If a
        // name comes twice, the first entry is kept.
        if (names.empty()) break;
        // Despite its name, the attribute holds the package's file name.
        lists.try_emplace(package.attribute("zipMd5").value(), std::move(names));
    }
    return lists;
}

}  // namespace lair
