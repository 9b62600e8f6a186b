/*
 * Decodes WAV files to 16-bit samples and sums what plays into a stereo buffer. A voice only
 * points at its samples and keeps its own position, so one decoded sound can play several times at
 * once. A null sound pointer marks a voice as free, which starting, stopping and mixing all rely
 * on. Mixing adds each voice into wide sums, frees those that have ended, then scales and clamps
 * the result.
 */
#include "platform/audio/Voices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace lair::audio {

namespace {

constexpr Uint8 kMostChannels = 2;

}  // namespace

std::optional<Sound> readWav(const std::filesystem::path& file, int rate) {
    SDL_AudioSpec layout{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &layout, &bytes, &length)) return std::nullopt;
    // Frees SDL's buffer on every return path, even after `bytes` is pointed at the converted
    // samples.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, &SDL_FreeWAV);
    const Uint8 channels = std::min(layout.channels, kMostChannels);
    // An empty sound is still a sound; it has no samples to copy, nor any address for them.
    if (length == 0) return Sound{{}, channels};
    SDL_AudioCVT conversion{};
    const int needed =
        SDL_BuildAudioCVT(&conversion, layout.format, layout.channels, layout.freq, AUDIO_S16SYS, channels, rate);
    if (needed < 0) return std::nullopt;
    std::vector<Uint8> converted;
    if (needed > 0) {
        // SDL converts in place and may need len_mult times the input on the way; len_cvt then
        // tells how much of it is the result.
        converted.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
        std::memcpy(converted.data(), bytes, length);
        conversion.buf = converted.data();
        conversion.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
        bytes = converted.data();
        length = static_cast<Uint32>(conversion.len_cvt);
    }
    Sound sound{std::vector<std::int16_t>(length / sizeof(std::int16_t)), channels};
    std::memcpy(sound.samples.data(), bytes, sound.samples.size() * sizeof(std::int16_t));
    return sound;
}

int Voices::scaled(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * kFullVolume));
}

bool Voices::start(Player::SoundId id, const Sound& sound, bool loop, float volume) {
    const auto voice = std::ranges::find(voices_, nullptr, &Voice::sound);
    if (voice == voices_.end()) return false;
    *voice = {&sound, id, 0, scaled(volume), loop};
    return true;
}

void Voices::stop(Player::SoundId id) {
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) *voice = {};
}

void Voices::dropOneOffs() {
    for (Voice& voice : voices_) {
        if (!voice.loop) voice = {};
    }
}

void Voices::startMusic(const Sound& sound) {
    // Volume and looping stay as they are, so a volume set while no music plays holds for the next
    // piece.
    music_.sound = &sound;
    music_.frame = 0;
}

void Voices::stopMusic() {
    music_.sound = nullptr;
}

void Voices::setMusicVolume(float volume) {
    music_.volume = scaled(volume);
}

void Voices::stopAll() {
    stopMusic();
    voices_.fill({});
}

std::optional<std::size_t> Voices::frameOf(Player::SoundId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    // Free voices carry kNoSound, so a search for that id could match one and report frame 0.
    if (voice == voices_.end() || id == Player::kNoSound) return std::nullopt;
    return voice->frame;
}

std::optional<std::size_t> Voices::musicFrame() const {
    if (!music_.sound) return std::nullopt;
    return music_.frame;
}

bool Voices::addInto(Voice& voice, std::span<std::int32_t> sums) {
    const Sound& sound = *voice.sound;
    const std::size_t length = sound.frames();
    const auto channels = static_cast<std::size_t>(sound.channels);
    std::size_t done = 0;
    // Each pass copies up to the end of the buffer or of the sound. A 600-frame loop at frame 500
    // gives a 512-frame stretch its last 100 frames, wraps, gives 412 more and stands at frame
    // 412.
    while (done < sums.size() / 2) {
        if (voice.frame >= length) {
            // An empty loop would never move on.
            if (!voice.loop || length == 0) return false;
            voice.frame = 0;
        }
        const std::size_t count = std::min(sums.size() / 2 - done, length - voice.frame);
        const std::int16_t* from = sound.samples.data() + voice.frame * channels;
        std::int32_t* to = sums.data() + done * 2;
        for (std::size_t frame = 0; frame < count; ++frame) {
            // A mono sound sounds the same on both sides.
            to[2 * frame] += from[frame * channels] * voice.volume;
            // With one channel this index is the left side's sample again; with two it is the
            // second of the pair.
            to[2 * frame + 1] += from[frame * channels + channels - 1] * voice.volume;
        }
        voice.frame += count;
        done += count;
    }
    // A one-off that ends exactly with the buffer is freed now; a loop there wraps on the next
    // call.
    return voice.loop || voice.frame < length;
}

void Voices::mixInto(std::span<std::int16_t> samples) {
    // The device asks for a buffer every few hundredths of a second, and mostly nothing plays.
    if (!music_.sound && std::ranges::none_of(voices_, &Voice::playing)) {
        std::ranges::fill(samples, 0);
        return;
    }
    // 32 bits hold the worst case: 24 voices and the music at full volume reach 25 * 32768 * 256,
    // about 210 million.
    std::array<std::int32_t, 2 * kStretch> sums{};
    constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), sums.size());
        const std::span<std::int32_t> stretch(sums.data(), count);
        std::ranges::fill(stretch, 0);
        // Only the pointer is cleared, since resetting the whole voice would lose the music's
        // volume and looping.
        if (music_.sound && !addInto(music_, stretch)) music_.sound = nullptr;
        for (Voice& voice : voices_) {
            if (voice.sound && !addInto(voice, stretch)) voice = {};
        }
        // Loud sounds that pile up are held at the loudest sample rather than wrapping round to a crackle.
        for (std::size_t sample = 0; sample < count; ++sample) {
            // The shift undoes the volume scale: two full-volume samples of 20000 sum to 10240000,
            // shift to 40000 and are held at 32767.
            samples[sample] = static_cast<std::int16_t>(std::clamp(stretch[sample] >> kVolumeBits, kLowest, kHighest));
        }
        samples = samples.subspan(count);
    }
}

}  // namespace lair::audio
