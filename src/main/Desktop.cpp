#include "main/Desktop.h"

#include <fmt/chrono.h>

#include <random>

#include "platform/host/Browser.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Md5.h"

namespace lair {
namespace {

/// Each data directory counts as a device of its own, and so gets a guest account of its own.
host::SimulatedHost::Device describeDevice(const CommandLine& commandLine, const Clock& clock) {
    const std::string id = storage::md5(std::filesystem::weakly_canonical(commandLine.dataDirectory).string());
    return {.platform = commandLine.settings.targetPlatform(),
            .package = commandLine.settings.channelPackage(),
            .uid = id,
            .id = id,
            .logFileName = fmt::format("{:%Y%m%d-%H%M%S}.log", fmt::localtime(clock.seconds()))};
}

std::filesystem::path created(std::filesystem::path directory) {
    std::filesystem::create_directories(directory);
    return directory;
}

}  // namespace

Desktop::Desktop(const CommandLine& commandLine, Log::Sink console)
    : files_(created(commandLine.dataDirectory) / "files", storage::buildDirectory()),
      store_(commandLine.dataDirectory / "store.db"),
      rulesRandom_(std::random_device()()),
      cosmeticRandom_(std::random_device()()),
      window_("Lair", resources_, commandLine.dataDirectory / "rasters"),
      host_(stage_, describeDevice(commandLine, clock_)),
      client_({clock_, errors_, rulesRandom_, cosmeticRandom_, stage_, packages_, animations_, audio_, files_, store_,
               http_, sockets_, host_},
              commandLine.settings, std::move(console)) {
    host_.onOpenURL = host::openInBrowser;
    host_.onEndApp = [this] { window_.quit(); };
    // Out of sight, the game goes quiet.
    stage_.listen(scene::event::kMinimised, lifetime_, [this] { audio_.pause(true); });
    stage_.listen(scene::event::kRestored, lifetime_, [this] { audio_.pause(false); });
    client_.start();
}

void Desktop::run(const Callback& everyFrame) {
    window_.run(stage_, input_, [&] {
        http_.poll();
        sockets_.poll();
        if (everyFrame) everyFrame();
    });
}

}  // namespace lair
