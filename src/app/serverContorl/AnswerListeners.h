#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/common/WndMgr.h"
#include "app/msg/Messaging.h"
#include "app/msg/WebSocket.h"

namespace lair {

/// Ways for a screen to wait for an answer by itself. No screen needs them at present, since the handlers refresh
/// whatever is open.
class AnswerListeners {
public:
    explicit AnswerListeners(const Messaging& context) : app(context) {}

    /// Keeps one function for `responseOpenWnd` to run and forget.
    void setresponseOpenWnd(Callback function) { pending_ = std::move(function); }
    void responseOpenWnd() {
        if (const auto function = std::exchange(pending_, nullptr)) function();
    }

    /// A registrant has at most one listener for each type of answer.
    template <class Message>
    void setRegisterSvSpon(const std::string& registrant, std::function<void(const Message&)> listener) {
        listeners_[Message::kName][registrant] = std::move(listener);
    }

    /// Runs the answer's listeners; that of a window only while the window exists.
    template <class Message>
    void getRegisterSvSpon(const Message& answer) {
        const auto listeners = listeners_[Message::kName];
        for (const auto& [registrant, listener] : listeners) {
            if (WndMgr::getTbWndMsg(registrant) && !app.g_WndMgr->getWnd(registrant)) continue;
            std::any_cast<const std::function<void(const Message&)>&>(listener)(answer);
        }
    }

    /// Hands a record to its handler as if it had arrived from the server.
    template <class Message>
    void client_sendWsSocketData(const Message& message) const {
        app.connection->client_Response(message);
    }

private:
    const Messaging& app;
    Callback pending_;
    std::map<std::string_view, std::map<std::string, std::any>> listeners_;
};

}  // namespace lair
