#include "main/Desktop.h"

#include <fmt/chrono.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <random>
#include <thread>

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

Desktop::HeapGrowth::HeapGrowth() {
    // A start grows the heap by a few megabytes. By default the C library asks the system for 128 KB more than each
    // step needs and gives back all but 128 KB of what is freed at its top, so that a start went to the system some
    // forty times, growing and shrinking the heap by a few pages each time. With a margin of a megabyte it goes a
    // handful of times; pages that are never touched cost nothing, and at most a megabyte more stays with the process.
#ifdef __GLIBC__
    constexpr int kMargin = 1 << 20;
    mallopt(M_TOP_PAD, kMargin);
#endif
}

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
    window_.run(
        stage_, input_,
        [&] {
            pollNetwork();
            if (everyFrame) everyFrame();
        },
        [this](auto due) { waitForNews(due); });
}

void Desktop::pollNetwork() {
    http_.poll();
    sockets_.poll();
}

/// Between frames, what the servers send is taken as it comes, not at the next frame: logging in takes several turns
/// with the server, and each would otherwise wait for a frame, drawn meanwhile, of its own. Seldom more than a few
/// answers come in one frame; beyond that, the rest waits for the frame as before. So does everything once the player
/// has pressed or typed meanwhile, so that the frame takes that input before what came after it.
void Desktop::waitForNews(std::chrono::steady_clock::time_point due) {
    constexpr int kMostWakesPerFrame = 8;
    constexpr std::chrono::milliseconds kShortestWait{1};
    for (int wake = 0; wake < kMostWakesPerFrame && !(network_.idle() && http_.idle()); ++wake) {
        const std::chrono::duration<double> left = due - std::chrono::steady_clock::now();
        // The library's waits count whole milliseconds: a shorter one would not wait at all.
        if (left < kShortestWait) break;
        // What came in while the last answers went out is here already.
        if (!network_.hasNews()) network_.service(left.count());
        if (render::Window::inputWaiting()) break;
        stage_.errors().run([this] { pollNetwork(); });
    }
    std::this_thread::sleep_until(due);
}

}  // namespace lair
