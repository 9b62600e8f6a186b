#include <cstdio>
#include <exception>

#include "Score.h"
#include "platform/storage/Files.h"

namespace {

bool write(const lair::storage::Path& folder, const lair::sounds::Sound& sound) {
    if (lair::storage::writeFile(folder / sound.file, sound.tape.wav(sound.peak))) return true;
    fmt::print(stderr, "Cannot write {}\n", (folder / sound.file).string());
    return false;
}

}  // namespace

/// Writes the music into the folder given, and the sound effects into effc/ below it.
int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "Usage: lair-sounds FOLDER\n");
        return 2;
    }
    const lair::storage::Path folder = argv[1];
    for (const auto& sound : lair::sounds::effects()) {
        if (!write(folder / "effc", sound)) return 1;
    }
    // Last, since the build takes this file as the sign that all are there.
    return write(folder, lair::sounds::theme()) ? 0 : 1;
} catch (const std::exception& error) {
    // Plain stdio, which cannot throw again on the way out.
    std::fprintf(stderr, "lair-sounds: %s\n", error.what());
    return 1;
}
