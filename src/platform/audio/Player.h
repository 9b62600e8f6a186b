#pragma once

#include <string>

namespace lair::audio {

/// Plays sound files found through the search paths, such as "music/effc/click.wav". Volumes run from 0 to 1.
class Player {
public:
    using SoundId = int;
    static constexpr SoundId kNoSound = -1;

    virtual ~Player() = default;

    // Sound by sound: each has its own volume and is stopped by its id.

    virtual SoundId play(const std::string& file, bool loop, float volume) = 0;
    /// Does nothing for a sound that has ended.
    virtual void stop(SoundId sound) = 0;

    // The simple way: one looping music, and effects that play once.

    /// Replaces the music that is playing.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    void playEffect(const std::string& file) { play(file, false, 1); }

    virtual void stopAll() = 0;
};

}  // namespace lair::audio
