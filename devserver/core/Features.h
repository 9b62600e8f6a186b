#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "public/protocol/Message.h"

namespace lair::devserver {

class Call;

/// Stands for the code of a request that carries none.
inline constexpr std::optional<Int> kNoCode;

/// When an observer runs among those of one event. Within a rank they follow the names of their files.
enum class Order { First, Normal, Last };

/// Who answers which request, and who wants to hear of which event. Each file in features/ adds its own.
class Features {
public:
    template <class Subject>
    using Handler = void (*)(Call&, const Subject&);

    /// Handles the requests of the handler's type that carry this code. Two handlers for one code are a slip.
    template <class Request>
    void on(std::optional<Int> code, Handler<Request> handler) {
        route(codeText(code), handler);
    }

    /// The same for a game master's command.
    template <class Request>
    void on(std::string_view command, Handler<Request> handler) {
        route(std::string(command), handler);
    }

    /// Handles the requests of the handler's type whose code has no handler of its own.
    template <class Request>
    void onAny(Handler<Request> handler) {
        route(std::nullopt, handler);
    }

    /// For a request that asks for nothing.
    template <class Request>
    void ignore(std::optional<Int> code) {
        on<Request>(code, [](Call&, const Request&) {});
    }

    template <class Event>
    void observe(Handler<Event> observer, Order order = Order::Normal) {
        observers_[typeid(Event)].emplace(
            order, [observer](Call& call, const void* event) { observer(call, *static_cast<const Event*>(event)); });
    }

    /// Tells whether the request has a handler.
    bool handle(Call& call, const proto::Envelope& request) const;
    void raise(Call& call, std::type_index type, const void* event) const;

private:
    using Route = std::function<void(Call&, std::string_view body)>;
    using Observer = std::function<void(Call&, const void* event)>;

    /// The handlers of one type of request. The one without a code takes what is left.
    struct Routes {
        std::string (*codeOf)(std::string_view body) = nullptr;
        std::map<std::optional<std::string>, Route> byCode;
    };

    static std::string codeText(std::optional<Int> code) { return code ? std::to_string(*code) : ""; }

    template <class Request>
    static std::string codeOf(std::string_view body) {
        const auto request = proto::decoded<Request>(body);
        if constexpr (requires { request.cmd; }) {
            return request.cmd.value_or("");
        } else if constexpr (requires { request.resultType; }) {
            return codeText(request.resultType);
        } else if constexpr (requires { request.itype; }) {
            return codeText(request.itype);
        } else {
            return codeText(request.nType);
        }
    }

    template <class Request>
    void route(const std::optional<std::string>& code, Handler<Request> handler) {
        add(Request::kName, codeOf<Request>, code,
            [handler](Call& call, std::string_view body) { handler(call, proto::decoded<Request>(body)); });
    }

    void add(std::string_view typeName, decltype(Routes::codeOf) codeOf, const std::optional<std::string>& code,
             Route route);

    std::map<std::string_view, Routes> routes_;
    std::map<std::type_index, std::multimap<Order, Observer>> observers_;
};

/// Those of every file in features/.
Features allFeatures();

}  // namespace lair::devserver
