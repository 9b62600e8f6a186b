/*
 * Serves a fixed map of files over plain sockets, one connection at a time, on a thread of its
 * own. The constructor returns once the port is listening, so a client may connect straight away,
 * and the destructor stops the thread before it closes the socket.
 */
#include "support/PlainHttpServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace lair::test {

PlainHttpServer::PlainHttpServer(const std::string& host, int port, std::map<std::string, std::string> files)
    : files_(std::move(files)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listener_);
        throw std::runtime_error("cannot listen on " + host);
    }
    thread_ = std::thread([this] {
        for (int peer; (peer = accept(listener_, nullptr, nullptr)) >= 0; close(peer)) answer(peer);
    });
}

PlainHttpServer::~PlainHttpServer() {
    // Shutting the socket down makes the blocked `accept` fail, which ends the loop; without it
    // `join` would wait forever.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void PlainHttpServer::answer(int peer) const {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(peer, &byte, 1) == 1;) request += byte;
    const std::string target = request.substr(0, request.find(" HTTP/"));
    // "GET /a/b/list.txt HTTP/1.1" is cut to "GET /a/b/list.txt", and the part after the last
    // slash, "list.txt", is the key.
    const auto file = files_.find(target.substr(target.rfind('/') + 1));
    const std::string response =
        file == files_.end() ? "HTTP/1.0 404 Not Found\r\n\r\n" : "HTTP/1.0 200 OK\r\n\r\n" + file->second;
    send(peer, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace lair::test
