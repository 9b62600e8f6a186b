// Frames, through the real answer handlers. The client is brought to one of the gallery's scenes, takes a run of frames
// while its player presses things, and is replaced. A finding may therefore need the frames before it as well: the log
// names the scene, and LAIR_SCENE keeps to one.

#include <cstdlib>
#include <random>

#include "fuzz/FrameMutator.h"
#include "fuzz/Target.h"
#include "gallery/Scene.h"
#include "platform/sproto/Error.h"

namespace lair::fuzz {
namespace {

constexpr int kFramesPerVisit = 400;
constexpr int kFramesPerPress = 25;

/// The server's end of a connection. It keeps what the server says, and lets others speak through it.
class Tap final : public net::Socket {
public:
    Tap(std::shared_ptr<net::Socket> socket, std::vector<std::string>& heard)
        : socket_(std::move(socket)), heard_(heard) {}

    void send(std::string_view bytes) override {
        heard_.emplace_back(bytes);
        socket_->send(bytes);
    }
    void close() override { socket_->close(); }

private:
    std::shared_ptr<net::Socket> socket_;
    std::vector<std::string>& heard_;
};

/// One client in one scene.
class Visit {
public:
    explicit Visit(const std::string& sceneName) : scene_(gallery::scenes().at(sceneName)()) {
        fmt::print(stderr, "Scene {}\n", sceneName);
        auto& door = scene_->rig.sockets().server;
        door = [this, door](const std::string& target, std::shared_ptr<net::Socket> socket) {
            socket_ = socket;
            return door(target, std::make_unique<Tap>(std::move(socket), heard_));
        };
        scene_->play();
    }

    bool isOver() const { return socket_.expired() || frames_ == kFramesPerVisit; }
    /// What the development server has sent.
    const std::vector<std::string>& heard() const { return heard_; }

    void deliver(std::string_view frame, Random& random) {
        socket_.lock()->send(frame);
        scene_->player.frame();
        if (++frames_ % kFramesPerPress == 0) pressSomething(random);
        // The error trap is the intended end of a frame that makes no sense.
        for (const std::string& error : scene_->rig.takeErrors()) {
            fmt::print(stderr, "Trapped: {}\n", error.substr(0, error.find('\n')));
        }
    }

private:
    void pressSomething(Random& random) {
        const auto controls = scene_->player.pressable();
        if (!controls.empty()) scene_->player.press(*anyOf(random, controls));
        scene_->player.wait(1, 0.25);
    }

    std::vector<std::string> heard_;
    std::weak_ptr<net::Socket> socket_;
    std::unique_ptr<gallery::Scene> scene_;
    int frames_ = 0;
};

/// What lasts from one input to the next.
struct Tour {
    Random random{std::random_device()()};
    FrameMutator mutator{random};
    std::optional<Visit> visit;

    Visit& connectedVisit() {
        const char* only = std::getenv("LAIR_SCENE");
        while (!visit || visit->isOver()) visit.emplace(only ? only : anyOf(random, gallery::scenes()).first);
        return *visit;
    }
};

/// Never destroyed, since its client would outlive statics that it uses.
Tour& tour() {
    static Tour& tour = *new Tour;
    return tour;
}

}  // namespace

/// What a veteran hears while logging in, and an empty answer of every type.
std::vector<std::string> seeds() {
    std::vector<std::string> frames = Visit("pets-screen").heard();
    int wireId = 0;
    for (const std::string_view name : proto::typeNames()) {
        const std::string id = proto::wireIdText(++wireId);
        if (name.starts_with("res") || name.starts_with("nty")) frames.push_back(id + std::string(2, '\0'));
    }
    return frames;
}

void feed(std::string_view bytes) {
    tour().connectedVisit().deliver(bytes, tour().random);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned) {
    // A change of scene belongs here, where its coverage is not credited to an input.
    const auto& heard = tour().connectedVisit().heard();
    Random& random = tour().random;
    if (oneIn(random, 20)) return LLVMFuzzerMutate(data, size, maxSize);
    // The scene's own answers name the very records that are on show.
    const std::string frame = !heard.empty() && oneIn(random, 3) ? anyOf(random, heard) : std::string(data, size);
    try {
        return tour().mutator.changed(frame).copy(data, maxSize);
    } catch (const sproto::Error&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}

}  // namespace lair::fuzz
