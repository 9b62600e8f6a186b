#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Int.h"

namespace lair::storage {

/// The device's small memory: integers, booleans and texts by key. Reads come from memory, and each change reaches
/// the file before the call returns. A value can be read as another kind than it was written: all are kept as text.
class KeyValueStore {
public:
    /// A store that forgets everything when it goes.
    KeyValueStore();
    /// A file that cannot be read as a store is renamed to "<file>.damaged-<n>", and an empty store takes its place.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();

    bool contains(std::string_view key) const;
    Int getInteger(std::string_view key, Int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInteger(std::string_view key, Int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    struct File;

    void load(const std::filesystem::path& file);

    std::map<std::string, std::string, std::less<>> values_;
    std::unique_ptr<File> file_;
};

}  // namespace lair::storage
