#pragma once

#include <memory>
#include <optional>

#include "platform/audio/Player.h"

namespace lair::storage {
class Files;
}

namespace lair::audio {

/// Mixes its sounds and music itself and plays them through the sound device, staying silent when there is no device
/// or a file is missing.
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

    /// Closes the device, so that no thread of it wakes while nothing can be heard, or opens it again. Loops and the
    /// music go on from where they were held; sounds that play once are dropped, now and while held, since they would
    /// be stale by the time they were heard.
    void pause(bool paused);

    /// How far into its file a sound, or the music, has played; nothing once it has ended or been stopped.
    std::optional<double> secondsPlayed(SoundId sound) const;
    std::optional<double> musicSecondsPlayed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lair::audio
