#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Player.h"

namespace lair::audio {

/// Makes no sound and remembers what it was asked to play, for runs without a window.
class RecordingPlayer final : public Player {
public:
    SoundId play(const std::string& file, bool loop, float volume) override {
        played.push_back(file);
        lastVolume = volume;
        if (loop) looping[nextId_] = file;
        return nextId_++;
    }
    void stop(SoundId sound) override { looping.erase(sound); }
    void playMusic(const std::string& file) override {
        played.push_back(file);
        music = file;
    }
    void stopMusic() override { music.reset(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void stopAll() override {
        looping.clear();
        music.reset();
    }

    std::vector<std::string> played;         ///< Every file started, music included, oldest first.
    std::map<SoundId, std::string> looping;  ///< The sounds that repeat now.
    std::optional<std::string> music;        ///< What the music channel plays now.
    float musicVolume = 1;
    float lastVolume = 1;

private:
    SoundId nextId_ = 0;
};

}  // namespace lair::audio
