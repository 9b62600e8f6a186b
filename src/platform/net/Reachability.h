#pragma once

#include <future>
#include <string>

namespace lair::net {

/// The kinds of network that the device is connected to.
struct Links {
    bool local = false;  ///< Wireless or wired.
    bool mobile = false;
};

Links activeLinks();

/// The host's address in digits, or an empty text. It blocks while the name is looked up.
std::string lookUp(const std::string& host);
/// The same without blocking: a name is looked up on a thread that shares nothing but the answer.
std::future<std::string> lookUpAside(const std::string& host);

}  // namespace lair::net
