#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Int.h"

namespace lair::leftover {

struct DatabaseSettings {
    std::string DbHost;
    std::string DbKey;  ///< the password, which only the driver gets to see
    std::string database;
};

struct QueryResult {
    std::optional<std::string> result{};  ///< written out as text; nothing when the statement failed
    std::string error{};
    Int errorCode = 0;
    std::string sqlState{};
};

/// What the wrapper needs of a MySQL client.
class MySqlDriver {
public:
    class Connection {
    public:
        virtual ~Connection() = default;
        virtual QueryResult query(const std::string& statement) = 0;
        /// Hands the connection back to the pool, or tells why that failed.
        virtual std::optional<std::string> set_keepalive(Int idleMilliseconds, Int poolSize) = 0;
        virtual void close() = 0;
    };

    virtual ~MySqlDriver() = default;
    /// Null when the database cannot be reached.
    virtual std::unique_ptr<Connection> connect(const DatabaseSettings& settings) = 0;
};

/// Runs statements for a game server on pooled MySQL connections. Nothing here uses it: the development server keeps
/// its state in SQLite.
class MySqlInstance {
public:
    using DebugLog = std::function<void(const std::string& line)>;

    MySqlInstance(MySqlDriver& driver, DatabaseSettings g_SvrCfg, DebugLog log)
        : driver_(driver), settings_(std::move(g_SvrCfg)), log_(std::move(log)) {}

    /// The session is that of the player on whose behalf the statement runs.
    QueryResult query(const std::string& statement, std::optional<Int> session = {}) const;

private:
    MySqlDriver& driver_;
    DatabaseSettings settings_;
    DebugLog log_;
};

}  // namespace lair::leftover
