#pragma once

#include <map>
#include <string>
#include <thread>

namespace lair::test {

/// The least that counts as an HTTP server, sharing no code with ours: it speaks version 1.0, announces no length
/// and ends each answer by hanging up.
class PlainHttpServer {
public:
    /// Serves the contents by file name, in whichever folder they are asked for. Throws when the port is taken.
    PlainHttpServer(const std::string& host, int port, std::map<std::string, std::string> files);
    ~PlainHttpServer();

private:
    void answer(int peer) const;

    std::map<std::string, std::string> files_;
    int listener_;
    std::thread thread_;
};

}  // namespace lair::test
