#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "devserver/core/Transaction.h"
#include "platform/net/Socket.h"
#include "proto/fwd.h"
#include "public/define/AnswerCodes.h"

namespace lair {
class Clock;
}

namespace lair::devserver {

/// The game side of the development server: it logs players in and hands their requests to the features. It opens no
/// socket and reads no clock of its own, so tests run it in their own process and on virtual time.
class Server {
public:
    /// An empty database gets the veteran and the bots.
    Server(const cfg::Tables& tables, const Clock& clock, Random& random, storage::Database database,
           Features features = allFeatures());

    /// Takes over an open socket. `target` is the path and query that the client asked for.
    net::SocketEvents accept(const std::string& target, std::unique_ptr<net::Socket> socket);
    /// Writes what has changed to the database.
    void save() { realm_.store.save(); }

    const Keyed<Account>& accounts() const { return realm_.store.accounts(); }
    const Account* findAccount(std::string_view openid) const { return realm_.store.findByOpenid(openid); }

    /// Hears of each request that no feature handles. The client gets no answer to it.
    std::function<void(std::string_view typeName)> onUnhandled;

    // What an operator or a test can make happen.

    /// Does anything that a handler could, and pushes the changes to the player.
    void act(Int userId, const std::function<void(Call&)>& action);
    void kick(Int userId, Int reason = KickReason::loggedInElsewhere, const std::string& text = "账号在其他地方登录");
    void freeze(Int userId, bool frozen = true);
    /// Clients that entered the game before this learn from their next heartbeat that they are out of date.
    void announceNewVersion() { ++realm_.scriptVersion; }
    /// Closes the player's socket without a word.
    void drop(Int userId);
    /// While set, every login is refused with this text.
    std::optional<std::string> loginRefusal;

private:
    struct Session {
        std::unique_ptr<net::Socket> socket;
        std::string claimedUid;  ///< Who a reconnecting client says it is.
        std::string deviceuid;
        std::optional<Int> userId;
        bool dismissed = false;  ///< Only a new login is heard from it.
    };

    void populate();

    void receive(Session& session, std::string_view frame);
    void logIn(Session& session, const proto::req_login& request);
    bool resume(Session& session);
    void attach(Session& session, Int userId);
    void dismiss(Session& session);
    void handle(Call& call, const proto::Envelope& request);

    Session* sessionOf(Int userId);
    void deliver(const std::vector<Letter>& letters);

    const Clock& clock_;
    Realm realm_;
    std::list<Session> sessions_;
};

}  // namespace lair::devserver
