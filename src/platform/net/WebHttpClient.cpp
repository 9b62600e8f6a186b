#include "platform/net/WebHttpClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/net/Reachability.h"
#include "platform/net/SocketHub.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace lair::net {
namespace {

using Clock = std::chrono::steady_clock;
using Failure = HttpResponse::Failure;

constexpr std::size_t kLargestBodyInMemory = 64 << 20;
constexpr unsigned kStallSeconds = 30;
constexpr std::chrono::seconds kStallTime{kStallSeconds};
constexpr int kMostRedirects = 5;
constexpr std::size_t kReadBufferBytes = 64 << 10;
constexpr std::size_t kBytesPerWrite = 32 << 10;
/// How much of a frame a fast download may take.
constexpr std::chrono::milliseconds kTimePerPoll{4};
constexpr int kCloseConnection = -1;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// A quotation mark or a line break would end the value early, and the rest would read as more headers.
std::string withinQuotes(std::string_view text) {
    std::string safe;
    for (const char c : text) safe += c == '"' ? "%22" : c == '\r' ? "%0D" : c == '\n' ? "%0A" : std::string(1, c);
    return safe;
}

/// A boundary that none of the values holds.
std::string boundaryFor(const std::vector<FormField>& form) {
    for (int attempt = 0;; ++attempt) {
        std::string boundary = fmt::format("lair-form-{}", attempt);
        if (std::ranges::none_of(
                form, [&](const FormField& field) { return field.value.find(boundary) != std::string::npos; })) {
            return boundary;
        }
    }
}

std::string formBody(const std::vector<FormField>& form, const std::string& boundary) {
    std::string body;
    for (const FormField& field : form) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, withinQuotes(field.name));
        if (field.fileName) body += fmt::format("; filename=\"{}\"", withinQuotes(*field.fileName));
        body += "\r\n";
        if (field.fileName || field.contentType) {
            body += fmt::format("Content-Type: {}\r\n",
                                withinQuotes(field.contentType.value_or("application/octet-stream")));
        }
        body.append("\r\n").append(field.value).append("\r\n");
    }
    return body + fmt::format("--{}--\r\n", boundary);
}

/// The status line and the headers that the library kept, one to a line.
std::string headersOf(lws* connection, int status) {
    std::string text = fmt::format("HTTP/1.1 {}\r\n", status);
    for (int token = 0; token < WSI_TOKEN_COUNT; ++token) {
        const auto index = static_cast<lws_token_indexes>(token);
        const auto* name = reinterpret_cast<const char*>(lws_token_to_string(index));
        if (!name || !std::string_view(name).ends_with(':') || lws_hdr_total_length(connection, index) <= 0) continue;
        text += fmt::format("{} {}\r\n", name, headerOf(connection, index));
    }
    return text + "\r\n";
}

Int wholeNumber(const std::string& digits) {
    Int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// The path with its "." and ".." steps walked, as a browser does; a ".." never climbs above the root.
std::string walked(std::string_view path) {
    std::vector<std::string_view> steps;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && path[end] != '/') ++end;
        const std::string_view step = path.substr(start, end - start);
        const bool last = end == path.size();
        if (step == "..") {
            if (!steps.empty()) steps.pop_back();
            if (last) steps.emplace_back();
        } else if (step == ".") {
            if (last) steps.emplace_back();
        } else {
            steps.push_back(step);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string_view step : steps) result.append("/").append(step);
    return result.empty() ? "/" : result;
}

/// Where a redirect leads, which may be written relative to where it came from.
std::string resolve(const Url& from, const std::string& location) {
    if (location.find("://") != std::string::npos) return location;
    if (location.starts_with("//")) return from.scheme + ":" + location;
    const std::string origin = fmt::format("{}://{}:{}", from.scheme, from.host, from.port);
    const std::string path = from.target.substr(0, from.target.find('?'));
    if (location.starts_with('?')) return origin + path + location;
    const std::string joined = location.starts_with('/') ? location : path.substr(0, path.rfind('/') + 1) + location;
    const std::size_t query = joined.find('?');
    if (query == std::string::npos) return origin + walked(joined);
    return origin + walked(joined.substr(0, query)) + joined.substr(query);
}

}  // namespace

/// One request, from its start to its last callback, across the redirects that it follows.
class WebHttpClient::Transfer final : public Endpoint {
public:
    Transfer(SocketHub& hub, HttpRequest request, Lifetime::Watch owner, OnDone onDone)
        : hub_(hub), request_(std::move(request)), owner_(std::move(owner)), onDone_(std::move(onDone)) {
        post_ = request_.post || !request_.form.empty();
        if (!request_.form.empty()) {
            boundary_ = boundaryFor(request_.form);
            upload_ = formBody(request_.form, boundary_);
        }
        if (!request_.saveTo.empty() && !openFile()) {
            result_ = Failure::Write;
            return;
        }
        go(request_.url);
    }

    ~Transfer() override {
        hangUp();
        discardFile();
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void discardFile() {
        if (!file_.is_open()) return;
        file_.close();
        storage::removeAll(request_.saveTo);
    }

    bool abandoned() const { return owner_.expired(); }
    bool delivered() const { return delivered_; }

    /// Connects once the address is known.
    void advance() {
        if (result_) return;
        if (address_.valid() && address_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            connect(address_.get());
        }
    }

    /// Gives up on a transfer that has taken too long. It is asked only after the library has taken in what came
    /// meanwhile: a program that was busy for longer than a time-out must not blame the network for its own delay.
    void judge(Clock::time_point now) {
        if (result_) return;
        const auto past = [&](Clock::time_point since, double seconds) {
            return seconds > 0 && now - since > std::chrono::duration<double>(seconds);
        };
        if (past(started_, request_.totalTimeout) || (!connected_ && past(hopStarted_, request_.connectTimeout)) ||
            now - lastMoved_ > kStallTime) {
            return fail(Failure::Network);
        }
        // The library would give up on a server that takes more than a few seconds to begin its answer, so the wait
        // is only as long as for a transfer that stops moving.
        if (connection_ && connected_ && !answered_ && sent_ == upload_.size()) {
            lws_set_timeout(connection_, PENDING_TIMEOUT_AWAITING_SERVER_RESPONSE, kStallSeconds);
        }
    }

    void deliver(ErrorTrap& errors) {
        if (!abandoned() && request_.onProgress && received_ != std::exchange(reported_, received_)) {
            errors.run([&] { request_.onProgress(received_, total_); });
        }
        if (abandoned() || !result_) return;
        delivered_ = true;
        settleResponse();
        if (onDone_) errors.run([&] { onDone_(response_); });
    }

    int handle(lws* connection, lws_callback_reasons reason, std::string_view bytes) override {
        connection_ = connection;
        lastMoved_ = Clock::now();
        switch (reason) {
            case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: return appendHeaders(connection, bytes);
            case LWS_CALLBACK_CLIENT_HTTP_WRITEABLE: return writeBody(connection);
            case LWS_CALLBACK_ESTABLISHED_CLIENT_HTTP: return takeAnswer(connection);
            case LWS_CALLBACK_RECEIVE_CLIENT_HTTP: return readBody(connection);
            case LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ:
                if (store(bytes)) return 0;
                return stop(file_.is_open() ? Failure::Write : Failure::Network);
            case LWS_CALLBACK_COMPLETED_CLIENT_HTTP: return stop(Failure::None);
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            case LWS_CALLBACK_CLOSED_CLIENT_HTTP:
            case LWS_CALLBACK_WSI_DESTROY:
                // Without a length or chunks, the body is all that came before the close.
                stop(answered_ && endsAtClose_ ? Failure::None : Failure::Network);
                return 0;
            default: return 0;
        }
    }

private:
    /// Starts the next leg, at the first address or where a redirect leads.
    void go(const std::string& address) {
        const auto url = Url::parse(address);
        // Every address that the game uses is plain HTTP, so nothing here speaks TLS.
        if (!url || url->scheme != "http") return fail(Failure::Network);
        url_ = *url;
        address_ = lookUpAside(url_.host);
        hopStarted_ = Clock::now();
        connected_ = answered_ = false;
        sent_ = 0;
    }

    void connect(const std::string& address) {
        if (address.empty()) return fail(Failure::Network);
        const std::string host = url_.port == 80 ? url_.host : fmt::format("{}:{}", url_.host, url_.port);
        lws_client_connect_info info{};
        info.context = hub_.context();
        info.vhost = hub_.outgoingHost();
        info.address = address.c_str();
        info.port = url_.port;
        info.path = url_.target.c_str();
        info.host = host.c_str();
        info.method = post_ ? "POST" : "GET";
        // Unless the connection is bound to the protocol by name, the library drops what the body brings.
        info.local_protocol_name = kProtocolName;
        // Redirects are followed here, so that they can be counted and a POST can turn into a GET.
        info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT;
        info.opaque_user_data = static_cast<Endpoint*>(this);
        // The time to connect counts from here: the look-up had a time of its own.
        hopStarted_ = Clock::now();
        lws* connection = lws_client_connect_via_info(&info);
        if (result_) return;
        if (!connection) return fail(Failure::Network);
        connection_ = connection;
    }

    int appendHeaders(lws* connection, std::string_view room) {
        connected_ = true;
        if (!post_) return 0;
        auto** position = reinterpret_cast<unsigned char**>(const_cast<char*>(room.data()));
        unsigned char* end = *position + room.size();
        const std::string type =
            boundary_.empty() ? "application/x-www-form-urlencoded" : "multipart/form-data; boundary=" + boundary_;
        const std::string length = std::to_string(upload_.size());
        const auto add = [&](lws_token_indexes token, const std::string& value) {
            return lws_add_http_header_by_token(connection, token,
                                                reinterpret_cast<const unsigned char*>(value.c_str()),
                                                static_cast<int>(value.size()), position, end) == 0;
        };
        if (!add(WSI_TOKEN_HTTP_CONTENT_TYPE, type) || !add(WSI_TOKEN_HTTP_CONTENT_LENGTH, length)) {
            return stop(Failure::Network);
        }
        if (!upload_.empty()) {
            lws_client_http_body_pending(connection, 1);
            lws_callback_on_writable(connection);
        }
        return 0;
    }

    int writeBody(lws* connection) {
        if (sent_ >= upload_.size()) return 0;
        const std::size_t size = std::min(kBytesPerWrite, upload_.size() - sent_);
        const bool last = sent_ + size == upload_.size();
        // The library may write its own framing into the room before the bytes.
        std::string piece = std::string(LWS_PRE, '\0').append(upload_, sent_, size);
        auto* bytes = reinterpret_cast<unsigned char*>(piece.data()) + LWS_PRE;
        if (lws_write(connection, bytes, size, last ? LWS_WRITE_HTTP_FINAL : LWS_WRITE_HTTP) < 0) {
            return stop(Failure::Network);
        }
        sent_ += size;
        if (last) {
            lws_client_http_body_pending(connection, 0);
        } else {
            lws_callback_on_writable(connection);
        }
        return 0;
    }

    int takeAnswer(lws* connection) {
        status_ = static_cast<int>(lws_http_client_http_response(connection));
        response_.headers += headersOf(connection, status_);
        const std::string location = headerOf(connection, WSI_TOKEN_HTTP_LOCATION);
        if (isRedirect(status_) && !location.empty()) {
            release();
            if (++redirects_ > kMostRedirects) return stop(Failure::Network);
            if (status_ == 303 || (status_ != 307 && status_ != 308 && post_)) {
                post_ = false;
                upload_.clear();
            }
            go(resolve(url_, location));
            return kCloseConnection;
        }
        const std::string length = headerOf(connection, WSI_TOKEN_HTTP_CONTENT_LENGTH);
        total_ = wholeNumber(length);
        chunked_ = headerOf(connection, WSI_TOKEN_HTTP_TRANSFER_ENCODING).find("chunked") != std::string::npos;
        endsAtClose_ = length.empty() && !chunked_;
        answered_ = true;
        return 0;
    }

    int readBody(lws* connection) {
        // Left as the allocator gives it: clearing it would touch every page of it, where most answers fill one.
        if (!readRoom_) readRoom_ = std::make_unique_for_overwrite<char[]>(LWS_PRE + kReadBufferBytes);
        char* const room = readRoom_.get() + LWS_PRE;
        char* start = room;
        int size = static_cast<int>(kReadBufferBytes);
        const bool open = !result_;
        // The library hands the bytes over in callbacks of their own, the completion among them.
        const int read = lws_http_client_read(connection, &start, &size);
        // It also calls chunks cut short by the close complete; then it has taken no bytes, when the last chunk would
        // have moved the start past it.
        if (open && result_ == Failure::None && chunked_ && start == room) result_ = Failure::Network;
        return read < 0 ? kCloseConnection : 0;
    }

    bool openFile() {
        storage::createDirectories(request_.saveTo.parent_path());
        file_.open(request_.saveTo, std::ios::binary);
        return file_.is_open();
    }

    bool store(std::string_view bytes) {
        received_ += std::ssize(bytes);
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
        if (file_.is_open()) return file_.write(bytes.data(), std::ssize(bytes)).good();
        return response_.body.append(bytes).size() <= kLargestBodyInMemory;
    }

    /// Ends the transfer from inside one of the library's callbacks; the result asks it to close the connection.
    int stop(Failure failure) {
        if (!result_) result_ = failure;
        release();
        return kCloseConnection;
    }

    /// Ends the transfer from outside the library's callbacks.
    void fail(Failure failure) {
        if (!result_) result_ = failure;
        hangUp();
    }

    /// The connection goes on without us and tells us nothing more.
    void release() {
        if (connection_) lws_set_opaque_user_data(std::exchange(connection_, nullptr), nullptr);
    }

    void hangUp() {
        lws* connection = connection_;
        release();
        if (connection) lws_set_timeout(connection, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
    }

    void settleResponse() {
        if (file_.is_open()) {
            file_.close();
            if (file_.fail() && result_ == Failure::None) result_ = Failure::Write;
            if (result_ != Failure::None) storage::removeAll(request_.saveTo);
        }
        if (result_ != Failure::None) {
            response_ = {.failure = *result_};
            return;
        }
        response_.status = status_;
    }

    SocketHub& hub_;
    HttpRequest request_;
    Lifetime::Watch owner_;
    OnDone onDone_;
    bool post_ = false;
    std::string boundary_;
    std::string upload_;
    std::size_t sent_ = 0;
    Url url_;
    std::future<std::string> address_;
    lws* connection_ = nullptr;
    int redirects_ = 0;
    Clock::time_point started_ = Clock::now();
    Clock::time_point hopStarted_ = started_;
    Clock::time_point lastMoved_ = started_;
    bool connected_ = false;
    bool answered_ = false;
    bool chunked_ = false;
    bool endsAtClose_ = false;
    int status_ = 0;
    std::unique_ptr<char[]> readRoom_;
    std::ofstream file_;
    HttpResponse response_;
    Int received_ = 0;
    Int reported_ = 0;
    Int total_ = 0;
    std::optional<Failure> result_;
    bool delivered_ = false;
};

WebHttpClient::WebHttpClient(SocketHub& hub) : hub_(hub) {}

WebHttpClient::~WebHttpClient() = default;

void WebHttpClient::send(HttpRequest request, const Lifetime& owner, OnDone onDone) {
    // A cancelled download removes its file, which must happen before a new one takes the same name.
    for (auto& transfer : transfers_) {
        if (transfer->abandoned()) transfer->discardFile();
    }
    transfers_.push_back(std::make_unique<Transfer>(hub_, std::move(request), owner.watch(), std::move(onDone)));
}

void WebHttpClient::poll() {
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->abandoned(); });
    if (transfers_.empty()) return;
    for (const auto& transfer : transfers_) transfer->advance();
    moveBytes();
    const auto now = Clock::now();
    for (const auto& transfer : transfers_) transfer->judge(now);
    // By index, because a callback may start another transfer.
    for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) transfers_[i]->deliver(hub_.errors());
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->delivered(); });
}

void WebHttpClient::moveBytes() {
    const auto deadline = Clock::now() + kTimePerPoll;
    while (hub_.serviceOnce() && Clock::now() < deadline) {
    }
}

}  // namespace lair::net
