/*
 * Keeps text values in a map in memory and mirrors each change into a one-table SQLite database.
 * Loading reads the whole table into the map once, and after that lookups touch the map alone.
 * setString and remove write the row first and the map second, so an error thrown by the write
 * leaves the map as it was. Integers and booleans pass through their decimal text. Without a file
 * the same code runs on the map alone.
 */
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <thread>

#include "platform/storage/Database.h"

namespace lair::storage {
namespace fs = std::filesystem;
namespace {

Database openStore(const fs::path& file) {
    // Two clients that set up one new store at the same moment can each hold the read lock that the other's first
    // write has to wait out. SQLite then fails one of them at once rather than let both wait, and as every step is
    // one that may be taken twice, that one takes them again.
    constexpr int kAttempts = 50;
    constexpr std::chrono::milliseconds kPause{20};
    Database database(file, Database::Mode::ReadWrite);
    for (int attempt = 1;; ++attempt) {
        try {
            database.useWriteAheadLog();
            database.execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB) WITHOUT ROWID");
            return database;
        } catch (const DatabaseError& error) {
            if (!error.isBusy() || attempt == kAttempts) throw;
            std::this_thread::sleep_for(kPause);
        }
    }
}

// Takes the first number whose name is free: with "store.damaged-1" present, "store" becomes
// "store.damaged-2". The "-wal" and "-shm" files move along, since SQLite would take one left
// behind for the new store's own.
void setAside(const fs::path& file) {
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    for (const char* companion : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + companion)) fs::rename(file.string() + companion, aside + companion);
    }
}

}  // namespace

struct KeyValueStore::File {
    explicit File(const fs::path& file) : database(openStore(file)) {}

    Database database;
    // Prepared once and bound anew by each write. It must stay below `database`, which its
    // initialiser needs and which has to outlive it.
    Statement write = database.prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
};

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore::KeyValueStore(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    try {
        load(file);
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw;
        // Unwinding has already destroyed the File of the failed load, so nothing here holds it
        // while it is renamed. A failure of the second load goes to the caller.
        setAside(file);
        load(file);
    }
}

void KeyValueStore::load(const fs::path& file) {
    auto opened = std::make_unique<File>(file);
    values_.clear();
    for (auto rows = opened->database.query("SELECT key, value FROM entries"); rows.step();) {
        values_.emplace(rows.text(0), rows.text(1));
    }
    // Handed over last, so that a load which throws half way leaves file_ as it was.
    file_ = std::move(opened);
}

bool KeyValueStore::contains(std::string_view key) const {
    return values_.contains(key);
}

Int KeyValueStore::getInteger(std::string_view key, Int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    Int value = fallback;
    // Leaves `value` alone when the text has no leading number or one out of range: "12ab" gives
    // 12, "ab" gives the fallback.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return getInteger(key, fallback) != 0;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::setInteger(std::string_view key, Int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setInteger(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    // An equal value costs no write to the file.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    if (file_) file_->write.bind(key, Blob{value}).step();
    values_.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    if (file_) file_->database.run("DELETE FROM entries WHERE key = ?", key);
    values_.erase(found);
}

}  // namespace lair::storage
