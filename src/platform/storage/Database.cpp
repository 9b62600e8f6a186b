#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lair::storage {
namespace {

constexpr int kBusyWaitMilliseconds = 2000;

/// SQLite takes a null pointer for a null value, and an empty view may hold one.
const char* bytesOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

Statement::Type typeOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return Statement::Type::Integer;
        case SQLITE_FLOAT: return Statement::Type::Real;
        case SQLITE_TEXT: return Statement::Type::Text;
        case SQLITE_BLOB: return Statement::Type::Blob;
        default: return Statement::Type::Null;
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressesWatched = true;
#elif defined(__has_feature)
constexpr bool kAddressesWatched = __has_feature(address_sanitizer);
#else
constexpr bool kAddressesWatched = false;
#endif

/// Held for a few instructions at a time, so that a thread which finds it taken only gives way until it is free.
class BriefLock {
public:
    void lock() {
        while (held_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { held_.clear(std::memory_order_release); }

private:
    std::atomic_flag held_;
};

/// SQLite's memory. Preparing a statement makes and frees a hundred or so small blocks, for each of which the general
/// allocator took three times as long: here each size has a list of the blocks last freed, from which the next one is
/// taken, and fresh ones are cut from large slabs. Larger blocks, such as the pages of the cache, go to the general
/// allocator. A small block that SQLite frees stays here for its next use.
class SmallBlocks {
public:
    static void* allocate(int size) {
        if (size <= 0) return nullptr;
        const std::size_t wanted = roundUp(size) + kHeader;
        if (wanted > kLargest) {
            auto* block = static_cast<Block*>(std::malloc(wanted));
            if (!block) return nullptr;
            block->size = wanted;
            return userOf(block);
        }
        const int list = listFor(wanted);
        auto& self = instance();
        const std::lock_guard lock(self.lock_);
        Block* block = self.free_[list];
        if (block) {
            self.free_[list] = block->next;
        } else {
            block = self.cut(wanted);
            if (!block) return nullptr;
        }
        block->size = wanted;
        return userOf(block);
    }

    static void release(void* user) {
        if (!user) return;
        Block* block = blockOf(user);
        if (block->size > kLargest) return std::free(block);
        auto& self = instance();
        const std::lock_guard lock(self.lock_);
        Block*& first = self.free_[listFor(block->size)];
        block->next = first;
        first = block;
    }

    /// SQLite leaves `user` as it was when this fails.
    static void* resize(void* user, int size) {
        void* moved = allocate(size);
        if (!moved || !user) return moved;
        std::memcpy(moved, user, static_cast<std::size_t>(std::min(size, capacity(user))));
        release(user);
        return moved;
    }

    static int capacity(void* user) { return user ? static_cast<int>(blockOf(user)->size - kHeader) : 0; }

    /// The size that a block for `size` bytes really has.
    static std::size_t roundUp(int size) {
        const auto bytes = static_cast<std::size_t>(size);
        if (bytes + kHeader > kLargest) return (bytes + 7) & ~std::size_t{7};
        return (kSmallest << listFor(bytes + kHeader)) - kHeader;
    }

private:
    /// A block starts with its size, header included; a free one then holds the next free block of that size.
    struct Block {
        std::size_t size;
        Block* next;
    };
    static constexpr std::size_t kHeader = sizeof(std::size_t);
    static constexpr std::size_t kSmallest = 32;
    static constexpr int kLists = 8;
    static constexpr std::size_t kLargest = kSmallest << (kLists - 1);
    static constexpr std::size_t kSlab = std::size_t{64} * 1024;

    /// Never destroyed: SQLite may free its last blocks as late as the exit, and a leak check sees the slabs held.
    static SmallBlocks& instance() {
        static SmallBlocks& blocks = *new SmallBlocks;
        return blocks;
    }
    static void* userOf(Block* block) { return &block->size + 1; }
    static Block* blockOf(void* user) { return reinterpret_cast<Block*>(static_cast<std::size_t*>(user) - 1); }
    /// The list of blocks of 32, 64, 128... bytes in which `wanted` bytes fit.
    static int listFor(std::size_t wanted) {
        return wanted <= kSmallest ? 0 : static_cast<int>(std::bit_width(wanted - 1) - std::bit_width(kSmallest - 1));
    }

    Block* cut(std::size_t size) {
        if (static_cast<std::size_t>(end_ - next_) < size) {
            auto* slab = static_cast<std::byte*>(std::malloc(kSlab));
            if (!slab) return nullptr;
            slabs_.push_back(slab);
            next_ = slab;
            end_ = slab + kSlab;
        }
        auto* block = reinterpret_cast<Block*>(next_);
        next_ += size;
        return block;
    }

    BriefLock lock_;
    std::array<Block*, kLists> free_{};
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<std::byte*> slabs_;
};

/// SQLite otherwise counts every allocation it makes under a lock that the whole process shares, and nothing here
/// asks for the count. Both must be told before its first connection.
void stopCountingMemory() {
    static const sqlite3_mem_methods kSmallBlocks{
        [](int size) { return SmallBlocks::allocate(size); },
        [](void* block) { SmallBlocks::release(block); },
        [](void* block, int size) { return SmallBlocks::resize(block, size); },
        [](void* block) { return SmallBlocks::capacity(block); },
        [](int size) { return static_cast<int>(SmallBlocks::roundUp(size)); },
        [](void*) { return SQLITE_OK; },
        [](void*) {},
        nullptr,
    };
    // Under the address sanitizer each block stays one of the general allocator's, which the sanitizer watches: a
    // read of a value that SQLite has freed or overrun then shows, where a list would hide it.
    [[maybe_unused]] static const int once =
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) |
        (kAddressesWatched ? SQLITE_OK : sqlite3_config(SQLITE_CONFIG_MALLOC, &kSmallBlocks));
}

/// A file that nothing writes while it is open, named as SQLite's URIs name it. Told so, SQLite takes no locks on it
/// and looks for no journal beside it: a new version replaces the file whole. Escaped are the bytes that would
/// otherwise begin a query or a fragment, or an escape of their own.
std::string unchangingFile(const std::filesystem::path& file) {
    std::string uri = file.is_absolute() ? "file://" : "file:";
    for (const char byte : file.string()) {
        if (byte == '%' || byte == '?' || byte == '#') {
            constexpr char kDigits[] = "0123456789ABCDEF";
            const auto value = static_cast<unsigned char>(byte);
            uri += {'%', kDigits[value >> 4], kDigits[value & 0xf]};
        } else {
            uri += byte;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

bool DatabaseError::isDamage() const {
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT;
}

bool DatabaseError::isBusy() const {
    return (code_ & 0xff) == SQLITE_BUSY;
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Statement::check(int code) const {
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

void Statement::bindAt(int place, std::nullptr_t) {
    check(sqlite3_bind_null(statement_.get(), place));
}

void Statement::bindAt(int place, Int value) {
    check(sqlite3_bind_int64(statement_.get(), place, value));
}

void Statement::bindAt(int place, double value) {
    check(sqlite3_bind_double(statement_.get(), place, value));
}

void Statement::bindAt(int place, std::string_view text) {
    check(sqlite3_bind_text64(statement_.get(), place, bytesOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bindAt(int place, Blob blob) {
    check(sqlite3_bind_blob64(statement_.get(), place, bytesOf(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Statement::reset() {
    firstCell_ = nullptr;
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

bool Statement::step() {
    firstCell_ = nullptr;
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) {
        findCells();
        return true;
    }
    if (code != SQLITE_DONE) check(code);
    return false;
}

void Statement::findCells() {
    sqlite3_stmt* statement = statement_.get();
    // The place of the first cell may differ from row to row (one query may give rows from several places), their
    // spacing never does. It is checked on the first row rather than taken on trust, and again if the statement comes
    // to have other columns, as it may when SQLite prepares it anew after a change of the schema.
    const int count = sqlite3_column_count(statement);
    if (count == 0) return;
    if (count != cellCount_) {
        cellCount_ = count;
        const auto* first = reinterpret_cast<const std::byte*>(sqlite3_column_value(statement, 0));
        const std::ptrdiff_t apart =
            count > 1 ? reinterpret_cast<const std::byte*>(sqlite3_column_value(statement, 1)) - first : 1;
        bool even = apart > 0;
        for (int column = 2; even && column < count; ++column) {
            even =
                reinterpret_cast<const std::byte*>(sqlite3_column_value(statement, column)) == first + column * apart;
        }
        cellsApart_ = even ? apart : 0;
    }
    if (cellsApart_ != 0) firstCell_ = reinterpret_cast<std::byte*>(sqlite3_column_value(statement, 0));
}

sqlite3_value* Statement::valueAt(int column) const {
    if (firstCell_ && column >= 0 && column < cellCount_) {
        return reinterpret_cast<sqlite3_value*>(firstCell_ + column * cellsApart_);
    }
    return sqlite3_column_value(statement_.get(), column);
}

int Statement::columnCount() const {
    return sqlite3_column_count(statement_.get());
}

std::string Statement::columnName(int column) const {
    return sqlite3_column_name(statement_.get(), column);
}

bool Statement::readUnlessNull(int column, Int& into) const {
    sqlite3_value* value = valueAt(column);
    if (sqlite3_value_type(value) == SQLITE_NULL) return false;
    into = sqlite3_value_int64(value);
    return true;
}

bool Statement::readUnlessNull(int column, double& into) const {
    sqlite3_value* value = valueAt(column);
    if (sqlite3_value_type(value) == SQLITE_NULL) return false;
    into = sqlite3_value_double(value);
    return true;
}

bool Statement::readUnlessNull(int column, std::string& into) const {
    sqlite3_value* value = valueAt(column);
    if (sqlite3_value_type(value) == SQLITE_NULL) return false;
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    // Emptied and then appended to, which copies the bytes once and costs less than assigning over the old text.
    into.clear();
    if (bytes) into.append(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    return true;
}

Statement::Cell Statement::cell(int column) const {
    // Every connection is opened without a lock of its own, so SQLite lets its cells be read as they stand.
    return Cell(valueAt(column));
}

Statement::Cell::Cell(sqlite3_value* value) : value_(value), type_(typeOf(value)) {}

Int Statement::Cell::integer() const {
    return sqlite3_value_int64(value_);
}

double Statement::Cell::real() const {
    return sqlite3_value_double(value_);
}

std::string Statement::Cell::text() const {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value_));
    if (!bytes) return {};
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value_))};
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

Database::Database(const std::filesystem::path& file, Mode mode) {
    stopCountingMemory();
    sqlite3* connection = nullptr;
    const int code = mode == Mode::ReadOnly
                         ? sqlite3_open_v2(unchangingFile(file).c_str(), &connection,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                         : sqlite3_open_v2(file.c_str(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    if (code != SQLITE_OK) throw DatabaseError(code, file.string() + ": " + sqlite3_errstr(code));
    sqlite3_busy_timeout(connection, kBusyWaitMilliseconds);
}

Database Database::inMemory() {
    return Database(":memory:", Mode::ReadWrite);
}

void Database::check(int code) const {
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection_.get()));
}

void Database::execute(const std::string& script) {
    check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

Statement Database::prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), bytesOf(sql), static_cast<int>(sql.size()), &statement, &rest));
    Statement prepared(statement);
    // SQLite would quietly prepare only the first of several statements, and nothing at all for none.
    const std::string_view after = sql.substr(rest ? static_cast<std::size_t>(rest - bytesOf(sql)) : 0);
    if (!statement || after.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        throw DatabaseError(SQLITE_MISUSE, "not one statement: " + std::string(sql));
    }
    return prepared;
}

void Database::transaction(const std::function<void()>& work) {
    execute("SAVEPOINT work");
    try {
        work();
        execute("RELEASE work");
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::useWriteAheadLog() {
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Int Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

}  // namespace lair::storage
