#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/App.h"
#include "config/Settings.h"
#include "support/ScriptedPlayer.h"

namespace lair {
class Client;
class ManualClock;
namespace audio {
class RecordingPlayer;
}
namespace host {
class SimulatedHost;
}
namespace render {
class ResourceLibrary;
}
}  // namespace lair

namespace lair::test {

class FakeHttpClient;
class LocalSockets;

struct RigOptions {
    /// Decides the random draws. The update screen seeds the rules' draws from the time of day, so it also moves the
    /// start of the rig's own clock, by a second for each step above 1.
    std::uint64_t seed = 1;
    /// The key-value store is in memory unless this is set. It survives a restart either way.
    bool storeOnDisk = false;
    /// Another rig's clock, for playing side by side. Only that rig moves it.
    ManualClock* sharedClock = nullptr;
    /// HTTP goes over real sockets; `http()` still records it.
    bool realHttp = false;
    /// The same for the game connection and `sockets()`.
    bool realSockets = false;
};

/// The real client on a device without window, sound or network. Time moves only when stepped, every run draws the
/// same random numbers, and the data folder is temporary. Tests, the gallery and the benchmarks all play on it.
class Rig {
public:
    explicit Rig(RigOptions options = {});
    ~Rig();

    /// Read whenever a client is made. `settings.platform = "android"` takes a phone's roads.
    Settings settings;

    /// Runs at the start of every frame: the turn of a server that shares this thread.
    std::function<void()> beforeFrame;

    /// Starts the client as a player would, on the update screen. Starting again is a restart on the same data.
    void start();
    /// Loads the application layer on an empty screen, without update or login.
    App& loadLayer();
    /// Ends the client and keeps the device.
    void stop();

    /// One frame: the clock moves, the network delivers, the stage advances. Nothing is drawn.
    void step(double seconds);
    bool screenshot(const std::filesystem::path& png, float scale = 1);

    ScriptedPlayer& player();
    /// Makes a client, not yet started, when there is none.
    Client& client();
    Process& process();
    /// Throws while there is no application layer.
    App& app();

    // The device. It outlasts its clients.

    ManualClock& clock();
    scene::Stage& stage();
    storage::Files& files();
    storage::KeyValueStore& store();
    host::SimulatedHost& host();
    audio::RecordingPlayer& audio();
    FakeHttpClient& http();
    LocalSockets& sockets();
    render::ResourceLibrary& resources();

    /// The errors trapped since the last call, with their stack traces.
    std::vector<std::string> takeErrors();
    /// The latest lines of the log. Setting LAIR_LOG in the environment also prints them.
    const std::deque<std::string>& log() const { return log_; }
    bool logged(std::string_view part) const;
    /// Empties the log, the records of traffic and sound and the toasts that the player remembers, which would count
    /// as the client's memory.
    void forgetRecordings();

private:
    struct Device;

    void keepLogLine(std::string_view line);

    std::vector<std::string> errors_;
    std::deque<std::string> log_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<ScriptedPlayer> player_;
    std::unique_ptr<Client> client_;
};

}  // namespace lair::test
