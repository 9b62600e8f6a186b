// Keeps the client's collection current. The client enters nothing by itself, whichever feature made it grow.

#include "devserver/Feature.h"
#include "proto/response_geTujianMsg.h"

namespace lair::devserver {
namespace {

/// Grades only ever rise, so their sum tells whether anything has changed.
struct CollectionKnown {
    static constexpr const char* kName = "collectionKnown";

    Int grades = 0;
};

/// Tells whether the collection has grown since the last call.
bool takeNote(Call& call) {
    Int grades = 0;
    for (const auto& [id, entry] : call.player.collection) grades += entry.yanse;
    return std::exchange(call.state<CollectionKnown>().grades, grades) != grades;
}

void loggedIn(Call& call, const LoggedIn&) {
    takeNote(call);
}

void pushGrowth(Call& call, const Handled&) {
    if (!takeNote(call)) return;
    call.answer(proto::response_geTujianMsg{Status::ok, CollectionAnswer::all, toWire(call.player.collection)});
}

}  // namespace

void addCollection(Features& features) {
    features.observe(loggedIn, Order::Last);
    features.observe(pushGrowth, Order::Last);
}

}  // namespace lair::devserver
