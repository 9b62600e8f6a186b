/*
 * Reads settings from text, checks each value and stores it in its field. One table, entriesOf,
 * ties each key to a field and a check, and set, load and keys all work from it, so a new setting
 * needs a field and a row there. load hands each JSON entry to set, which makes the rules for a
 * file and for a single assignment the same. A check answers null for a good value and otherwise a
 * phrase that completes the error message.
 */
#include "config/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/host/Target.h"
#include "platform/storage/Files.h"
#include "public/text/Text.h"

namespace lair {
namespace {

/// Says what a value should have been, or nothing when it is fine.
using Check = const char* (*)(std::string_view value);

// An empty text fails, so a caller that allows one, such as extension, must test for it first.
bool madeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";

const char* anyText(std::string_view) {
    return nullptr;
}

const char* platformName(std::string_view value) {
    return value == "desktop" || value == "android" || value == "ios" ? nullptr : "desktop, android or ios";
}

const char* channelName(std::string_view value) {
    const bool known = value == "oppo" || value == "Taptap" || value == "sorvel" || value == "Test";
    return known ? nullptr : "oppo, Taptap, sorvel or Test";
}

const char* hostName(std::string_view value) {
    return madeOf(value, kNameCharacters) ? nullptr : "a host without a port";
}

// "localhost:8097" splits into a host and a port and passes; "localhost" gives one part, "a:b:80"
// three, and "localhost:0" falls outside 1 to 65535. The digits are checked before toNumber, so
// signs, blanks and fractions never reach it.
const char* hostAndPort(std::string_view value) {
    const auto parts = split(value, ":");
    const bool formed = parts.size() == 2 && !hostName(parts[0]) && madeOf(parts[1], kDigits);
    return formed && toNumber(parts[1]) >= 1 && toNumber(parts[1]) <= 65535 ? nullptr : "HOST:PORT";
}

const char* extension(std::string_view value) {
    return value.empty() || madeOf(value, kNameCharacters) ? nullptr : "a file extension such as .txt";
}

// Looks only for "://"; the scheme and the rest of the address are not examined.
const char* address(std::string_view value) {
    return value.find("://") != std::string_view::npos ? nullptr : "a URL";
}

const char* digitsOnly(std::string_view value) {
    return madeOf(value, kDigits) ? nullptr : "a number";
}

// An empty text is a valid, empty list, whereas nullopt means a malformed one. "12:ab,34:cd" gives
// two groups; "12" or "x:ab" spoils the whole list, and so does a join key with a colon in it,
// which makes three parts.
std::optional<std::vector<CommunityGroup>> readGroups(std::string_view value) {
    std::vector<CommunityGroup> groups;
    if (value.empty()) return groups;
    for (const std::string& entry : split(value, ",")) {
        const auto parts = split(entry, ":");
        if (parts.size() != 2 || digitsOnly(parts[0]) || parts[1].empty()) return std::nullopt;
        groups.push_back({parts[0], parts[1]});
    }
    return groups;
}

const char* groupList(std::string_view value) {
    return readGroups(value) ? nullptr : "NUMBER:KEY pairs separated by commas";
}

struct Entry {
    std::string_view key;
    std::variant<std::string*, std::optional<std::string>*, std::vector<CommunityGroup>*> field;
    Check check;
};

// The rows point into the given object, so the table must not outlive it and is built anew for
// each use.
std::vector<Entry> entriesOf(Settings& s) {
    return {
        {"platform", &s.platform, platformName},
        {"channel", &s.channel, channelName},
        {"PackageName.oppo", &s.PackageName.oppo, anyText},
        {"PackageName.Taptap", &s.PackageName.Taptap, anyText},
        {"PackageName.sorvel", &s.PackageName.sorvel, anyText},
        {"PackageName.Test", &s.PackageName.Test, anyText},
        {"loginHost", &s.loginHost, hostName},
        {"desktopTestAddress", &s.desktopTestAddress, hostAndPort},
        {"GtestServer", &s.GtestServer, hostAndPort},
        {"listFileExtension", &s.listFileExtension, extension},
        {"guestAccessToken", &s.guestAccessToken, anyText},
        {"developerAccountId", &s.developerAccountId, anyText},
        {"developerDeviceToken", &s.developerDeviceToken, anyText},
        {"g_Harn_URL", &s.g_Harn_URL, address},
        {"appURLTapTap", &s.appURLTapTap, address},
        {"g_kruv2_URL", &s.g_kruv2_URL, address},
        {"g_kruv_URL", &s.g_kruv_URL, address},
        {"shareTitle", &s.shareTitle, anyText},
        {"sharePictureURL", &s.sharePictureURL, address},
        {"communityGroupNumber", &s.communityGroupNumber, digitsOnly},
        {"G_QQunNum", &s.G_QQunNum, groupList},
        {"G_QQun", &s.G_QQun, groupList},
    };
}

// Serves both plain and optional strings; an optional one holds a value from then on, even an
// empty one. Lists of groups take the overload below.
void assign(auto& text, std::string_view value) {
    text = std::string(value);
}

void assign(std::vector<CommunityGroup>& groups, std::string_view value) {
    // The optional is not tested here because set has already run groupList, which does the same
    // parse, on this value.
    groups = *readGroups(value);
}

}  // namespace

void Settings::set(std::string_view key, std::string_view value) {
    const std::vector<Entry> entries = entriesOf(*this);
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) throw BadSetting(concat("unknown setting \"", key, "\""));
    // The check comes before the assignment, so a refused value leaves the field as it was.
    if (const char* expected = entry->check(value)) {
        throw BadSetting(concat("setting \"", key, "\" takes ", expected, ", not \"", value, "\""));
    }
    std::visit([&](auto* field) { assign(*field, value); }, entry->field);
}

void Settings::load(const std::filesystem::path& file) {
    const auto text = storage::readFile(file);
    if (!text) throw BadSetting(concat("cannot read the settings file ", file.string()));
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object
    // either and so ends in the same error below.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) throw BadSetting(concat(file.string(), " does not hold a JSON object"));

    // Keys take effect one by one. When one is refused, those handled before it stay set.
    for (const auto& [key, value] : document.items()) {
        // Whole numbers are let in so that a group number may stand without quotes: 100000001 is
        // dumped to "100000001" and then checked like any text.
        if (!value.is_string() && !value.is_number_integer()) {
            throw BadSetting(concat("setting \"", key, "\" takes a text or a whole number"));
        }
        set(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

std::vector<std::string_view> Settings::keys() {
    // Serves only to build the table. The keys returned are views of string literals, so they stay
    // valid after it is gone.
    Settings any;
    std::vector<std::string_view> keys;
    for (const Entry& entry : entriesOf(any)) keys.push_back(entry.key);
    return keys;
}

// Whatever is neither android nor ios counts as Windows, which is how "desktop" gets its id.
Int Settings::targetPlatform() const {
    if (platform == "android") return kTargetAndroid;
    return platform == "ios" ? kTargetIphone : kTargetWindows;
}

// Taptap is also the answer for a name not listed here, which set would refuse. The reference
// points into this object and lives no longer than it.
const std::string& Settings::channelPackage() const {
    if (channel == "oppo") return PackageName.oppo;
    if (channel == "sorvel") return PackageName.sorvel;
    return channel == "Test" ? PackageName.Test : PackageName.Taptap;
}

}  // namespace lair
