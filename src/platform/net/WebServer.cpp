/*
 * Serves HTTP requests and WebSocket connections on one libwebsockets loop that turns only when
 * `poll` is called. An HTTP request gathers its upload in an `Exchange` kept by connection, is
 * answered by the handler within the library's callback, and its reply then leaves in pieces as
 * the connection becomes writable. A new WebSocket is only queued in its callback; it reaches its
 * handler after that turn and before news is delivered, so that its events are in place by then.
 */
#include "platform/net/WebServer.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/Errors.h"
#include "platform/net/SocketHub.h"
#include "platform/net/Url.h"

namespace lair::net {
namespace {

// An upload of exactly 32 MiB still passes; one byte more closes the connection without an answer.
constexpr std::size_t kLargestUpload = 32 << 20;
constexpr std::size_t kBytesPerWrite = 32 << 10;
constexpr int kSecondsToTakeAPiece = 30;
constexpr int kServerError = 500;
constexpr int kCloseConnection = -1;

/// The library hands the query over in decoded pieces; this puts them together again.
std::string targetOf(lws* connection) {
    std::string target = headerOf(connection, WSI_TOKEN_GET_URI);
    // The library also fails on a piece that does not fit, which would drop it and every piece after it.
    std::string piece(lws_hdr_total_length(connection, WSI_TOKEN_HTTP_URI_ARGS) + 1, '\0');
    const int room = static_cast<int>(piece.size());
    for (int i = 0; lws_hdr_copy_fragment(connection, piece.data(), room, WSI_TOKEN_HTTP_URI_ARGS, i) >= 0; ++i) {
        const std::string_view pair = piece.c_str();
        // A piece with no '=' counts as a name with an empty value: `a=1&b` comes out as
        // `?a=1&b=`. Both bounds stop at the end of the piece, since `substr` throws beyond it.
        const std::size_t equals = std::min(pair.find('='), pair.size());
        target += fmt::format("{}{}={}", i == 0 ? '?' : '&', percentEncode(pair.substr(0, equals)),
                              percentEncode(pair.substr(std::min(equals + 1, pair.size()))));
    }
    return target;
}

// Gives what follows the first `opening`, up to `closing` or, where that is missing, to the end of
// the text.
std::optional<std::string> between(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == text.npos) return std::nullopt;
    text.remove_prefix(start + opening.size());
    return std::string(text.substr(0, text.find(closing)));
}

/// A multipart body opens with its own boundary line.
std::vector<FormField> parseForm(std::string_view body) {
    std::vector<FormField> form;
    if (!body.starts_with("--")) return form;
    // The line break before a boundary belongs to the boundary, not to the value. When the first
    // line is `--X`, the search is for `\r\n--X`, so a value `5` followed by `\r\n--X--` ends
    // right after the `5`; the `--` left over holds no further boundary, which ends the loop.
    const std::string boundary = "\r\n" + std::string(body.substr(0, body.find("\r\n")));
    for (std::size_t end; (end = body.find(boundary)) != body.npos; body.remove_prefix(end + boundary.size())) {
        const std::string_view part = body.substr(0, end);
        const std::size_t gap = part.find("\r\n\r\n");
        if (gap == part.npos) continue;
        const std::string_view head = part.substr(0, gap);
        // The space before `name` keeps it from matching inside `filename`.
        form.push_back({between(head, " name=\"", "\"").value_or(""), std::string(part.substr(gap + 4)),
                        between(head, " filename=\"", "\""), between(head, "Content-Type: ", "\r\n")});
    }
    return form;
}

// The length announced is that of the whole body even when `cutAfter` shortens what is sent, so
// the peer can tell that bytes are missing. The result is never empty, and `answer` and
// `writeReply` take an empty reply to mean that there is no answer yet.
std::string onTheWire(const WebResponse& response) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                       response.status, response.status == 200 ? "OK" : "Refused", response.contentType,
                       response.body.size()) +
           response.body.substr(0, response.cutAfter.value_or(std::string::npos));
}

}  // namespace

class WebServer::Service final : public SocketHub {
public:
    Service(ErrorTrap& errors, OnRequest onRequest, OnSocket onSocket)
        : SocketHub(errors), onRequest_(std::move(onRequest)), onSocket_(std::move(onSocket)) {}
    // Shutting down has to start here: callbacks raised meanwhile still reach this class's
    // `handle` and its maps, both of which are gone by the time the base's destructor runs.
    ~Service() override { shutDown(); }

    void handOverArrivals() {
        for (auto& [target, link] : std::exchange(arrivals_, {})) {
            auto socket = socketFor(link);
            if (onSocket_) errors_.run([&] { link->events = onSocket_(target, std::move(socket)); });
        }
    }

    bool hasArrivals() const { return !arrivals_.empty(); }

    // Asks for one more piece of each slow reply per poll; the other replies ask for themselves in
    // `writeReply`.
    void resumeSlowReplies() {
        for (const auto& [connection, exchange] : exchanges_) {
            if (exchange.bytesPerPoll) lws_callback_on_writable(connection);
        }
    }

private:
    /// One HTTP request and its response. Each has a connection to itself.
    struct Exchange {
        WebRequest request;
        std::string upload;
        std::string reply;
        std::size_t sent = 0;
        std::optional<std::size_t> bytesPerPoll;
    };

    int handle(lws* connection, lws_callback_reasons reason, std::string_view bytes) override {
        switch (reason) {
            case LWS_CALLBACK_HTTP: return begin(connection, bytes);
            case LWS_CALLBACK_HTTP_BODY:
                return exchanges_[connection].upload.append(bytes).size() > kLargestUpload ? kCloseConnection : 0;
            case LWS_CALLBACK_HTTP_BODY_COMPLETION: return answer(connection);
            case LWS_CALLBACK_HTTP_WRITEABLE: return writeReply(connection);
            case LWS_CALLBACK_CLOSED_HTTP:
            case LWS_CALLBACK_WSI_DESTROY: exchanges_.erase(connection); break;
            case LWS_CALLBACK_ESTABLISHED:
                arrivals_.emplace_back(targetOf(connection), addLink()).second->attach(connection);
                break;
            default: break;
        }
        return SocketHub::handle(connection, reason, bytes);
    }

    int begin(lws* connection, std::string_view path) {
        const bool post = lws_hdr_total_length(connection, WSI_TOKEN_POST_URI) > 0;
        exchanges_[connection] = {{lws_get_vhost_listen_port(lws_get_vhost(connection)), post, std::string(path)}};
        return post ? 0 : answer(connection);
    }

    int answer(lws* connection) {
        Exchange& exchange = exchanges_[connection];
        if (!exchange.reply.empty()) return 0;
        exchange.request.form = parseForm(exchange.upload);
        // This stands if the handler throws before giving a response: the peer then gets status
        // 500 with an empty body.
        WebResponse response{.status = kServerError};
        errors_.run([&] { response = onRequest_(exchange.request); });
        exchange.reply = onTheWire(response);
        exchange.bytesPerPoll = response.bytesPerPoll;
        lws_callback_on_writable(connection);
        return 0;
    }

    int writeReply(lws* connection) {
        Exchange& exchange = exchanges_[connection];
        if (exchange.reply.empty()) return 0;
        // Closing waits for the callback after the last piece. At the usual piece size, a reply of
        // 70,000 bytes goes out as 32,768, 32,768 and 4,464, and the fourth callback closes the
        // connection.
        if (exchange.sent == exchange.reply.size()) return kCloseConnection;
        // `lws_write` needs LWS_PRE bytes of room before the data for its own use; `append` stops
        // at the reply's end by itself.
        std::string piece = std::string(LWS_PRE, '\0')
                                .append(exchange.reply, exchange.sent, exchange.bytesPerPoll.value_or(kBytesPerWrite));
        const std::size_t size = piece.size() - LWS_PRE;
        if (lws_write(connection, reinterpret_cast<unsigned char*>(&piece[LWS_PRE]), size, LWS_WRITE_HTTP) < 0) {
            return kCloseConnection;
        }
        exchange.sent += size;
        // Each piece starts the clock afresh, so the limit is on one piece, not on the whole
        // reply.
        lws_set_timeout(connection, PENDING_TIMEOUT_HTTP_CONTENT, kSecondsToTakeAPiece);
        if (!exchange.bytesPerPoll) lws_callback_on_writable(connection);
        return 0;
    }

    OnRequest onRequest_;
    OnSocket onSocket_;
    std::map<lws*, Exchange> exchanges_;
    std::vector<std::pair<std::string, std::shared_ptr<SocketLink>>> arrivals_;
};

WebServer::WebServer(const std::string& host, const std::vector<int>& ports, ErrorTrap& errors, OnRequest onRequest,
                     OnSocket onSocket)
    : service_(std::make_unique<Service>(errors, std::move(onRequest), std::move(onSocket))) {
    for (const int port : ports) service_->addHost(host, port);
}

WebServer::~WebServer() = default;

void WebServer::poll(double wait) {
    service_->resumeSlowReplies();
    // What came in while the last poll's answers went out is here already, and must not sit out a whole wait.
    service_->service(service_->hasNews() || service_->hasArrivals() ? 0 : wait);
    service_->handOverArrivals();
    service_->deliver();
    // What the handlers sent goes out now, not at the next poll.
    service_->service(0);
}

}  // namespace lair::net
