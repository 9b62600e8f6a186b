/*
 * Composes a looping tune of four-beat bars and returns it as a finished recording. Each bar of
 * the table goes onto one tape in two layers from the same start time: the chord on harp and
 * strings, then the melody on the flute. The start then moves on by a bar, and its last value is
 * the length of the loop.
 */
#include "Score.h"

namespace lair::sounds {
namespace {

// Seconds in a beat at 88 beats a minute: about 0.68, which makes a bar about 2.73.
constexpr double kBeat = 60.0 / 88;
constexpr double kBar = 4 * kBeat;

struct Chord {
    double root;
    double third;  ///< Steps above the root.
};
constexpr Chord kAm{45, 3}, kC{48, 4}, kDm{50, 3}, kEm{40, 3}, kF{41, 4}, kG{43, 4};

struct Step {
    double pitch;
    double beats;
};
struct Bar {
    Chord chord;
    std::vector<Step> melody;
};

/// Sixteen bars in A minor, with the tune on the five notes of the pentatonic scale.
const std::vector<Bar> kBars{
    {kAm, {{69, 1.5}, {72, 0.5}, {76, 2}}},
    {kF, {{74, 1}, {72, 1}, {69, 2}}},
    {kC, {{67, 1.5}, {69, 0.5}, {72, 1}, {76, 1}}},
    {kG, {{74, 3.5}}},
    {kAm, {{69, 1.5}, {72, 0.5}, {76, 1}, {79, 1}}},
    {kF, {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}}},
    {kG, {{74, 1.5}, {76, 0.5}, {74, 1}, {67, 1}}},
    {kAm, {{69, 3.5}}},
    {kF, {{81, 2}, {79, 1}, {81, 1}}},
    {kC, {{84, 1.5}, {81, 0.5}, {79, 2}}},
    {kDm, {{81, 1}, {79, 0.5}, {76, 0.5}, {74, 2}}},
    {kEm, {{76, 3}, {79, 1}}},
    {kF, {{81, 1.5}, {79, 0.5}, {76, 1}, {72, 1}}},
    {kG, {{74, 1.5}, {72, 0.5}, {74, 1}, {76, 1}}},
    {kAm, {{72, 1}, {69, 3}}},
    {kEm, {{64, 2}, {67, 1.5}}},
};

void accompany(Tape& tape, double start, Chord chord) {
    constexpr double kFifth = 7, kOctave = 12;
    tape.play(kHarp, {start, kBar, chord.root, 0.8});
    for (const double step : {chord.third, kFifth}) {
        tape.play(kStrings, {start, kBar * 1.15, chord.root + kOctave + step, 0.08});
    }
    const double tenth = kOctave + chord.third;
    // Eight plucks half a beat apart fill the bar. For kAm they are 57, 64, 69, 72, 76, 72, 69,
    // 64.
    for (const double step : {0.0, kFifth, kOctave, tenth, kOctave + kFifth, tenth, kOctave, kFifth}) {
        tape.play(kHarp, {start, 2 * kBeat, chord.root + kOctave + step, 0.22});
        start += kBeat / 2;
    }
}

void sing(Tape& tape, double start, const std::vector<Step>& melody) {
    // A melody of fewer than four beats ends in a rest, since theme() sets where the next bar
    // starts.
    for (const auto& [pitch, beats] : melody) {
        tape.play(kFlute, {start, beats * kBeat * 1.05, pitch, 0.4});
        start += beats * kBeat;
    }
}

}  // namespace

Sound theme() {
    Tape tape;
    double start = 0;
    for (const Bar& bar : kBars) {
        accompany(tape, start, bar.chord);
        sing(tape, start, bar.melody);
        start += kBar;
    }
    // The room comes before the loop, so that its echo after the last bar is laid over the
    // beginning too.
    return {"theme.wav", 0.45, tape.reverberate(0.9).loop(start)};
}

}  // namespace lair::sounds
