/*
 * Finds the handler of a request by its type name and then by its code, and runs the observers of
 * an event in order of rank.
 */
#include "devserver/core/Features.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"

namespace lair::devserver {

void Features::add(std::string_view typeName, decltype(Routes::codeOf) codeOf, const std::optional<std::string>& code,
                   Route route) {
    Routes& routes = routes_[typeName];
    routes.codeOf = codeOf;
    // An existing entry stays as it is and emplace reports false, so a second handler never
    // silently replaces the first.
    if (!routes.byCode.emplace(code, std::move(route)).second) {
        throw Slip(fmt::format("{} has two handlers for the code \"{}\"", typeName, code.value_or("any")));
    }
}

bool Features::handle(Call& call, const proto::Envelope& request) const {
    const auto routes = routes_.find(request.typeName);
    if (routes == routes_.end()) return false;
    const auto& [codeOf, byCode] = routes->second;
    auto route = byCode.find(codeOf(request.body));
    // With handlers for code 1 and for any code, a request with code 2 lands on the latter.
    if (route == byCode.end()) route = byCode.find(std::nullopt);
    if (route == byCode.end()) return false;
    route->second(call, request.body);
    return true;
}

void Features::raise(Call& call, std::type_index type, const void* event) const {
    const auto observers = observers_.find(type);
    if (observers == observers_.end()) return;
    // Observers of equal rank run in the order they were added, which a multimap preserves.
    for (const auto& [order, observer] : observers->second) observer(call, event);
}

}  // namespace lair::devserver
