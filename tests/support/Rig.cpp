/*
 * Builds a simulated device and runs the real client on it, one hand-driven frame at a time. The
 * device is made once and holds the clock, storage, network, stage and sound; clients come and go
 * on top of it. `client()` makes one on demand from the current settings and routes its log and
 * trapped errors into the rig. `stop` destroys it and powers the device on again, so that the next
 * client starts with fresh caches but the same stored data.
 */
#include "support/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/common/ErrorReports.h"
#include "app/common/Nodes.h"
#include "app/init/Client.h"
#include "platform/anim/Library.h"
#include "platform/audio/RecordingPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/host/SimulatedHost.h"
#include "platform/net/SocketHub.h"
#include "platform/net/WebHttpClient.h"
#include "platform/net/WebSocketFactory.h"
#include "platform/render/Offscreen.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TemporaryDirectory.h"
#include "platform/ui/Packages.h"
#include "support/FakeHttpClient.h"
#include "support/LocalSockets.h"

namespace lair::test {
namespace {

/// Empties a record together with its storage, which `clear` would keep and which would count as memory in use.
template <class Records>
void release(Records& records) {
    Records().swap(records);
}

/// 5 March 2024, 12:00 UTC.
constexpr double kStartOfTime = 1'709'640'000;
// Seeds move the start of the clock by less than this many seconds, then wrap: seed 1 adds 0, seed
// 3 adds 2, and seed 10001 adds 0 again.
constexpr std::uint64_t kStartingSeconds = 10'000;
constexpr std::size_t kLogLinesKept = 5000;

}  // namespace

// Members are made in the order of their declaration and destroyed in reverse, so whatever takes a
// reference to another member must stand below it. `errors`, for one, precedes the network parts
// and the stage, and `files` precedes `resources`.
struct Rig::Device {
    explicit Device(RigOptions options) : options(options) {
        // Both carriers share one hub, which is made only when at least one of them is wanted.
        if (options.realHttp || options.realSockets) network.emplace(errors);
        if (options.realHttp) http.carrier = &realHttp.emplace(*network);
        if (options.realSockets) sockets.carrier = &realSockets.emplace(*network);
        powerOn();
    }

    /// Starts with nothing cached from an earlier run.
    void powerOn() {
        // On disk, the store is opened anew from the same file at each power-on. In memory, the
        // object itself is left alone, which is how its data survives a restart.
        if (options.storeOnDisk) store.emplace(folder / "store.db");
        resources.refresh();
        // The packages are built on the animation library, so it has to be renewed first.
        animations.emplace(files, resources);
        packages.emplace(files, resources, *animations, errors);
        audio.stopAll();
        host.device.logFileName = fmt::format("run{}.log", ++runs);
    }

    Platform platform() {
        return {clock, errors, rulesRandom, cosmeticRandom, stage,   *packages, *animations,
                audio, files,  *store,      http,           sockets, host};
    }

    RigOptions options;
    int runs = 0;
    ManualClock ownClock{kStartOfTime + static_cast<double>((options.seed - 1) % kStartingSeconds)};
    // With a shared clock, `ownClock` still exists and is still advanced, but the client never
    // reads it.
    ManualClock& clock = options.sharedClock ? *options.sharedClock : ownClock;
    ErrorTrap errors;
    Random rulesRandom{options.seed};
    // A separate generator with the inverted seed, so that cosmetic draws do not shift the
    // sequence of the rules' draws.
    Random cosmeticRandom{~options.seed};
    storage::TemporaryDirectory folder;
    storage::Files files{folder / "files", storage::buildDirectory()};
    std::optional<storage::KeyValueStore> store{std::in_place};
    render::ResourceLibrary resources{files};
    std::optional<anim::Library> animations;
    std::optional<ui::Packages> packages;
    audio::RecordingPlayer audio;
    std::optional<net::SocketHub> network;
    FakeHttpClient http{errors};
    std::optional<net::WebHttpClient> realHttp;
    LocalSockets sockets{errors};
    std::optional<net::WebSocketFactory> realSockets;
    scene::Stage stage{errors};
    ui::Input input{stage};
    host::SimulatedHost host{stage, {}};
};

// The player takes the device's input, so the device comes first. The client is declared last in
// the class and is therefore destroyed before both.
Rig::Rig(RigOptions options)
    : device_(std::make_unique<Device>(options)), player_(std::make_unique<ScriptedPlayer>(*this, device_->input)) {}

Rig::~Rig() = default;

Client& Rig::client() {
    if (client_) return *client_;
    // The device must report the platform and package of the settings before the client is made.
    // Later changes to the settings reach the device only with the next client.
    host().device.platform = settings.targetPlatform();
    host().device.package = settings.channelPackage();
    client_ = std::make_unique<Client>(device_->platform(), settings, std::bind_front(&Rig::keepLogLine, this));
    device_->errors.setHandler([this, reports = client_->process().errorReports](const std::string& text) {
        errors_.push_back(text);
        reports->report(text);
    });
    return *client_;
}

void Rig::start() {
    stop();
    client().start();
}

App& Rig::loadLayer() {
    App& app = client().loadApplicationLayer();
    interfaceRoot(app);
    return app;
}

void Rig::stop() {
    // Without a client there is nothing to end, and the first `start` does not power on a second
    // time after the constructor.
    if (!client_) return;
    client_.reset();
    // The old scene's widgets must go before the packages that they came from.
    stage().update(0);
    device_->powerOn();
}

void Rig::step(double seconds) {
    if (beforeFrame) beforeFrame();
    // The clock moves before the polls and the stage comes last, so handlers see the new time and
    // the stage's update already follows what the network delivered in this frame.
    device_->ownClock.advance(seconds);
    device_->http.poll();
    device_->sockets.poll();
    device_->stage.update(seconds);
}

bool Rig::screenshot(const std::filesystem::path& png, float scale) {
    render::Offscreen screen(resources(), scale);
    screen.draw(stage());
    return screen.savePng(png.string());
}

App& Rig::app() {
    // Unlike `process()`, this does not make a client when there is none; it throws.
    App* layer = client_ ? client_->applicationLayer() : nullptr;
    if (!layer) throw DriverError("there is no application layer: no login screen has opened");
    return *layer;
}

std::vector<std::string> Rig::takeErrors() {
    return std::exchange(errors_, {});
}

void Rig::keepLogLine(std::string_view line) {
    // The variable is read once, at the first line logged in this process, so setting it later has
    // no effect.
    static const bool echo = std::getenv("LAIR_LOG") != nullptr;
    if (echo) fmt::print(stderr, "{}\n", line);
    // The oldest line makes room once 5000 are held, so `logged` cannot find anything older than
    // that.
    if (log_.size() == kLogLinesKept) log_.pop_front();
    log_.emplace_back(line);
}

bool Rig::logged(std::string_view part) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Rig::forgetRecordings() {
    release(log_);
    release(http().requests);
    release(sockets().frames);
    // The traffic and sound records belong to the device and outlast its clients, so they would go
    // on growing through restarts if they were not emptied here.
    release(audio().played);
    player_->forgetSeenToasts();
}

// clang-format off
ScriptedPlayer& Rig::player() { return *player_; }
Process& Rig::process() { return client().process(); }
ManualClock& Rig::clock() { return device_->clock; }
scene::Stage& Rig::stage() { return device_->stage; }
storage::Files& Rig::files() { return device_->files; }
storage::KeyValueStore& Rig::store() { return *device_->store; }
host::SimulatedHost& Rig::host() { return device_->host; }
audio::RecordingPlayer& Rig::audio() { return device_->audio; }
FakeHttpClient& Rig::http() { return device_->http; }
LocalSockets& Rig::sockets() { return device_->sockets; }
render::ResourceLibrary& Rig::resources() { return device_->resources; }
// clang-format on

}  // namespace lair::test
