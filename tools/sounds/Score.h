/*
 * Defines the instruments and the record that pairs a finished tape with its file name and
 * loudness. A timbre lists its partials as frequency ratio and strength, then its attack in
 * seconds, its decay and its vibrato depth.
 */
#pragma once

#include "Tape.h"

namespace lair::sounds {

inline const Timbre kPure{{{1, 1}}};
inline const Timbre kBell{{{1, 1}, {2, 0.35}, {3.01, 0.18}, {4.2, 0.08}}, 0.002, 4.5};
// Ratios that are not whole numbers make the tone clang instead of blending into one note.
inline const Timbre kMetal{{{1, 1}, {1.48, 0.7}, {2.76, 0.5}, {3.9, 0.3}}, 0.001, 5};
inline const Timbre kHarp{{{1, 1}, {2, 0.45}, {3, 0.2}, {4, 0.1}}, 0.004, 4};
inline const Timbre kHorn{{{1, 1}, {2, 0.7}, {3, 0.45}, {4, 0.25}, {5, 0.12}}, 0.025, 0.9, 0.003};
inline const Timbre kFlute{{{1, 1}, {2, 0.2}, {3, 0.06}}, 0.07, 0.7, 0.004};
// The partial at 1.004 beats slowly against the first, about 1.8 times a second at 440 hertz, like
// several players not quite in tune.
inline const Timbre kStrings{{{1, 1}, {1.004, 0.7}, {2.003, 0.25}}, 0.8, 0.4};

struct Sound {
    std::string file;
    double peak;  ///< Sounds that come often are kept quiet.
    Tape tape;
};

std::vector<Sound> effects();
Sound theme();

}  // namespace lair::sounds
