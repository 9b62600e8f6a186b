/*
 * Describes the game's short sound effects as recipes: a file name, a peak level and a tape filled
 * by chained calls. The calls do not follow one another in time; each lays its notes or noise over
 * what is there, at its own start time. `reverberate` stands last in a chain because it only
 * echoes what is already on the tape. Pitches count semitones, with 69 at 440 hertz.
 */
#include "Score.h"

namespace lair::sounds {
namespace {

// A note lists its start, length and pitch, then optionally its level and its bend in semitones.
// The click's note starts at pitch 81, or 880 hertz, and slides down five semitones to about 659
// within 0.07 seconds. A hiss lists start, length, first and last frequency, level and attack. An
// arpeggio lists start, step and note length, so the second note of the notice starts at 0.1 and
// rings until 0.5 seconds.
void addInterfaceSounds(std::vector<Sound>& sounds) {
    sounds.insert(
        sounds.end(),
        {
            {"click.wav", 0.3, Tape().play(kHarp, {0, 0.07, 81, 1, -5}).hiss({0, 0.015, 3000, 2000, 0.4})},
            {"notice.wav", 0.35, Tape().arpeggio(kBell, 0, 0.1, 0.4, {79, 84})},
            {"gain.wav", 0.28, Tape().arpeggio(kBell, 0, 0.06, 0.35, {83, 88})},
            {"success.wav", 0.45, Tape().arpeggio(kBell, 0, 0.065, 0.55, {72, 76, 79, 84}).reverberate(0.6)},
            {"coins.wav", 0.4, Tape().arpeggio(kMetal, 0, 0.055, 0.2, {93, 98, 95, 100, 96})},
            {"prize.wav", 0.5, Tape().arpeggio(kBell, 0, 0.07, 0.7, {76, 79, 84, 88, 91, 96}).reverberate(0.8)},
            {"lock.wav", 0.4,
             Tape().play(kMetal, {0, 0.05, 84, 0.6}).play(kMetal, {0.07, 0.12, 72}).hiss({0.07, 0.04, 1500, 900})},
            {"equip.wav", 0.4,
             Tape()
                 .hiss({0, 0.14, 900, 3500, 1.2, 0.06})
                 .play(kMetal, {0.1, 0.3, 77, 0.7})
                 .play(kPure, {0.1, 0.12, 48})},
            {"drill.wav", 0.4, Tape().arpeggio(kMetal, 0, 0.11, 0.16, {80, 80, 82}).play(kBell, {0.33, 0.5, 92})},
            {"shatter.wav", 0.4,
             Tape().hiss({0, 0.35, 4000, 1200, 2}).arpeggio(kMetal, 0, 0.04, 0.15, {98, 91, 95, 86, 89, 81})},
            {"charge.wav", 0.4, Tape().play(kFlute, {0, 0.9, 55, 0.7, 29}).hiss({0, 0.9, 300, 3800, 3, 0.8})},
            {"reveal.wav", 0.55,
             Tape()
                 .play(kPure, {0, 0.4, 48, 2, -12})
                 .arpeggio(kBell, 0, 0.02, 1.3, {72, 79, 84, 88, 91})
                 .reverberate(0.9)},
        });
}

// An arpeggio with a step of 0 is a chord, as in the second half of the victory sound. Noises are
// layered in the same way: the thunder's short bright crack lasts 0.1 seconds, while its low
// rumble comes in at 0.04 and goes on until 0.84.
void addBattleSounds(std::vector<Sound>& sounds) {
    sounds.insert(
        sounds.end(),
        {
            {"victory.wav", 0.5,
             Tape()
                 .arpeggio(kHorn, 0, 0.12, 0.16, {60, 64, 67})
                 .arpeggio(kHorn, 0.38, 0, 0.7, {64, 67, 72})
                 .reverberate(0.6)},
            {"defeat.wav", 0.45,
             Tape().arpeggio(kHorn, 0, 0.24, 0.28, {60, 59, 58}).play(kHorn, {0.72, 0.8, 57, 1, -1}).reverberate(0.6)},
            {"slash.wav", 0.25, Tape().hiss({0, 0.18, 3800, 700, 1, 0.03})},
            {"fire.wav", 0.3, Tape().hiss({0, 0.55, 1400, 180, 1, 0.05}).play(kPure, {0.03, 0.3, 45, 0.6, -10})},
            {"frost.wav", 0.25, Tape().hiss({0, 0.4, 2500, 4200}).arpeggio(kBell, 0, 0.04, 0.3, {100, 95, 98, 91})},
            {"thunder.wav", 0.35, Tape().hiss({0, 0.1, 4000, 1500}).hiss({0.04, 0.8, 500, 70, 1.2})},
            {"heal.wav", 0.25, Tape().arpeggio(kFlute, 0, 0.07, 0.3, {76, 81, 85, 88}).reverberate(0.8)},
            {"empower.wav", 0.25, Tape().play(kHorn, {0, 0.35, 55, 1, 12}).play(kBell, {0.25, 0.4, 86})},
            {"poison.wav", 0.25,
             Tape()
                 .play(kPure, {0, 0.09, 58, 1, 10})
                 .play(kPure, {0.1, 0.08, 63, 1, 10})
                 .play(kPure, {0.2, 0.12, 54, 1, 12})},
            {"quake.wav", 0.4, Tape().play(kHarp, {0, 0.5, 43, 1, -14}).hiss({0, 0.6, 350, 60})},
        });
}

/// The cry and the thud of someone falling, in seven voices from the highest to the lowest.
void addFalls(std::vector<Sound>& sounds) {
    constexpr int kVoices = 7;
    // Counting starts at 1 because the number becomes part of the file name, fall1.wav to
    // fall7.wav.
    for (int voice = 1; voice <= kVoices; ++voice) {
        // Lower voices cry longer, from 0.23 seconds for the first to 0.41 for the last.
        const double cry = 0.2 + 0.03 * voice;
        // The cry starts at pitch 66 for the first voice and 48 for the seventh, and sinks nine
        // semitones. The thud, a falling low tone with a burst of noise, comes in at 70 percent of
        // the cry, so the two overlap whatever the voice's length.
        sounds.push_back({fmt::format("fall{}.wav", voice), 0.3,
                          Tape()
                              .play(kHorn, {0, cry, 69.0 - 3 * voice, 0.5, -9})
                              .play(kPure, {cry * 0.7, 0.18, 47, 1.2, -12})
                              .hiss({cry * 0.7, 0.12, 600, 150, 0.7})});
    }
}

}  // namespace

std::vector<Sound> effects() {
    std::vector<Sound> sounds;
    addInterfaceSounds(sounds);
    addBattleSounds(sounds);
    addFalls(sounds);
    return sounds;
}

}  // namespace lair::sounds
