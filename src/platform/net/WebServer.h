#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"

namespace lair {
class ErrorTrap;
}

namespace lair::net {

/// One HTTP request, as the handler gets it.
struct WebRequest {
    int port = 0;
    bool post = false;
    std::string path;  ///< Decoded, without the query.
    std::vector<FormField> form;
};

/// The handler's answer, which can also misbehave the way a poor line would.
struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    /// Announces the whole body but drops the connection after this many bytes.
    std::optional<std::size_t> cutAfter;
    /// Lets the response out at this rate, as a slow line would.
    std::optional<std::size_t> bytesPerPoll;
};

/// Serves HTTP and WebSocket on real ports. The handlers run only inside `poll`, under the error trap.
class WebServer {
public:
    using OnRequest = std::function<WebResponse(const WebRequest&)>;
    /// Takes over a socket that is already open and returns the events to tell of it. `target` is the path and query
    /// that the peer asked for (see `queryOf`).
    using OnSocket = std::function<SocketEvents(const std::string& target, std::unique_ptr<Socket> socket)>;

    /// Throws, naming the address, when a port cannot be had.
    WebServer(const std::string& host, const std::vector<int>& ports, ErrorTrap& errors, OnRequest onRequest,
              OnSocket onSocket);
    ~WebServer();

    /// Handles what has come in, waiting up to that many seconds when nothing has.
    void poll(double wait = 0);

private:
    class Service;
    std::unique_ptr<Service> service_;
};

}  // namespace lair::net
