#pragma once

#include "app/init/Client.h"
#include "main/CommandLine.h"
#include "platform/anim/Library.h"
#include "platform/audio/MixerPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/host/SimulatedHost.h"
#include "platform/net/SocketHub.h"
#include "platform/net/WebHttpClient.h"
#include "platform/net/WebSocketFactory.h"
#include "platform/render/ResourceLibrary.h"
#include "platform/render/Window.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/Packages.h"

namespace lair {

/// The client on a real machine: its window, sound, network, clock and data directory.
class Desktop {
public:
    /// Opens the window on the update screen.
    Desktop(const CommandLine& commandLine, Log::Sink console);

    /// Runs frames until the window is closed or told to quit.
    void run(const Callback& everyFrame = nullptr);

    render::Window& window() { return window_; }
    scene::Stage& stage() { return stage_; }
    ui::Input& input() { return input_; }
    Client& client() { return client_; }

private:
    void pollNetwork();
    void waitForNews(std::chrono::steady_clock::time_point due);

    /// Settles how the process's heap grows, before anything is made in it.
    struct HeapGrowth {
        HeapGrowth();
    };

    HeapGrowth heapGrowth_;
    storage::Files files_;
    storage::KeyValueStore store_;
    SystemClock clock_;
    ErrorTrap errors_;
    Random rulesRandom_;
    Random cosmeticRandom_;
    render::ResourceLibrary resources_{files_};
    render::Window window_;
    audio::MixerPlayer audio_{files_};
    anim::Library animations_{files_, resources_};
    ui::Packages packages_{files_, resources_, animations_, errors_};
    net::SocketHub network_{errors_};
    net::WebHttpClient http_{network_};
    net::WebSocketFactory sockets_{network_};
    scene::Stage stage_{errors_};
    ui::Input input_{stage_};
    host::SimulatedHost host_;
    Client client_;
    Lifetime lifetime_;
};

}  // namespace lair
