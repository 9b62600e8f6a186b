/*
 * Connects sockets to accounts and runs requests as transactions. A frame comes in through
 * accept's callback to receive, which sends a login to logIn and runs other requests through act,
 * first to note the player's arrival and then to let handle pass the request to the features. Once
 * a transaction is committed, deliver sends its letters to the sessions of the players concerned.
 * attach and dismiss decide which session speaks for an account, and attach keeps that to one
 * session at a time.
 */
#include "devserver/core/Server.h"

#include "devserver/core/Events.h"
#include "platform/core/Clock.h"
#include "platform/net/Url.h"
#include "proto/nty_kickoff.h"
#include "proto/req_login.h"
#include "proto/request_cmdMsg.h"
#include "proto/res_login.h"
#include "proto/response_error.h"
#include "public/define/ServerKeys.h"

namespace lair::devserver {
namespace {

/// Three missed heartbeats.
constexpr Int kAwayAfterSeconds = 30;

// Sets up the account's profile, then raises the seeding event so that features can add their own
// part. The call belongs to the given transaction, so a caller can go on changing the account
// before it commits.
Call& seed(Transaction& transaction, std::string openid, const Seeding& seeding) {
    Call& call = transaction.onNewAccount();
    call.account.openid = std::move(openid);
    call.account.nickname = "玩家" + std::to_string(call.account.id);
    call.account.gm = seeding.kind == Seeding::Kind::Veteran;
    call.account.createdAt = call.now;
    call.raise(seeding);
    return call;
}

/// Takes note of the time that has passed since the player was last heard of.
void arrive(Call& call) {
    Account& account = call.account;
    const Int silence = call.now - account.lastSeenAt;
    // A lastSeenAt of 0 means the player was not heard of before, so there is no absence to count.
    // A silence of 30 seconds adds nothing, while one of 31 adds all 31.
    if (account.lastSeenAt > 0 && silence > kAwayAfterSeconds) account.secondsAway += silence;
    account.lastSeenAt = call.now;

    // Also true when the clock has gone back to an earlier day, so a day is not opened twice.
    if (account.day >= call.today()) return;
    account.day = call.today();
    // Counters with keys from lifetimeCounterKey(1, 0) up are kept. The lower ones go before
    // NewDay is raised, so its observers already find them gone.
    std::erase_if(call.player.counters, [](const auto& entry) { return entry.first < lifetimeCounterKey(1, 0); });
    call.raise(NewDay{});
}

proto::res_login welcome(const Account& account, const proto::req_login& request) {
    return {.ok = true,
            .type = request.type,
            .userid = account.id,
            .sex = account.sex,
            .nickname = account.nickname,
            .newplayer = account.lastLoginAt == 0 && !account.gm,
            .bindwechat = false,
            .gm = account.gm,
            .create_time = std::to_string(account.createdAt),
            .svID = request.svID};
}

std::string errorFrame(Int code, std::string text) {
    return proto::frameOf(
        proto::response_error{.status = Status::failed, .szerror = std::move(text), .errorTiShi = code});
}

}  // namespace

Server::Server(const cfg::Tables& tables, const Clock& clock, Random& random, storage::Database database,
               Features features)
    : clock_(clock), realm_{tables, random, std::move(features), Store(std::move(database))} {
    if (accounts().empty()) populate();
}

void Server::populate() {
    Transaction transaction(realm_, clock_.seconds());
    // The veteran has to come first, because Store::create gives kVeteranId to the first account
    // of an empty store.
    Call& veteran = seed(transaction, kVeteranOpenid, {Seeding::Kind::Veteran, 1});
    for (Int bot = 0; bot < kBotCount; ++bot) {
        // The second value spreads the bots evenly from 0 to 1: five bots would get 0, 0.25, 0.5,
        // 0.75 and 1. The cast keeps the division from rounding down to whole numbers.
        seed(transaction, "", {Seeding::Kind::Bot, static_cast<double>(bot) / (kBotCount - 1)}).skipPush();
    }
    // Raised after the bots are made, so observers of the opening find them in the store.
    veteran.raise(WorldOpening{});
    veteran.skipPush();
    transaction.commit();
}

net::SocketEvents Server::accept(const std::string& target, std::unique_ptr<net::Socket> socket) {
    auto query = net::queryOf(target);
    // The callbacks keep this iterator. It stays valid while other sessions come and go because
    // sessions_ is a list, and it ends when onClose erases the session.
    const auto session = sessions_.insert(sessions_.end(), {std::move(socket), query["uid"], query["deviceuid"]});
    return {.onMessage = [this, session](const std::string& frame) { receive(*session, frame); },
            .onClose = [this, session] { sessions_.erase(session); }};
}

void Server::receive(Session& session, std::string_view frame) {
    const auto request = proto::openFrame(frame);
    if (!request) return;
    // Checked before dismissed, so that a dismissed session can still log in again.
    if (request->wireId == proto::req_login::kWireId) {
        return logIn(session, proto::decoded<proto::req_login>(request->body));
    }
    // Without this, the next request of a kicked client would reach resume and might take the
    // account back from the newer session.
    if (session.dismissed) return;
    if (!session.userId && !resume(session)) return session.socket->send(errorFrame(ErrorCode::noPlayer, "请重新登录"));

    // Apart from the request's own work, so that a refusal does not take the new day back.
    act(*session.userId, arrive);
    // A Refusal leaves act before its commit, so the transaction's destructor puts the accounts
    // back and the player gets just the text.
    try {
        act(*session.userId, [&](Call& call) { handle(call, *request); });
    } catch (const Refusal& refusal) {
        session.socket->send(errorFrame(ErrorCode::toast, refusal.text));
    }
}

void Server::handle(Call& call, const proto::Envelope& request) {
    require(request.wireId != proto::request_cmdMsg::kWireId || call.account.gm, "没有权限");
    // Handled is raised after the feature has done its work, so observers such as the achievements
    // measure the result.
    if (realm_.features.handle(call, request)) return call.raise(Handled{});
    if (onUnhandled) onUnhandled(request.typeName);
}

void Server::logIn(Session& session, const proto::req_login& request) {
    if (loginRefusal) return session.socket->send(proto::frameOf(proto::res_login{.ok = false, .desc = loginRefusal}));

    // A missing or empty openid logs in to the account of kLocalOpenid.
    const std::string openid = request.openid.value_or("").empty() ? kLocalOpenid : *request.openid;
    Transaction transaction(realm_, clock_.seconds());
    const Account* known = findAccount(openid);
    Call& call = known ? transaction.on(known->id) : seed(transaction, openid, {Seeding::Kind::NewPlayer});
    Account& account = call.account;
    if (!known) {
        account.nickname = request.nickname.value_or(account.nickname);
        account.sex = request.sex.value_or(0);
    }
    // Must be built before lastLoginAt is set below, since newplayer depends on its still being 0.
    const auto answer = welcome(account, request);
    // Must come before arrive, which overwrites lastSeenAt with the present time. A new account
    // has no such time to store.
    if (account.lastSeenAt > 0) call.player.values[otherDBMsgID::leaveGameTime] = account.lastSeenAt;
    account.deviceuid = session.deviceuid;
    account.lastLoginAt = call.now;
    arrive(call);
    call.raise(LoggedIn{});

    // Letters to the player who is logging in are dropped, while those to others are delivered.
    // attach waits for the commit, so a login that throws before it does not kick the session that
    // holds the account.
    auto letters = transaction.commit();
    std::erase_if(letters, [&](const Letter& letter) { return letter.userId == account.id; });
    attach(session, account.id);
    session.socket->send(proto::frameOf(answer));
    deliver(letters);
}

// Lets a reconnecting client go on without a login, if the account has logged in before and its
// last login came from the same deviceuid. Ids are compared as text, so a claimed uid that is not
// a plain number simply matches nothing.
bool Server::resume(Session& session) {
    for (const auto& [id, account] : accounts()) {
        if (std::to_string(id) != session.claimedUid) continue;
        if (account.lastLoginAt == 0 || account.deviceuid != session.deviceuid) return false;
        attach(session, id);
        return true;
    }
    return false;
}

void Server::attach(Session& session, Int userId) {
    // Kicks before userId is set, or sessionOf could find this very session and dismiss it. A
    // repeated login on the same session kicks nobody.
    if (session.userId != userId) kick(userId);
    session.userId = userId;
    session.dismissed = false;
}

void Server::dismiss(Session& session) {
    session.userId.reset();
    session.dismissed = true;
}

// An exception from the action passes to the caller with the changes undone and nothing sent. An
// unknown user id throws as well.
void Server::act(Int userId, const std::function<void(Call&)>& action) {
    Transaction transaction(realm_, clock_.seconds());
    action(transaction.on(userId));
    deliver(transaction.commit());
}

// Does nothing when the player has no session. With shutdownSoon the session gets the notice but
// stays attached and can go on sending requests.
void Server::kick(Int userId, Int reason, const std::string& text) {
    Session* session = sessionOf(userId);
    if (!session) return;
    session->socket->send(proto::frameOf(proto::nty_kickoff{.errortype = reason, .desc = text}));
    // The socket is left for the client to close: one that is still writing would lose the notice to the reset.
    if (reason != KickReason::shutdownSoon) dismiss(*session);
}

// Goes straight to the store without a transaction, so it pushes nothing to the player.
void Server::freeze(Int userId, bool frozen) {
    realm_.store.change(userId).frozen = frozen;
}

void Server::drop(Int userId) {
    Session* session = sessionOf(userId);
    if (!session) return;
    // close comes last, because it may lead to onClose, which erases the session that this pointer
    // refers to.
    dismiss(*session);
    session->socket->close();
}

Server::Session* Server::sessionOf(Int userId) {
    // An empty userId equals no id, so sessions that are dismissed or not yet logged in are passed
    // over.
    const auto found = std::ranges::find(sessions_, userId, &Session::userId);
    return found == sessions_.end() ? nullptr : &*found;
}

void Server::deliver(const std::vector<Letter>& letters) {
    for (const auto& [userId, frame] : letters) {
        // A letter to a player without a session is dropped; the changes it tells of stay in the
        // store.
        if (Session* session = sessionOf(userId)) session->socket->send(frame);
    }
}

}  // namespace lair::devserver
