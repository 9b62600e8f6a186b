#pragma once

#include <memory>

#include "platform/audio/Player.h"

namespace lair::storage {
class Files;
}

namespace lair::audio {

/// Plays through the sound device, and stays silent when there is none or a file is missing.
class MixerPlayer final : public Player {
public:
    /// The rate the device is opened at. Sounds recorded at it play as they are, with no conversion
    /// to leave mirror images of their high notes.
    static constexpr int kSampleRate = 44100;

    explicit MixerPlayer(const storage::Files& files);
    ~MixerPlayer() override;

    SoundId play(const std::string& file, bool loop, float volume) override;
    void stop(SoundId sound) override;
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void stopAll() override;

    /// Holds every sound and the music where they are, or lets them go on; while held, nothing is mixed and
    /// sounds asked for once are dropped, since they would be stale by the time it plays again.
    void pause(bool paused);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lair::audio
