#include "platform/audio/MixerPlayer.h"

#include <SDL.h>

#include <map>

#include "platform/audio/Voices.h"
#include "platform/storage/Files.h"

namespace lair::audio {
namespace {

constexpr Uint16 kBufferFrames = 1024;
constexpr Uint8 kDeviceChannels = 2;
/// A sound started again this soon would lie exactly on itself: twice as loud, and clipped once a few pile up, as when
/// one answer brings a handful of gains. The one already playing stands for it.
constexpr Uint64 kSameMomentMs = 40;

/// The device's thread calls this for every buffer it plays.
void SDLCALL mix(void* voices, Uint8* stream, int length) {
    static_cast<Voices*>(voices)->mixInto(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

/// The sound device and its thread, open for as long as this lives if there is one. It is opened as asked, at
/// kSampleRate in 16-bit stereo, and SDL converts for a device that differs.
class Device {
public:
    explicit Device(Voices& voices) {
        const SDL_AudioSpec wanted{.freq = MixerPlayer::kSampleRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = kDeviceChannels,
                                   .samples = kBufferFrames,
                                   .callback = mix,
                                   .userdata = &voices};
        id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (id_ != 0) SDL_PauseAudioDevice(id_, 0);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (id_ != 0) SDL_CloseAudioDevice(id_);
    }

    bool open() const { return id_ != 0; }

    /// Keeps the device's thread out of the voices for as long as this lives.
    class Lock {
    public:
        explicit Lock(const std::optional<Device>& device) : id_(device ? device->id_ : 0) {
            if (id_ != 0) SDL_LockAudioDevice(id_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() {
            if (id_ != 0) SDL_UnlockAudioDevice(id_);
        }

    private:
        SDL_AudioDeviceID id_;
    };

private:
    SDL_AudioDeviceID id_ = 0;
};

/// SDL's sound, started for as long as this lives.
class AudioSubsystem {
public:
    AudioSubsystem() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;
    ~AudioSubsystem() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool started() const { return started_; }

private:
    bool started_;
};

}  // namespace

/// In the order that keeps what the device's thread reads alive until it has ended.
struct MixerPlayer::State {
    const storage::Files& files;
    AudioSubsystem subsystem{};
    /// Every sound decoded so far, for as long as this lives: there are only as many as the game has files.
    std::map<std::string, Sound, std::less<>> sounds{};
    Voices voices{};
    /// Closed while paused, and for good once it has failed to open.
    std::optional<Device> device{};
    bool silent = false;
    bool paused = false;
    SoundId lastId = 0;
    struct Start {
        Uint64 at;
        SoundId sound;
    };
    std::map<std::string, Start, std::less<>> lastStart{};  ///< Of each sound played once, when it was last started.

    /// Falls silent for good if there is none.
    void openDevice() {
        device.emplace(voices);
        if (device->open()) return;
        device.reset();
        voices.stopAll();
        silent = true;
    }

    /// A file that is missing now is looked for again next time, since an update may bring it.
    const Sound* sound(const std::string& file) {
        if (const auto known = sounds.find(file); known != sounds.end()) return &known->second;
        const auto path = files.find(file);
        std::optional<Sound> loaded = path ? readWav(*path, kSampleRate) : std::nullopt;
        if (!loaded) return nullptr;
        return &sounds.emplace(file, std::move(*loaded)).first->second;
    }
};

MixerPlayer::MixerPlayer(const storage::Files& files) : state_(new State{files}) {
    if (state_->subsystem.started()) {
        state_->openDevice();
    } else {
        state_->silent = true;
    }
}

MixerPlayer::~MixerPlayer() = default;

Player::SoundId MixerPlayer::play(const std::string& file, bool loop, float volume) {
    if (state_->silent || (state_->paused && !loop)) return kNoSound;
    const Uint64 now = SDL_GetTicks64();
    if (const auto last = state_->lastStart.find(file);
        !loop && last != state_->lastStart.end() && now - last->second.at < kSameMomentMs) {
        return last->second.sound;
    }
    const Sound* const sound = state_->sound(file);
    if (!sound) return kNoSound;
    const SoundId id = state_->lastId + 1;
    {
        const Device::Lock lock(state_->device);
        if (!state_->voices.start(id, *sound, loop, volume)) return kNoSound;
    }
    state_->lastId = id;
    if (!loop) state_->lastStart[file] = {now, id};
    return id;
}

void MixerPlayer::stop(SoundId sound) {
    const Device::Lock lock(state_->device);
    state_->voices.stop(sound);
}

void MixerPlayer::playMusic(const std::string& file) {
    stopMusic();
    if (state_->silent) return;
    const Sound* const sound = state_->sound(file);
    if (!sound) return;
    const Device::Lock lock(state_->device);
    state_->voices.startMusic(*sound);
}

void MixerPlayer::stopMusic() {
    const Device::Lock lock(state_->device);
    state_->voices.stopMusic();
}

void MixerPlayer::setMusicVolume(float volume) {
    const Device::Lock lock(state_->device);
    state_->voices.setMusicVolume(volume);
}

void MixerPlayer::stopAll() {
    const Device::Lock lock(state_->device);
    state_->voices.stopAll();
}

void MixerPlayer::pause(bool paused) {
    if (state_->silent || state_->paused == paused) return;
    state_->paused = paused;
    if (!paused) {
        state_->openDevice();
        return;
    }
    // Closing waits for the device's thread to end, and the voices are this thread's alone until it opens again.
    state_->device.reset();
    state_->voices.dropOneOffs();
}

std::optional<double> MixerPlayer::secondsPlayed(SoundId sound) const {
    const Device::Lock lock(state_->device);
    const auto frame = state_->voices.frameOf(sound);
    if (!frame) return std::nullopt;
    return static_cast<double>(*frame) / kSampleRate;
}

std::optional<double> MixerPlayer::musicSecondsPlayed() const {
    const Device::Lock lock(state_->device);
    const auto frame = state_->voices.musicFrame();
    if (!frame) return std::nullopt;
    return static_cast<double>(*frame) / kSampleRate;
}

}  // namespace lair::audio
