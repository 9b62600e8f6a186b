#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "devserver/core/Account.h"
#include "devserver/core/Pushes.h"
#include "public/protocol/Message.h"

namespace lair {
class Random;
namespace cfg {
class Tables;
}
}  // namespace lair

namespace lair::devserver {

class Transaction;

/// Ends a request that may not be carried out. Everything that it changed or sent is undone, and the player sees why.
struct Refusal {
    std::string text;
};

[[noreturn]] inline void refuse(std::string_view text) {
    throw Refusal{std::string(text)};
}

inline void require(bool condition, std::string_view otherwise) {
    if (!condition) refuse(otherwise);
}

/// For a rule that the client shares: it gives the reason, or nothing when all is well.
inline void refuseIf(const std::optional<std::string>& objection) {
    if (objection) refuse(*objection);
}

/// What the pointer points to: `petInfo& pet = existing(findIn(player.pets, id), "宠物不存在")`.
template <class Entry>
Entry& existing(Entry* entry, std::string_view otherwise) {
    if (!entry) refuse(otherwise);
    return *entry;
}

/// One account while a request is handled: all that a feature needs to read it, change it and answer.
///
/// A handler simply changes `player`. Resources, goods, runes, skill books, stored values, lists and strings, role
/// attributes, base info and counters reach the client by themselves, ahead of the next answer and again when the
/// handler returns. Other records (pets, equipment, ...) travel in the handler's own answers.
class Call {
public:
    Call(Transaction& transaction, Account& account);

    Account& account;
    Player& player;
    const cfg::Tables& tables;
    Random& random;
    const Int now;

    /// The number of the local day that `now` lies in.
    Int today() const;
    Int scriptVersion() const;
    /// An id for a pet, a piece of equipment or a mail.
    Int newId() { return ++account.lastId; }

    // Amounts of a resource, of goods, of a rune or of a skill book, by configuration id.

    BigNum held(Int cfgId) const;
    /// Refuses when the player holds less.
    void charge(Int cfgId, const BigNum& amount);
    void grant(Int cfgId, const BigNum& amount);

    /// Adds to a counter and gives its new value.
    Int countDaily(Int counter, Int level = 0, Int amount = 1);
    Int countLifetime(Int counter, Int level = 1, Int amount = 1);

    /// Pushes what has changed so far, then sends the message. Nothing is sent to a player who is not connected.
    template <class Message>
    void answer(const Message& message) {
        push();
        post(proto::frameOf(message));
    }

    void push(Toasts toasts = Toasts::Shown);
    /// Never pushes what has changed so far, because the client has worked it out for itself.
    void skipPush() { known_ = Known(player); }
    /// Pushes a string even if it has not changed, to overwrite the client's own count.
    void repeatString(Int id) { known_.strings.erase(id); }

    /// What one feature remembers about this account, and about the world that all accounts share. See `States`.
    template <class State>
    State& state() {
        return account.states.get<State>();
    }
    template <class State>
    State& world() {
        return worldStates().get<State>();
    }

    /// Runs every feature's observers of the event.
    template <class Event>
    void raise(const Event& event) {
        raise(typeid(Event), &event);
    }

    /// Every account, bots included, to read.
    const Keyed<Account>& accounts() const;
    /// Another account, to change or to send something to. Refuses when there is none.
    Call& other(Int userId);

private:
    void post(std::string frame);
    void raise(std::type_index type, const void* event);
    States& worldStates();

    Transaction& transaction_;
    Known known_;
};

}  // namespace lair::devserver
