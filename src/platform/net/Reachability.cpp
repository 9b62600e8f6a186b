/*
 * Tells which kinds of network link are up and resolves host names to IPv4 addresses, on request
 * without blocking the caller.
 */
#include "platform/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <thread>

namespace lair::net {

Links activeLinks() {
    Links links;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return links;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // What remains counts as local if it can broadcast, and as mobile otherwise.
        if (!(each->ifa_flags & IFF_RUNNING) || (each->ifa_flags & IFF_LOOPBACK)) continue;
        (each->ifa_flags & IFF_BROADCAST ? links.local : links.mobile) = true;
    }
    freeifaddrs(interfaces);
    return links;
}

std::string lookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // Failure gives an empty string; of several addresses, the first is taken.
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    char digits[INET_ADDRSTRLEN] = "";
    getnameinfo(found->ai_addr, found->ai_addrlen, digits, sizeof digits, nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    return digits;
}

std::future<std::string> lookUpAside(const std::string& host) {
    std::packaged_task<std::string()> task([host] { return lookUp(host); });
    auto answer = task.get_future();
    // An address in digits needs no name server, so its answer is ready on return. A name may
    // block, hence the detached thread.
    if (in_addr address; inet_pton(AF_INET, host.c_str(), &address) == 1) {
        task();
    } else {
        std::thread(std::move(task)).detach();
    }
    return answer;
}

}  // namespace lair::net
