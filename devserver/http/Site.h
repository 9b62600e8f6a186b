#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "devserver/http/UpdateShelf.h"
#include "platform/net/WebServer.h"

namespace lair::devserver {

constexpr int kMainPort = 8097;
constexpr int kDesktopPort = 8096;
constexpr int kAgreementPort = 8093;
constexpr int kPrivacyPort = 8094;

/// Everything that the client fetches or posts over HTTP: the server list and the other text files, the update
/// packages, the two agreement pages and the log upload. It touches no socket: request in, response out.
class Site {
public:
    /// `host` is the address that the server list hands out. Packages and uploads are kept below `directory`.
    Site(std::string host, const std::filesystem::path& directory);

    const std::string& host() const { return host_; }
    UpdateShelf& updates() { return updates_; }
    std::filesystem::path uploadDirectory() const { return directory_ / "uploads"; }

    net::WebResponse answer(const net::WebRequest& request);

    /// Answers with this text for a file of that name, in whichever folder it is asked for.
    void serve(const std::string& fileName, std::string body) { texts_[fileName] = std::move(body); }

    enum class Fault { None, Missing, Cut, Damaged };
    /// Spoils every download of a file of that name until it is set back to `None`.
    void spoil(const std::string& fileName, Fault fault) { faults_[fileName] = fault; }
    /// Sends packages at this rate over real sockets.
    void slowDown(std::size_t bytesPerPoll) { bytesPerPoll_ = bytesPerPoll; }

private:
    std::optional<std::string> file(const std::filesystem::path& path) const;
    net::WebResponse download(const std::filesystem::path& path) const;
    net::WebResponse upload(const net::WebRequest& request) const;

    std::string host_;
    std::filesystem::path directory_;
    UpdateShelf updates_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, Fault> faults_;
    std::optional<std::size_t> bytesPerPoll_;
};

}  // namespace lair::devserver
