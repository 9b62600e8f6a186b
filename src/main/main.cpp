#include <fmt/chrono.h>

#include <cstdio>
#include <random>

#include "app/init/Client.h"
#include "main/CommandLine.h"
#include "platform/anim/Library.h"
#include "platform/audio/MixerPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/host/Browser.h"
#include "platform/host/SimulatedHost.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/WebSocketFactory.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/render/Window.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Md5.h"
#include "platform/ui/Input.h"
#include "platform/ui/Packages.h"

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

void printLogLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void play(const CommandLine& commandLine) {
    std::filesystem::create_directories(commandLine.dataDirectory);
    storage::Files files(commandLine.dataDirectory / "files", storage::buildDirectory());
    storage::KeyValueStore store(commandLine.dataDirectory / "store.db");

    SystemClock clock;
    ErrorTrap errors;
    std::random_device entropy;
    Random rulesRandom(entropy());
    Random cosmeticRandom(entropy());

    render::ResourceLibrary resources(files);
    render::Window window("Lair", resources);
    audio::MixerPlayer audio(files);
    anim::Library animations(files, resources);
    ui::Packages packages(files, resources, animations, errors);
    net::CurlHttpClient http(errors);
    net::WebSocketFactory sockets(errors);
    scene::Stage stage(errors);
    ui::Input input(stage);

    host::SimulatedHost host(stage, describeDevice(commandLine, clock));
    host.onOpenURL = host::openInBrowser;
    host.onEndApp = [&] { window.quit(); };

    Client client({clock, errors, rulesRandom, cosmeticRandom, stage, packages, animations, audio, files, store, http,
                   sockets, host},
                  commandLine.settings, printLogLine);
    client.start();
    window.run(stage, input, [&] {
        http.poll();
        sockets.poll();
    });
}

}  // namespace
}  // namespace lair

int main(int argc, char** argv) try {
    if (const auto commandLine = lair::readCommandLine(argc, argv)) lair::play(*commandLine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lair: {}\n", error.what());
    return EXIT_FAILURE;
}
