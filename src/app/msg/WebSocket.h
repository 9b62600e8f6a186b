#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "platform/core/Lifetime.h"
#include "public/protocol/Message.h"

namespace lair {

namespace net {
class Socket;
}

/// The one connection to the game server. The first message that needs the socket opens it, and messages wait in a
/// queue until it is open. There are no time-outs and no reconnects of its own: the next message does that.
class WebSocket {
public:
    enum class Event { open, close, error };
    /// Announced on the stage after each `Event`; `lastEvent` tells which it was.
    static constexpr const char* kSocketEvent = "__G__WS_SOCKET__";

    explicit WebSocket(const Frame& context);
    ~WebSocket();

    /// Sends the message, or queues it until the socket is open.
    template <class Message>
    void sendWsSocketData(const Message& message) {
        submit({Message::kWireId, Message::kName, proto::frameOf(message), describe(withoutSecrets(message))});
    }

    /// Makes `handler` the one that receives every `Message` from the server.
    template <class Message>
    void registerWsSocketMsg(std::function<void(const Message&)> handler) {
        tbWebSCallBackFunc_[Message::kName] = [handler = std::move(handler)](std::string_view body) {
            handler(proto::decoded<Message>(body));
        };
    }

    /// Hands a record to its handler as if the server had sent it.
    template <class Message>
    void client_Response(const Message& message) {
        dispatch(Message::kName, encode(message));
    }

    void connectToServer(std::optional<Int> userId = {});
    /// Lets the socket go without a word to the player. The queue keeps its messages.
    void Close();
    /// Opens a lost socket again after a random delay, at most four times in a row.
    void reConectGameServer();

    bool bConnecting() const { return socket_ && !bConnectSucc_; }
    bool bConnectSucc() const { return bConnectSucc_; }
    std::optional<Event> lastEvent() const { return lastEvent_; }

private:
    struct Outgoing {
        int wireId;
        std::string_view msgname;
        std::string frame;
        std::string dump;
    };

    /// The log may be uploaded, so it must not hold anything that logs a player in.
    template <class Message>
    static Message withoutSecrets(Message message) {
        if constexpr (requires { message.accesstoken; }) {
            for (auto* secret : {&message.accesstoken, &message.devicetoken, &message.openid}) {
                if (*secret) *secret = "***";
            }
        }
        return message;
    }

    void submit(Outgoing message);
    void wsC2SMessage(const Outgoing& message);
    void SendAllDelayMsg();
    void ClearAllDelayMsg() { tbDelayMsg_.clear(); }
    std::string address(Int userId) const;

    void opened();
    void wsS2CMessage(std::string_view frame);
    void closed();
    void failed();
    void dispatch(std::string_view typeName, std::string_view body);
    void announce(Event event);
    void showTips(std::string_view text) const;

    const Frame& app;
    std::unique_ptr<net::Socket> socket_;
    bool bConnectSucc_ = false;
    std::vector<Outgoing> tbDelayMsg_;
    std::map<std::string_view, std::function<void(std::string_view body)>> tbWebSCallBackFunc_;
    std::optional<Event> lastEvent_;
    Int reconnects_ = 0;
    Lifetime lifetime_;
};

}  // namespace lair
