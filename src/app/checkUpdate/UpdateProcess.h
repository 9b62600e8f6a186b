#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/checkUpdate/VersionList.h"
#include "platform/assets/AssetsManager.h"

namespace lair {

struct Process;

/// The states that an update goes through.
enum class tbCheckVersionUpdate {
    CreateFileError = 0,
    NetError = 1,
    GetVersion = 2,
    Progress = 3,
    CheckFileMd5 = 4,
    Donwload = 5,
    DonwloadSucc = 6,
    UpdateOver = 7,
    UpdateFullPackageError = 8,
    VersionError = 9,
    AppVersionLow = 10,
};

/// Brings the downloaded resources up to the newest version on offer: package by package, or by the full package when
/// one of those is damaged. Packages carry data only; nothing in them is ever run. Destroying the process stops it.
class UpdateProcess {
public:
    struct Report {
        tbCheckVersionUpdate state;
        std::optional<Int> percent;
        std::optional<std::string> version;
    };
    using Listener = std::function<void(const Report&)>;

    /// Chooses the update server and, on Android, asks it for the delete lists.
    explicit UpdateProcess(const Process& app);

    /// Starts the check. Every outcome goes to the listener.
    void AssetsManagerDownload(Listener listener);

private:
    void g_sendDetailInfo();
    void onCode(assets::AssetsManager::Code code, const std::string& text);
    void onVersionList(const std::string& text);
    void fetchNextPackage();
    void fetchFullPackage();
    void AssetsManagerDelFile(const std::string& zip) const;
    void onPackageInstalled();

    const Process& app;
    std::string rootURL_;
    DeleteLists DetailInfo;
    /// What is left to do; the first of its packages is under way.
    VersionList list_;
    bool fetchingFullPackage_ = false;
    Listener report_;
    assets::AssetsManager assetsManager_;
    Lifetime lifetime_;
};

}  // namespace lair
