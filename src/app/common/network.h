#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace lair {

struct Process;

/// Fetches a text, waiting at most 30 seconds. The callback gets the body of a 200 and nothing for another status;
/// without any answer it is not called.
void HttpGet(const Process& app, const Lifetime& owner, const std::string& url,
             std::function<void(const std::optional<std::string>& body)> callback = {});

/// The client's thin layer over the platform's HTTP.
namespace network {

using OnDone = net::HttpClient::OnDone;

struct Upload {
    std::string fileFieldName;
    std::filesystem::path filePath;
    std::optional<std::string> contentType;
    /// The name announced to the server, when not the file's own.
    std::optional<std::string> fileBuffName;
    std::vector<std::pair<std::string, std::string>> extra;
};

/// A request that the caller still has to send. Any method but "GET", in any letter case, is a POST.
net::HttpRequest createHTTPRequest(std::string url, std::string_view method = "GET");

/// Posts a file as a multipart form. A file that cannot be read fails on the next frame.
void uploadFile(const Process& app, const Lifetime& owner, OnDone callback, const std::string& url,
                const Upload& upload);
/// Posts a file in the form that the update server takes, by default to its "html/uploadfile/".
void uploadDBFile(const Process& app, const Lifetime& owner, const std::filesystem::path& localFile,
                  const std::string& serverName, const std::optional<std::string>& url = {}, OnDone callback = {});
/// Saves a file of the update server's "clientdb/".
void downloadFile(const Process& app, const Lifetime& owner, const std::optional<std::string>& serverName,
                  const std::filesystem::path& localFile, OnDone callback = {});

enum class ConnectionStatus { NotReachable, ViaWiFi, ViaMobile };
ConnectionStatus getInternetConnectionStatus();
bool isInternetConnectionAvailable();
bool isLocalWiFiAvailable();
bool isHostNameReachable(const std::string& hostName);

struct Cookie {
    std::string domain;
    bool access = false;
    std::string path;
    bool secure = false;
    Int expire = 0;
    std::string name;
    std::string value;
};
using Cookies = std::map<std::string, Cookie>;

std::string makeCookieString(const Cookies& cookies);
/// Reads lines of seven fields with tabs between them.
Cookies parseCookie(std::string_view text);

}  // namespace network
}  // namespace lair
