#pragma once

namespace lair {

class Clock;
class ErrorTrap;
class Random;
namespace anim {
class Library;
}
namespace audio {
class Player;
}
namespace host {
class NativeHost;
}
namespace net {
class HttpClient;
class SocketFactory;
}  // namespace net
namespace scene {
class Stage;
}
namespace storage {
class Files;
class KeyValueStore;
}  // namespace storage
namespace ui {
class Packages;
}

/// Everything through which a client touches the outside. The entry fills it with the real things; tests fill it
/// with virtual time, seeded randomness and a server in the same process.
struct Platform {
    Clock& clock;
    ErrorTrap& errors;
    Random& rulesRandom;     ///< Draws that decide an outcome.
    Random& cosmeticRandom;  ///< Draws that only change the picture, so that watching never changes a battle.
    scene::Stage& stage;
    ui::Packages& packages;
    anim::Library& animations;
    audio::Player& audio;
    storage::Files& files;
    storage::KeyValueStore& store;
    net::HttpClient& http;
    net::SocketFactory& sockets;
    host::NativeHost& host;
};

}  // namespace lair
