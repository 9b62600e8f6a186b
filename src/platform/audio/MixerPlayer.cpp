#include "platform/audio/MixerPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/storage/Files.h"

namespace lair::audio {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kForever = -1;
/// A sound started again this soon would lie exactly on itself: twice as loud, and clipped once a few pile up, as when
/// one answer brings a handful of gains. The one already playing stands for it.
constexpr Uint64 kSameMomentMs = 40;

struct MixerRelease {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// The sound device, open for as long as this lives if there is one.
class Device {
public:
    Device() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        open_ = started_ && Mix_OpenAudio(MixerPlayer::kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (open_) Mix_AllocateChannels(kChannels);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open_) Mix_CloseAudio();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() const { return open_; }

private:
    bool started_;
    bool open_ = false;
};

}  // namespace

struct MixerPlayer::State {
    const storage::Files& files;
    Device device{};
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerRelease>> sounds;
    std::unique_ptr<Mix_Music, MixerRelease> music;
    std::array<SoundId, kChannels> soundOn{};  ///< The latest sound started on each channel.
    SoundId lastId = 0;
    struct Start {
        Uint64 at;
        SoundId sound;
    };
    std::map<std::string, Start> lastStart;  ///< Of each sound played once, when it was last started.
    bool paused = false;

    Mix_Chunk* sound(const std::string& file) {
        auto& chunk = sounds[file];
        if (chunk) return chunk.get();
        if (const auto path = files.find(file)) chunk.reset(Mix_LoadWAV(path->c_str()));
        return chunk.get();
    }
};

MixerPlayer::MixerPlayer(const storage::Files& files) : state_(new State{files}) {}

MixerPlayer::~MixerPlayer() = default;

Player::SoundId MixerPlayer::play(const std::string& file, bool loop, float volume) {
    if (!state_->device.open() || (state_->paused && !loop)) return kNoSound;
    const Uint64 now = SDL_GetTicks64();
    if (const auto last = state_->lastStart.find(file);
        !loop && last != state_->lastStart.end() && now - last->second.at < kSameMomentMs) {
        return last->second.sound;
    }
    Mix_Chunk* const chunk = state_->sound(file);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return kNoSound;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0) return kNoSound;
    if (state_->paused) Mix_Pause(channel);
    const SoundId sound = state_->soundOn.at(static_cast<std::size_t>(channel)) = ++state_->lastId;
    if (!loop) state_->lastStart[file] = {now, sound};
    return sound;
}

void MixerPlayer::stop(SoundId sound) {
    const auto channel = std::ranges::find(state_->soundOn, sound);
    if (!state_->device.open() || channel == state_->soundOn.end()) return;
    Mix_HaltChannel(static_cast<int>(channel - state_->soundOn.begin()));
}

void MixerPlayer::playMusic(const std::string& file) {
    const auto path = state_->files.find(file);
    stopMusic();
    if (!state_->device.open() || !path) return;
    state_->music.reset(Mix_LoadMUS(path->c_str()));
    if (state_->music && Mix_PlayMusic(state_->music.get(), kForever) == 0 && state_->paused) Mix_PauseMusic();
}

void MixerPlayer::stopMusic() {
    state_->music.reset();
}

void MixerPlayer::setMusicVolume(float volume) {
    if (state_->device.open()) Mix_VolumeMusic(mixerVolume(volume));
}

void MixerPlayer::stopAll() {
    stopMusic();
    if (state_->device.open()) Mix_HaltChannel(-1);
}

void MixerPlayer::pause(bool paused) {
    if (!state_->device.open() || state_->paused == paused) return;
    state_->paused = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace lair::audio
