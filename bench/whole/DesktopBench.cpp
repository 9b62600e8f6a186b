// The real client in its window, in real time, against the development server in a process of its own: what it takes
// to start, and what it takes to do nothing.

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "Bench.h"
#include "app/views/App.h"
#include "app/views/login/loadScene.h"
#include "devserver/core/Account.h"
#include "devserver/http/Site.h"
#include "main/Desktop.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/Driver.h"
#include "support/Loopback.h"

namespace lair::bench {
namespace {

constexpr int kStarts = 5;
constexpr int kStretches = 10;
constexpr double kStretchSeconds = 1;
/// Long enough for the toasts of the login to fade.
constexpr double kSettlingSeconds = 5;

/// One of the programs that were built with this one, in a process of its own that ends when this one does, however
/// this one ends.
class Program {
public:
    Program(std::string_view name, const std::vector<std::string>& arguments) {
        const std::string path = (storage::buildDirectory() / "bin" / name).string();
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe to a program");
        const pid_t parent = getpid();
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start a program");
        if (id_ == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
            dup2(pipe[1], STDOUT_FILENO);
            close(pipe[0]);
            close(pipe[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipe[1]);
        output_ = fdopen(pipe[0], "r");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    /// Waits for the program to end.
    ~Program() {
        std::fclose(output_);
        waitpid(id_, nullptr, 0);
    }

    std::string nextLine() {
        char line[512];
        if (!std::fgets(line, sizeof line, output_)) throw std::runtime_error("a program ended too soon");
        return line;
    }
    void stop() { kill(id_, SIGTERM); }

private:
    pid_t id_;
    FILE* output_;
};

double figureFrom(std::string_view program, const std::vector<std::string>& arguments = {}) {
    return std::stod(Program(program, arguments).nextLine());
}

/// The development server, for as long as this lives.
class ServerProcess {
public:
    ServerProcess() { program_.nextLine(); }
    ~ServerProcess() { program_.stop(); }

    const std::string host = test::ownLoopbackAddress();

private:
    storage::TemporaryDirectory folder_;
    Program program_{"lair-devserver", {"--host", host, "--data-dir", folder_.path().string()}};
};

double processorSecondsSoFar() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

CommandLine veteranOn(const std::string& host, const std::filesystem::path& dataDirectory) {
    CommandLine commandLine{dataDirectory};
    commandLine.settings.loginHost = host;
    commandLine.settings.desktopTestAddress = fmt::format("{}:{}", host, devserver::kDesktopPort);
    commandLine.settings.developerAccountId = devserver::kVeteranOpenid;
    return commandLine;
}

class Session {
public:
    Session(const std::string& host, const std::filesystem::path& dataDirectory)
        : desktop_(veteranOn(host, dataDirectory), [](std::string_view) {}) {}

    /// Gives the processor seconds from the start of the process to the first picture of the battle, less those of
    /// the login screen's loading bar, which takes a fixed time.
    double enterGame() {
        runUntil([&] { return layer() != nullptr; });
        const double waiting = cpuSeconds([&] { runUntil([&] { return player_.canPress("buttonyk"); }); });
        player_.press("buttonyk");
        // Another client logging in to the same account sends this one back, and its layer goes with the login.
        bool sentBack = false;
        runUntil([&] {
            sentBack = layer() == nullptr;
            return sentBack || layer()->g_loadScene->entered();
        });
        if (sentBack)
            throw std::runtime_error("the client was sent back from the login before its battle field showed");
        return processorSecondsSoFar() - waiting;
    }

    void openTab(std::string_view button) { player_.press(fmt::format("mainBtn(1).{}", button)); }

    void minimise() {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&event);
    }

    /// In percent of a core.
    struct Load {
        double overall;
        double still;  ///< of the stretches without a new picture, which a toast or a changed counter brings
    };

    Load load() {
        runFor(kSettlingSeconds);
        double spent = 0, spentStill = 0, stillSeconds = 0;
        for (int stretch = 0; stretch < kStretches; ++stretch) {
            const auto framesBefore = desktop_.window().framesDrawn();
            const double seconds = cpuSeconds([&] { runFor(kStretchSeconds); });
            spent += seconds;
            if (desktop_.window().framesDrawn() != framesBefore) continue;
            spentStill += seconds;
            stillSeconds += kStretchSeconds;
        }
        return {100 * spent / (kStretches * kStretchSeconds), 100 * spentStill / stillSeconds};
    }

private:
    App* layer() { return desktop_.client().applicationLayer(); }

    /// Includes the frame at whose start the condition holds.
    void runUntil(const std::function<bool()>& condition) {
        desktop_.run([&] {
            if (condition()) desktop_.window().quit();
        });
    }

    void runFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        runUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }

    Desktop desktop_;
    test::Driver player_{desktop_.stage(), desktop_.input(), [](double) {}};
};

void measureStart(const std::string& host, const std::filesystem::path& dataDirectory) {
    Comparison best{INFINITY, INFINITY};
    const std::vector<std::string> arguments{host, dataDirectory.string()};
    for (int start = 0; start < kStarts; ++start) {
        best.ours = std::min(best.ours, figureFrom("bench/DesktopBench", arguments));
        best.yardstick = std::min(best.yardstick, figureFrom("bench/bare-window"));
    }
    heading("From process start to the veteran's battle, in processor time");
    note("the client", 1000 * best.ours, "ms");
    note("a bare window with one line of text", 1000 * best.yardstick, "ms");
    atMost("the client against the bare window", best.ratio(), 3, "x");
}

void measureIdling(const std::string& host, const std::filesystem::path& dataDirectory) {
    Session session(host, dataDirectory);
    session.enterGame();
    heading("The share of a core that the veteran's client takes, sound included");
    note("watching the battle", session.load().overall, "%");
    session.openTab("btn6");
    const Session::Load covered = session.load();
    note("on the bag, with the battle behind it and its toasts", covered.overall, "%");
    atMost("the same while the screen is still", covered.still, 2, "%");
    session.openTab("btn3");
    session.minimise();
    atMost("minimised on the battle", session.load().overall, 1, "%");
    atMost("most resident memory meanwhile", peakMegabytes(), 150, "MB");
}

}  // namespace
}  // namespace lair::bench

/// Given a host and a data directory, it only enters the game there and prints what that took.
int main(int argc, char** argv) try {
    using namespace lair::bench;
    if (argc == 3) {
        fmt::print("{}\n", Session(argv[1], argv[2]).enterGame());
        return 0;
    }
    const ServerProcess server;
    const lair::storage::TemporaryDirectory device;
    measureStart(server.host, device.path());
    measureIdling(server.host, device.path());
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
