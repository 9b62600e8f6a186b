#pragma once

#include <random>
#include <string>
#include <vector>

namespace lair::sounds {

/// The sound of an instrument: its partials and how a note of it swells and dies away.
struct Timbre {
    struct Partial {
        double ratio;  ///< To the note's frequency.
        double level;
    };

    std::vector<Partial> partials;
    double attack = 0.004;  ///< Seconds.
    double decay = 4;       ///< How many times over the note it falls to 1/e. Higher partials fade sooner.
    double vibrato = 0;     ///< As a fraction of the frequency.
};

/// A note's pitch is its MIDI number: 60 is middle C, and 12 steps make an octave.
struct Note {
    double start;
    double seconds;
    double pitch;
    double level = 1;
    double bend = 0;  ///< Steps by which the pitch slides during the note.
};

/// A hiss, coloured by a resonant filter that slides between two frequencies.
struct Noise {
    double start;
    double seconds;
    double fromHertz;
    double toHertz;
    double level = 1;
    double attack = 0.003;
};

/// A mono recording that notes and noises are mixed onto. It grows as needed.
class Tape {
public:
    Tape& play(const Timbre& timbre, Note note);
    /// The pitches one after another, `step` seconds apart, each ringing for `seconds`.
    Tape& arpeggio(const Timbre& timbre, double start, double step, double seconds, const std::vector<double>& pitches);
    Tape& hiss(Noise noise);
    /// Puts everything so far into a room.
    Tape& reverberate(double wetness);
    /// Cuts the tape to that length and lays what rings on over its beginning, so that it repeats without a seam.
    Tape& loop(double seconds);

    /// A 16-bit WAV file whose loudest sample is `peak` of full scale.
    std::string wav(double peak) const;

private:
    double* reserve(double start, std::size_t count);

    std::vector<double> samples_;
    std::minstd_rand random_;
};

}  // namespace lair::sounds
