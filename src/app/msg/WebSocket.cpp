/*
 * Sends requests to the game server and passes its frames to handlers found by message name. A
 * request that comes before the connection is open waits in `tbDelayMsg_`, and opened() sends the
 * queue. `socket_` is set as soon as an attempt starts, `bConnectSucc_` only in opened(), and
 * Close() resets both. Each change of the connection is announced on the stage.
 */
#include "app/msg/WebSocket.h"

#include <fmt/format.h>

#include "app/common/Installation.h"
#include "app/common/_action.h"
#include "app/common/scheduleTime.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/core/Random.h"
#include "platform/host/NativeHost.h"
#include "platform/net/Socket.h"
#include "platform/scene/Stage.h"
#include "proto/req_login.h"

namespace lair {
namespace {

constexpr Int kMostReconnects = 4;

/// Escapes only what would break the request line or its query, so that the server sees ordinary ids byte for byte.
std::string queryValue(std::string_view text) {
    std::string value;
    // As a signed char, a byte above 127 would be negative and would not print as two digits. For
    // example, "a&b é" in UTF-8 becomes "a%26b%20%C3%A9".
    for (const unsigned char byte : text) {
        if (byte <= ' ' || byte > '~' || byte == '&' || byte == '#') {
            value += fmt::format("%{:02X}", byte);
        } else {
            value += static_cast<char>(byte);
        }
    }
    return value;
}

}  // namespace

WebSocket::WebSocket(const Frame& context) : app(context) {}

WebSocket::~WebSocket() = default;

void WebSocket::submit(Outgoing message) {
    // This is worked out first because the message is moved into the queue before connectToServer
    // needs the answer.
    const bool isLogin = message.msgname == proto::req_login::kName;
    if (isLogin) app.g_GameDataMgr->KickoffType = false;

    if (bConnectSucc_) return wsC2SMessage(message);
    if (bConnecting()) {
        // Only the name of the last waiting message is compared, and the newer one is dropped: A,
        // A, B, A leaves A, B, A.
        if (tbDelayMsg_.empty() || tbDelayMsg_.back().msgname != message.msgname) {
            tbDelayMsg_.push_back(std::move(message));
        }
        return;
    }
    app.log.cclog("sendWsSocketData error socket is nil", message.msgname);
    tbDelayMsg_.push_back(std::move(message));
    // After a kick-off, other requests just wait in the queue, while a login has cleared the flag
    // above and connects, with user id 0.
    if (!app.g_GameDataMgr->KickoffType) connectToServer(isLogin ? std::nullopt : app.g_GameDataMgr->userid);
}

void WebSocket::wsC2SMessage(const Outgoing& message) {
    if (!socket_) return app.log.cclog("wsC2SMessage socket nil");
    app.log.cclog(fmt::format("sendWsSocketData iMsgID={} ProtoName={} tbData= {}", message.wireId, message.msgname,
                              message.dump));
    socket_->send(message.frame);
}

void WebSocket::SendAllDelayMsg() {
    for (const auto& message : tbDelayMsg_) wsC2SMessage(message);
    ClearAllDelayMsg();
}

void WebSocket::connectToServer(std::optional<Int> userId) {
    if (socket_)
        return app.log.cclog(bConnecting() ? "error connectToServer bConnecting" : "error connectToServer again");
    socket_ = app.sockets.connect(address(userId.value_or(0)),
                                  {.onOpen = [this] { opened(); },
                                   .onMessage = [this](const std::string& frame) { wsS2CMessage(frame); },
                                   .onClose = [this] { closed(); },
                                   .onError = [this](const std::string&) { failed(); }});
    // No event can come from a socket that was not made, so the failure is handled here.
    if (!socket_) failed();
}

std::string WebSocket::address(Int userId) const {
    const auto device = app.g_Cfg->isDesktop() ? std::string("windos") : app.host.API_GetDeviceID();
    return fmt::format("ws://{}/1.0/websocket?uid={}&deviceuid={}&appVer={}&resVer={}",
                       app.g_GameDataMgr->SvrIp.value_or(""), userId, queryValue(device),
                       queryValue(app.installation->get_szAppVersion()),
                       queryValue(app.installation->get_szCurVersion()));
}

void WebSocket::Close() {
    // A socket takes its undelivered events with it, so none of them can reach its successor.
    socket_.reset();
    bConnectSucc_ = false;
}

void WebSocket::reConectGameServer() {
    // The count goes up when a try is booked and returns to zero in opened(), so the limit applies
    // to tries without a success in between.
    if (socket_ || reconnects_ >= kMostReconnects) return;
    ++reconnects_;
    // A draw of 1750 gives a delay of 17.5. If a request has started a connection by then,
    // connectToServer only logs and returns.
    const double delay = static_cast<double>(app.cosmeticRandom.between(1600, 2000)) / 100;
    app.g_scheduleTime->scheduleByTimes(lifetime_, delay, 1, [this] { connectToServer(app.g_GameDataMgr->userid); });
}

void WebSocket::opened() {
    bConnectSucc_ = true;
    SendAllDelayMsg();
    if (std::exchange(reconnects_, 0) > 0) showTips("重连成功");
    announce(Event::open);
}

void WebSocket::wsS2CMessage(std::string_view frame) {
    const auto envelope = proto::openFrame(frame);
    if (!envelope) return app.log.cclog("wsS2CMessage protoname is not exist!", frame);
    dispatch(envelope->typeName, envelope->body);
}

void WebSocket::dispatch(std::string_view typeName, std::string_view body) {
    const auto found = tbWebSCallBackFunc_.find(typeName);
    if (found == tbWebSCallBackFunc_.end()) return app.log.cclog("wsS2CMessage func is not exist!", typeName);
    // The copy keeps the handler alive even if it changes its own entry in the table while it
    // runs.
    const auto handler = found->second;
    handler(body);
}

void WebSocket::closed() {
    Close();
    if (app.g_GameDataMgr->loginSucc) showTips("网络异常,重连中...");
    announce(Event::close);
}

void WebSocket::failed() {
    Close();
    // Unlike closed(), this drops the waiting requests, so a later connection does not send them.
    ClearAllDelayMsg();
    announce(Event::error);
}

void WebSocket::announce(Event event) {
    // The announcement carries only the event's name, so the kind must be stored before listeners
    // run.
    lastEvent_ = event;
    app.stage.announce(kSocketEvent);
}

void WebSocket::showTips(std::string_view text) const {
    app.g_action->ts_vorn_antion(text, {.testIndex = -2, .addCount = true});
}

}  // namespace lair
