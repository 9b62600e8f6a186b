#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/Player.h"

namespace lair::audio {

/// A sound file decoded once, as 16-bit samples at the device's rate with one or two to a frame.
struct Sound {
    std::vector<std::int16_t> samples;
    int channels = 1;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Reads a WAV file, converting it only if it was not written in 16 bits at that rate; more than two channels are
/// mixed down to two. Nothing if it cannot be read as a WAV file.
std::optional<Sound> readWav(const std::filesystem::path& file, int rate);

/// The sounds that play at once and the one music, summed into the device's 16-bit stereo frames. It does no locking:
/// whoever calls it from the device's thread and from the game's keeps the two apart.
class Voices {
public:
    /// As many sounds as play at once; one more is refused.
    static constexpr std::size_t kCount = 24;

    /// Reports false when every voice is taken. The sound must outlive its voice.
    bool start(Player::SoundId id, const Sound& sound, bool loop, float volume);
    void stop(Player::SoundId id);
    /// Ends everything but the loops, as when nothing could be heard for a while.
    void dropOneOffs();
    void startMusic(const Sound& sound);
    void stopMusic();
    void setMusicVolume(float volume);
    void stopAll();

    /// The frame that a sound or the music is at in its file; nothing once it has ended or been stopped.
    std::optional<std::size_t> frameOf(Player::SoundId id) const;
    std::optional<std::size_t> musicFrame() const;

    /// Fills the samples, two to a frame, with everything that plays, and moves it on by as much.
    void mixInto(std::span<std::int16_t> samples);

private:
    struct Voice {
        const Sound* sound = nullptr;  ///< Nothing when the voice is free.
        Player::SoundId id = Player::kNoSound;
        std::size_t frame = 0;
        int volume = 0;  ///< Out of kFullVolume.
        bool loop = false;

        bool playing() const { return sound != nullptr; }
    };
    static constexpr int kVolumeBits = 8;
    static constexpr int kFullVolume = 1 << kVolumeBits;
    /// As many frames as are summed in one go, on the stack.
    static constexpr std::size_t kStretch = 512;

    static int scaled(float volume);
    /// Reports whether the voice goes on after these frames.
    static bool addInto(Voice& voice, std::span<std::int32_t> sums);

    std::array<Voice, kCount> voices_{};
    Voice music_{.volume = kFullVolume, .loop = true};
};

}  // namespace lair::audio
