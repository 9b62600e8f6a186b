/*
 * Declares the libcurl client, whose transfers stay hidden in the source file.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"

namespace lair {
class ErrorTrap;
}

namespace lair::net {

/// HTTP over real sockets.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(ErrorTrap& errors);
    ~CurlHttpClient() override;

    void send(HttpRequest request, const Lifetime& owner, OnDone onDone) override;
    void poll() override;

private:
    class Transfer;

    void moveBytes();

    ErrorTrap& errors_;
    void* multi_;
    // Held by pointer because libcurl keeps each transfer's address while the vector grows.
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace lair::net
