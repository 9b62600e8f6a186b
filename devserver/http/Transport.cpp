/*
 * Puts the site's answers behind real sockets, on a loopback address only.
 */
#include "devserver/http/Transport.h"

#include <arpa/inet.h>

namespace lair::devserver {
namespace {

std::string loopbackOnly(const std::string& host) {
    // inet_pton wants all four parts, so "127.1" is refused as well.
    if (in_addr address; !host.starts_with("127.") || inet_pton(AF_INET, host.c_str(), &address) != 1) {
        throw std::runtime_error(host + " is not a loopback address (127.x.x.x)");
    }
    return host;
}

}  // namespace

// The handler holds a reference to the site, which must outlive the server.
Transport::Transport(Site& site, ErrorTrap& errors, OnSocket onSocket)
    : WebServer(
          loopbackOnly(site.host()), {kMainPort, kDesktopPort, kAgreementPort, kPrivacyPort}, errors,
          [&site](const net::WebRequest& request) { return site.answer(request); }, std::move(onSocket)) {}

}  // namespace lair::devserver
