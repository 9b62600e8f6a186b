/*
 * Builds requests that fetch text, post files and save downloads, hands them to the process's HTTP
 * client, and also answers questions about links and cookies. The upload and download calls start
 * from `createHTTPRequest`, add a form or a save path, and send the result with an owner and a
 * callback. The calls for the update server put its address in front of a path and log the status
 * when the caller gives no callback. Cookies are read from tabbed lines into a map by name, and
 * written from that map as a single line.
 */
#include "app/common/network.h"

#include <fmt/format.h>
#include <strings.h>

#include "app/common/Process.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/core/Errors.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "public/text/Text.h"

namespace lair {

void HttpGet(const Process& app, const Lifetime& owner, const std::string& url,
             std::function<void(const std::optional<std::string>&)> callback) {
    constexpr double kTimeout = 30;
    app.http.send({.url = url, .totalTimeout = kTimeout}, owner, [callback](const net::HttpResponse& response) {
        // The empty optional lets the caller tell a failed status from a good answer whose body is
        // empty.
        if (callback && response.answered()) callback(response.ok() ? std::optional(response.body) : std::nullopt);
    });
}

namespace network {
namespace {

// The copy is needed because `strcasecmp` reads up to a terminating zero, which a string view need
// not have.
bool sameWord(std::string_view text, const char* word) {
    return strcasecmp(std::string(text).c_str(), word) == 0;
}

// Text of blanks alone comes out empty: the first search finds nothing, so the whole size is
// removed, and in the second `npos + 1` wraps to 0.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The fallback keeps a reference to the log and the bare `operation` pointer, so both must outlive
// the request; the callers here pass literals.
OnDone orLogged(const Process& app, const char* operation, OnDone callback) {
    if (callback) return callback;
    return [&log = app.log, operation](const net::HttpResponse& response) { log.cclog(operation, response.status); };
}

// The two parts are joined without a separator, and an address that is not set leaves the bare
// path.
std::string onUpdateServer(const Process& app, const std::string& path) {
    return app.g_GameDataMgr->rootSvrIp.value_or("") + path;
}

}  // namespace

net::HttpRequest createHTTPRequest(std::string url, std::string_view method) {
    return {.url = std::move(url), .post = !sameWord(method, "GET")};
}

void uploadFile(const Process& app, const Lifetime& owner, OnDone callback, const std::string& url,
                const Upload& upload) {
    if (upload.fileFieldName.empty() || upload.filePath.empty()) throw Slip("Need file datas!");
    auto content = app.files.read(upload.filePath);
    if (!content) {
        // Put off to the next frame so that the callback does not run inside this call, before the
        // caller has finished its own work.
        if (callback) app.stage.nextFrame(owner, [callback] { callback({net::HttpResponse::Failure::Network}); });
        return;
    }
    auto request = createHTTPRequest(url, "POST");
    // The whole file is held in memory as the first part of the form; the extra fields follow in
    // their given order.
    request.form.push_back({upload.fileFieldName, std::move(*content),
                            upload.fileBuffName.value_or(upload.filePath.filename()), upload.contentType});
    for (const auto& [name, value] : upload.extra) request.form.push_back({name, value});
    app.http.send(std::move(request), owner, std::move(callback));
}

void uploadDBFile(const Process& app, const Lifetime& owner, const std::filesystem::path& localFile,
                  const std::string& serverName, const std::optional<std::string>& url, OnDone callback) {
    uploadFile(app, owner, orLogged(app, "uploadfile", std::move(callback)),
               url.value_or(onUpdateServer(app, "html/uploadfile/")),
               {"filepath", localFile, "multipart/form-data", serverName, {{"op", "upload"}, {"act", "upload"}}});
}

void downloadFile(const Process& app, const Lifetime& owner, const std::optional<std::string>& serverName,
                  const std::filesystem::path& localFile, OnDone callback) {
    auto request = createHTTPRequest(onUpdateServer(app, "clientdb/" + serverName.value_or("gamelog.db")));
    request.saveTo = app.files.writableDirectory() / localFile;
    app.http.send(std::move(request), owner, orLogged(app, "downloadFile", std::move(callback)));
}

ConnectionStatus getInternetConnectionStatus() {
    const net::Links links = net::activeLinks();
    // A local link wins when both kinds are up, so `ViaMobile` means that there is no local one.
    if (links.local) return ConnectionStatus::ViaWiFi;
    return links.mobile ? ConnectionStatus::ViaMobile : ConnectionStatus::NotReachable;
}

bool isInternetConnectionAvailable() {
    return getInternetConnectionStatus() != ConnectionStatus::NotReachable;
}

bool isLocalWiFiAvailable() {
    return getInternetConnectionStatus() == ConnectionStatus::ViaWiFi;
}

// Tells only that the name resolves to something, not that the host answers.
bool isHostNameReachable(const std::string& hostName) {
    return !net::lookUp(hostName).empty();
}

// Pairs come in order of the map's keys, and only values are percent-encoded. Domain, path, expiry
// and the secure flag are not looked at, so the caller chooses which cookies belong in the map.
std::string makeCookieString(const Cookies& cookies) {
    std::vector<std::string> pairs;
    for (const auto& [name, cookie] : cookies) pairs.push_back(name + "=" + net::percentEncode(cookie.value));
    return fmt::format("{}", fmt::join(pairs, "; "));
}

Cookies parseCookie(std::string_view text) {
    constexpr std::size_t kFields = 7;
    const auto isYes = [](std::string_view word) { return sameWord(word, "yes") || sameWord(word, "true"); };
    Cookies cookies;
    for (const std::string& line : split(text, "\n")) {
        if (trimmed(line).empty()) continue;
        auto field = split(trimmed(line), "\t");
        // Makes every index below valid: a short line gets empty fields, as when trimming took the
        // last tab before an empty value, and fields past the seventh are dropped.
        field.resize(kFields);
        const Int expire = std::strtoll(field[4].c_str(), nullptr, 10);
        // The name alone is the key, so a later line replaces an earlier one of the same name even
        // for another domain or path. An expiry that is not a number is stored as 0.
        cookies[field[5]] = {
            field[0], isYes(field[1]), field[2], isYes(field[3]), expire, field[5], net::percentDecode(field[6])};
    }
    return cookies;
}

}  // namespace network
}  // namespace lair
