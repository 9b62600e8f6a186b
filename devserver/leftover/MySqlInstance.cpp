/*
 * Runs one statement per call on a connection obtained for that call, logs the outcome, and then
 * hands the connection back through set_keepalive or closes it.
 */
#include "devserver/leftover/MySqlInstance.h"

#include "platform/core/StackTrace.h"
#include "public/text/Concat.h"

namespace lair::leftover {
namespace {

constexpr Int kIdleMilliseconds = 100000;
constexpr Int kPoolSize = 100;
constexpr Int kNoSession = -11;

}  // namespace

QueryResult MySqlInstance::query(const std::string& statement, std::optional<Int> session) const {
    const auto connection = driver_.connect(settings_);
    // Without a connection, an error text alone stands in for the outcome, so both kinds of
    // failure leave through the branch below, where the connection may still be null.
    const QueryResult outcome = connection ? connection->query(statement) : QueryResult{.error = "failed to connect"};
    if (!outcome.result) {
        log_(concat(statement, "-not query =", statement, " bad result: ", outcome.error, currentStackTrace()));
        if (connection) connection->close();
        return outcome;
    }
    log_(concat(" MySqlInstance:query:", statement, " => ", *outcome.result));

    // The statement has run, so a caller that heard of a failure here would run it twice.
    if (const auto error = connection->set_keepalive(kIdleMilliseconds, kPoolSize)) {
        // A call without a session is logged under -11.
        log_(concat(session.value_or(kNoSession), " ", statement, " bad set_keepalive: ", *error, "->",
                    currentStackTrace()));
        connection->close();
    }
    return outcome;
}

}  // namespace lair::leftover
