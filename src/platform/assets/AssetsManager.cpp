/*
 * Fetches a version list or a package, and carries a package through download, unpacking over
 * several frames, a check of its names and the move into storage. Work in progress hangs on work_,
 * the unzipper and the workshop folder, which discardWork() clears together. Handlers may destroy
 * the manager or start another download, so members are not touched after telling one unless work_
 * is known to be alive.
 */
#include "platform/assets/AssetsManager.h"

#include <chrono>

#include "platform/assets/Zip.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"

namespace lair::assets {
namespace {

constexpr const char* kWorkshop = ".update";
constexpr const char* kArchive = "package.zip";
constexpr const char* kUnpacked = "unpacked";
constexpr std::chrono::milliseconds kUnpackingPerFrame{8};

/// Calls a copy, because a handler may destroy the manager that holds it.
template <class Handler, class... Arguments>
void tell(Handler handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace

AssetsManager::AssetsManager(net::HttpClient& http, scene::Stage& stage, std::filesystem::path storage,
                             Handlers handlers)
    : http_(http),
      stage_(stage),
      storage_(std::move(storage)),
      workshop_(storage_ / kWorkshop),
      handlers_(std::move(handlers)) {
    // Clears what an earlier run may have left in the workshop.
    discardWork();
}

AssetsManager::~AssetsManager() {
    discardWork();
}

void AssetsManager::check(const std::string& versionListUrl) {
    http_.send({.url = versionListUrl, .connectTimeout = connectTimeout_}, work_,
               [this](const net::HttpResponse& response) {
                   if (!response.ok()) return fail(Code::Network);
                   tell(handlers_.onCode, Code::VersionFetched, response.body);
               });
    tell(handlers_.onProgress, 0);
}

void AssetsManager::download(const std::string& rootUrl, const std::string& name) {
    discardWork();
    if (!storage::pathInside(workshop_, name)) return stage_.nextFrame(work_, [this] { fail(Code::BadPackage); });

    net::HttpRequest request{.url = rootUrl + name, .saveTo = workshop_ / kArchive, .connectTimeout = connectTimeout_};
    request.onProgress = [this](Int received, Int total) {
        // An unknown total counts as 0 percent; 512 of 2048 bytes give 25.
        tell(handlers_.onProgress, total > 0 ? received * 100 / total : 0);
    };
    http_.send(std::move(request), work_, [this](const net::HttpResponse& response) { onDownloaded(response); });
}

void AssetsManager::onDownloaded(const net::HttpResponse& response) {
    // Asked before the general test, so that a failed write is reported as CreateFile and not as
    // Network.
    if (response.failure == net::HttpResponse::Failure::Write) return fail(Code::CreateFile);
    if (!response.ok()) return fail(Code::Network);
    try {
        unzipper_ = std::make_unique<Unzipper>(workshop_ / kArchive, workshop_ / kUnpacked);
    } catch (const std::runtime_error&) {
        // The unpacker's library could not be opened: the update ends as one that cannot write its files would,
        // rather than waiting forever, and the reason goes on to the error report.
        fail(Code::CreateFile);
        // The handler told by fail() may have destroyed the manager, and rethrowing uses no
        // member.
        throw;
    }
    unpackForAMoment();
}

void AssetsManager::unpackForAMoment() {
    using enum Unzipper::State;
    // The clock is read between steps, so a frame can run over by the length of one step.
    const auto deadline = std::chrono::steady_clock::now() + kUnpackingPerFrame;
    auto state = Working;
    while (state == Working && std::chrono::steady_clock::now() < deadline) state = unzipper_->step();
    switch (state) {
        case Working: return stage_.nextFrame(work_, [this] { unpackForAMoment(); });
        case Done: return install();
        case Damaged: return fail(Code::BadPackage);
        case CannotWrite: return fail(Code::CreateFile);
    }
}

void AssetsManager::install() {
    const auto names = storage::walk(workshop_ / kUnpacked);
    // All names are checked before the first file moves, so one bad name leaves the storage as it
    // was.
    for (const auto& name : names) {
        if (!storage::pathInside(storage_, name.string())) return fail(Code::BadPackage);
    }
    // Destroying the manager or starting a download in the handler ends this work, and the
    // unpacked files with it.
    const auto alive = work_.watch();
    tell(handlers_.onInstalling);
    if (alive.expired()) return;
    for (const auto& name : names) {
        if (!storage::moveFile(workshop_ / kUnpacked / name, storage_ / name)) return fail(Code::CreateFile);
    }
    // Comes before the handler, which may start the next download in the same workshop.
    discardWork();
    tell(handlers_.onSuccess);
}

void AssetsManager::fail(Code code) {
    // Clearing up after the handler would discard a download that it had just started.
    discardWork();
    tell(handlers_.onCode, code, "");
}

void AssetsManager::discardWork() {
    // Pending callbacks end first, then the unzipper lets go of the archive, and then its files
    // are removed.
    work_.end();
    unzipper_.reset();
    storage::removeAll(workshop_);
}

}  // namespace lair::assets
