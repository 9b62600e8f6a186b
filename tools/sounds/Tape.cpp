/*
 * Synthesises one channel of sound at the mixer's rate and turns it into a 16-bit WAV file.
 * `play`, `arpeggio` and `hiss` add to whatever the tape already holds and lengthen it through
 * `reserve` when needed. `reverberate` and `loop` rework the whole tape, so they belong after the
 * layers they are meant to affect. Samples may grow past any limit while mixing, because `wav`
 * scales the loudest one to the wanted peak at the end.
 */
#include "Tape.h"

#include <numbers>

#include "platform/audio/MixerPlayer.h"

namespace lair::sounds {
namespace {

constexpr int kRate = audio::MixerPlayer::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.2;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Twelve steps double the frequency: 69 is 440 hertz and 81 is 880. Fractions are allowed.
double hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// Rises over the attack and falls over the last fifth, so that nothing starts or ends with a click.
double gate(double time, double seconds, double attack) {
    // Both ramps are capped at 1. In a note of one second the fall begins at 0.8 seconds and has
    // reached one half at 0.9.
    const double rise = time / attack, fall = (seconds - time) / (seconds / 5);
    return (rise < 1 ? rise : 1) * (fall < 1 ? fall : 1);
}

/// Lets through what lies below a frequency and takes away what lies above it, twelve decibels an octave.
class Lowpass {
public:
    // Second-order Butterworth coefficients. The tangent makes up for the frequency warping of the
    // digital form, so the cutoff lands where it was asked for; it must stay below half the sample
    // rate.
    explicit Lowpass(double hertz) {
        const double k = std::tan(std::numbers::pi * hertz / kRate), scale = 1 / (1 + std::numbers::sqrt2 * k + k * k);
        ahead_ = k * k * scale;
        back1_ = 2 * (k * k - 1) * scale;
        back2_ = (1 - std::numbers::sqrt2 * k + k * k) * scale;
    }

    double operator()(double in) {
        const double out = ahead_ * (in + 2 * in1_ + in2_) - back1_ * out1_ - back2_ * out2_;
        // Each exchange moves the newest value into the first slot and the one it replaces into
        // the second.
        in2_ = std::exchange(in1_, in);
        out2_ = std::exchange(out1_, out);
        return out;
    }

private:
    double ahead_, back1_, back2_;
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

void appendLittleEndian(std::string& bytes, std::size_t value, int width) {
    // The cast keeps the lowest eight bits, so 0x1234 in two bytes comes out as 34 12.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Tape& Tape::play(const Timbre& timbre, Note note) {
    const std::size_t count = samplesIn(note.seconds);
    double* const out = reserve(note.start, count);
    // The factor for one sample; multiplied over the whole note it reaches the full bend, so -12
    // ends at half the frequency.
    const double slide = std::exp2(note.bend / 12 / static_cast<double>(count));
    for (const auto& [ratio, strength] : timbre.partials) {
        // A partial at or above half the sample rate would fold back as a false lower tone. An
        // upward bend is highest at its end, a downward one at its start, so only a positive bend
        // is added.
        if (hertz(note.pitch + std::max(note.bend, 0.0)) * ratio >= kRate / 2.0) continue;
        // The decay is spread over the note's length, not over a second, and higher partials die
        // sooner. With a decay of 4.5 the fundamental ends near 0.011 of its level, a partial at
        // ratio 4.2 near 0.0001.
        const double fade = std::exp(-timbre.decay * std::sqrt(ratio) / static_cast<double>(count));
        double level = note.level * strength;
        double step = kTurn * hertz(note.pitch) * ratio / kRate;
        double phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / kRate;
            out[i] += std::sin(phase) * level * gate(time, note.seconds, timbre.attack);
            // The phase is summed step by step because the frequency changes during the note;
            // working it out from the time alone would make the wave jump.
            phase += timbre.vibrato == 0 ? step : step * (1 + timbre.vibrato * std::sin(kTurn * kVibratoHertz * time));
            step *= slide;
            level *= fade;
        }
    }
    return *this;
}

Tape& Tape::arpeggio(const Timbre& timbre, double start, double step, double seconds,
                     const std::vector<double>& pitches) {
    for (const double pitch : pitches) {
        play(timbre, {start, seconds, pitch});
        start += step;
    }
    return *this;
}

// Filters white noise through a band whose centre glides from one frequency to the other, while
// the level decays to about a twentieth by the end.
Tape& Tape::hiss(Noise noise) {
    constexpr double kDamping = 0.8;
    // Hiss reaching up to the top of hearing sounds harsh on a small speaker, so it stops a little above the notes.
    constexpr double kBrightestHertz = 10000;
    // Two filters in a row double the slope to 24 decibels an octave.
    Lowpass dull(kBrightestHertz), duller(kBrightestHertz);
    const std::size_t count = samplesIn(noise.seconds);
    double* const out = reserve(noise.start, count);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The glide is even in pitch, so from 1000 to 4000 hertz it passes 2000 halfway. Both
        // frequencies must be above zero.
        const double centre = noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, progress);
        // The cap keeps the filter below from becoming unstable; it takes hold when the centre
        // passes about a fifth of the sample rate.
        const double coupling = std::min(kTurn * centre / kRate, 1.2);
        const double white = duller(dull(2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1));
        // `band` has to use the value of `low` just updated here, as the filter's stability
        // depends on this staggered order.
        low += coupling * band;
        band += coupling * (white - low - kDamping * band);
        // A low band lets less of the noise through; dividing by its width keeps the level meaning the same.
        out[i] += band / std::sqrt(coupling) * noise.level * std::exp(-3 * progress) *
                  gate(progress * noise.seconds, noise.seconds, noise.attack);
    }
    return *this;
}

// Four parallel feedback delays make the echoes and three all-pass filters in a row thicken them.
// The dry sound stays at full level and the echoes are added on top.
Tape& Tape::reverberate(double wetness) {
    constexpr double kTailSeconds = 0.7;
    constexpr double kFeedback = 0.66;
    constexpr double kMuffleHertz = 3200;
    constexpr std::array kWallSeconds{0.0371, 0.0437, 0.0539, 0.0617};
    // Four walls alone give a few dozen echoes a second, heard as a flutter; these smear each echo into many.
    constexpr std::array kDiffuserSeconds{0.0126, 0.0077, 0.0031};
    constexpr double kDiffusion = 0.6;
    const double muffling = 1 - std::exp(-kTurn * kMuffleHertz / kRate);
    // Room for the echoes has to be added before `wet` takes its size. After 0.7 seconds even the
    // longest wall has thrown the sound back eleven times, leaving under one percent.
    samples_.resize(samples_.size() + samplesIn(kTailSeconds));
    std::vector<double> wet(samples_.size());
    for (const double wall : kWallSeconds) {
        std::vector<double> echo(samplesIn(wall));
        double muffled = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // The buffer is a ring as long as the delay, so this slot still holds what was stored
            // one delay ago. It must be read before it is overwritten below.
            double& returning = echo[i % echo.size()];
            // Each return loses some treble, as at a real wall, so later echoes sound duller.
            muffled += muffling * (returning - muffled);
            wet[i] += muffled;
            returning = samples_[i] + muffled * kFeedback;
        }
    }
    for (const double diffuser : kDiffuserSeconds) {
        std::vector<double> held(samplesIn(diffuser));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& delayed = held[i % held.size()];
            // An all-pass step: it spreads the sound in time but leaves the strength of each
            // frequency as it was.
            const double entering = wet[i] + kDiffusion * delayed;
            wet[i] = delayed - kDiffusion * entering;
            delayed = entering;
        }
    }
    for (std::size_t i = 0; i < wet.size(); ++i) samples_[i] += wet[i] * wetness / kWallSeconds.size();
    return *this;
}

// Folds whatever rings on past the end back onto the start, so a repeat sounds unbroken. With a
// length of 100 samples, sample 130 is added to sample 30. A shorter tape is filled up with
// silence. The length must come to at least one sample.
Tape& Tape::loop(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
    return *this;
}

std::string Tape::wav(double peak) const {
    constexpr std::size_t kSampleBytes = 2;
    constexpr std::size_t kPcm = 1, kMono = 1, kFormatBytes = 16, kHeaderBytesAfterSize = 36;
    const std::size_t dataBytes = samples_.size() * kSampleBytes;
    std::string bytes = "RIFF";
    // The size field counts only what follows it: 36 more header bytes and the samples.
    appendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatBytes, 4);
    appendLittleEndian(bytes, kPcm, 2);
    appendLittleEndian(bytes, kMono, 2);
    appendLittleEndian(bytes, kRate, 4);
    appendLittleEndian(bytes, kRate * kSampleBytes, 4);
    appendLittleEndian(bytes, kSampleBytes, 2);
    appendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);

    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // Scales by whichever side swings further from zero, so a peak of 0.5 puts the loudest sample
    // near 16384. The tape must hold some sound, since this divides by its largest sample, and a
    // peak above 1 would not fit 16 bits.
    const double gain = peak * INT16_MAX / std::max(-lowest, highest);
    for (const double sample : samples_) {
        // A negative sample wraps around in the unsigned type, and its two lowest bytes are then
        // its 16-bit two's complement form: -2 is written as FE FF.
        appendLittleEndian(bytes, static_cast<std::size_t>(std::lround(sample * gain)), kSampleBytes);
    }
    return bytes;
}

// Only ever lengthens the tape, with silence, and keeps what is there. The pointer holds until the
// tape is next resized, so callers finish one layer before reserving another.
double* Tape::reserve(double start, std::size_t count) {
    const std::size_t first = samplesIn(start);
    if (samples_.size() < first + count) samples_.resize(first + count);
    return samples_.data() + first;
}

}  // namespace lair::sounds
