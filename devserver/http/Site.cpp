/*
 * Turns a web request into a response. answer() goes by port first and by method second: two ports
 * have one fixed page each, a GET goes to download(), and a POST to the upload path goes to
 * upload(). download() gets its body from file(), which tries the texts in memory before the
 * packages on the update shelf, and then applies the fault set for that file name, if there is
 * one. The constructor puts the standard texts in place through serve(), so a later serve() under
 * the same name replaces one.
 */
#include "devserver/http/Site.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/storage/Files.h"

namespace lair::devserver {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr std::size_t kLongestUploadName = 128;

constexpr std::array kUpdateRoots = {"/UpdatePackage", "/AndroidUpdatePackageTest", "/AndroidUpdatePackageTapTap"};

// A format string: doubled braces come out single, and {0} is the server's address. The texts
// below are served as they stand and so have single braces.
constexpr const char* kServerList = R"(return {{
  [0] = {{ status = 1, ip = "{0}", name = "1区 龙眠之巢", bNew = 0, index = 2, cCreate = 1 }},
  [1] = {{ status = 1, ip = "{0}", name = "2区 暮色森林", bNew = 1, index = 1, cCreate = 1 }},
  [2] = {{ status = 0, ip = "{0}", name = "3区 霜语群岛", bNew = 0, index = 3, cCreate = 0 }},
}}
)";
constexpr const char* kSwitches = R"(return { gameTyepGX = 1, ["gameTyep1.0.2"] = 1, cclog = -1 })";
constexpr const char* kGroups = R"(return { { "100000001", "first-group" }, { "100000002", "second-group" } })";

net::WebResponse page(std::string_view title, std::string_view text) {
    return {.body = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>{1}</p>\n", title, text),
            .contentType = "text/html; charset=utf-8"};
}

/// Whatever the sender calls its file, it ends up as one plain name.
std::string tamed(const std::string& fileName) {
    // Path separators, spaces and non-ASCII bytes become underscores, and a leading dot gets one
    // in front: "../a b.log" ends up as "_.._a_b.log".
    std::string name = fileName.substr(0, kLongestUploadName);
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return name.empty() || name.starts_with('.') ? "_" + name : name;
}

}  // namespace

Site::Site(std::string host, const std::filesystem::path& directory)
    : host_(std::move(host)), directory_(directory), updates_(directory / "updates") {
    // The desktop's port, so that its login screen recognises the server as the public one.
    serve("serverlist.txt", fmt::format(kServerList, fmt::format("{}:{}", host_, kDesktopPort)));
    serve("tableMsgList.txt", kSwitches);
    serve("serverQQqun.txt", kGroups);
    serve("serverAndroidQQqun.txt", kGroups);
    serve("serverVersionList.txt", R"(return { "1.2.0.0" })");
}

net::WebResponse Site::answer(const net::WebRequest& request) {
    if (request.port == kAgreementPort) return page("用户协议", "这是开发服务器，仅供在本机试玩和测试。");
    if (request.port == kPrivacyPort) return page("隐私政策", "开发服务器只把账号和上传的日志保存在本机。");
    if (!request.post) return download(request.path);
    return request.path == "/uploadfile" ? upload(request) : net::WebResponse{kNotFound};
}

// Texts match on the last part of the path, packages only directly below an update root:
// "/UpdatePackage/3.zip" is looked up on the shelf, "/UpdatePackage/old/3.zip" is not.
std::optional<std::string> Site::file(const std::filesystem::path& path) const {
    if (const auto text = texts_.find(path.filename()); text != texts_.end()) return text->second;
    if (std::ranges::count(kUpdateRoots, path.parent_path().string()) == 0) return std::nullopt;
    return updates_.file(path.filename());
}

net::WebResponse Site::download(const std::filesystem::path& path) const {
    const auto spoilt = faults_.find(path.filename());
    const Fault fault = spoilt == faults_.end() ? Fault::None : spoilt->second;
    auto body = file(path);
    if (!body || fault == Fault::Missing) return {kNotFound};

    net::WebResponse response{.body = std::move(*body)};
    const std::size_t half = response.body.size() / 2;
    if (path.extension() == ".zip") {
        response.contentType = "application/zip";
        response.bytesPerPoll = bytesPerPoll_;
    }
    if (fault == Fault::Cut) response.cutAfter = half;
    // Overwrites the middle half and keeps the length: of 8 bytes, those at 2 to 5 turn into '?'.
    if (fault == Fault::Damaged) response.body.replace(half / 2, half, half, '?');
    return response;
}

// The file comes as the form field "filepath"; without that field, or without a file name on it,
// the answer is 400.
net::WebResponse Site::upload(const net::WebRequest& request) const {
    const auto field = std::ranges::find(request.form, "filepath", &net::FormField::name);
    if (field == request.form.end() || !field->fileName) return {kBadRequest};
    if (!storage::writeFile(uploadDirectory() / tamed(*field->fileName), field->value)) return {kServerError};
    return {.body = "ok"};
}

}  // namespace lair::devserver
