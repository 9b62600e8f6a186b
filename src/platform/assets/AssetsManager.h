#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair::net {
class HttpClient;
struct HttpResponse;
}  // namespace lair::net
namespace lair::scene {
class Stage;
}

namespace lair::assets {

class Unzipper;

/// Fetches a version list, and downloads and unpacks packages into a storage folder. A package is unpacked and checked
/// in a workshop of its own first, so the files in use change only when all of it is good. Destroying the manager
/// discards unfinished work.
class AssetsManager {
public:
    enum class Code { CreateFile = 0, Network = 1, VersionFetched = 2, BadPackage = 4 };

    struct Handlers {
        /// `text` is the version list with `VersionFetched`, and otherwise empty.
        std::function<void(Code code, const std::string& text)> onCode;
        std::function<void(Int percent)> onProgress;
        /// The package has passed its checks and is about to move in.
        Callback onInstalling;
        Callback onSuccess;
    };

    AssetsManager(net::HttpClient& http, scene::Stage& stage, std::filesystem::path storage, Handlers handlers);
    ~AssetsManager();

    void setConnectionTimeout(double seconds) { connectTimeout_ = seconds; }

    void check(const std::string& versionListUrl);
    /// Fetches the package of that name under the root, in place of any that is under way.
    void download(const std::string& rootUrl, const std::string& name);

private:
    void onDownloaded(const net::HttpResponse& response);
    void unpackForAMoment();
    void install();
    void fail(Code code);
    void discardWork();

    net::HttpClient& http_;
    scene::Stage& stage_;
    const std::filesystem::path storage_;
    const std::filesystem::path workshop_;
    const Handlers handlers_;
    double connectTimeout_ = 0;
    std::unique_ptr<Unzipper> unzipper_;
    Lifetime work_;
};

}  // namespace lair::assets
