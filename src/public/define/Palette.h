/*
 * Turns small whole numbers into text colours in two steps. A pet race or a quality first selects
 * a palette index, and `g_getColor` then turns that index into a `Color`. A quality or race
 * outside its list yields index 0, which lies outside the palette too, so the lookup still ends in
 * a default `Color`.
 */
#pragma once

#include "platform/core/Geometry.h"
#include "public/define/Numbered.h"

namespace lair {

/// Indices into the text palette.
namespace COLOR {
// Indices start at 1 to match the default `First` of `Numbered`, which leaves 0 free to mean no
// entry.
inline constexpr Int GRAY = 1;
inline constexpr Int WHITE = 2;
inline constexpr Int LIGHT_GREEN = 3;
inline constexpr Int LIME_GREEN = 4;
inline constexpr Int LIGHT_SKY_BLUE = 5;
inline constexpr Int DARK_SKY_BLUE = 6;
inline constexpr Int VIOLET = 7;
inline constexpr Int BLUE_VIOLET = 8;
inline constexpr Int FUCHSIA = 9;
inline constexpr Int DARK_GLOD = 10;
inline constexpr Int GLOD = 11;
inline constexpr Int DARK_ORANGE = 12;
inline constexpr Int ORANG_RED = 13;
inline constexpr Int RED = 14;
inline constexpr Int DEEP_PINK = 15;
inline constexpr Int WHEAT = 16;
inline constexpr Int PLAIN_ORANGE = 17;
inline constexpr Int PLAIN_YELLOW = 18;
inline constexpr Int INDIA_RED = 19;
inline constexpr Int BRIGHT_GREEN = 20;
// Has the same RGB as `LIGHT_GREEN`, but its own entry, so either can change alone.
inline constexpr Int SUCCESS_GREEN = 21;
inline constexpr Int ORANGE_YELLOW = 22;
inline constexpr Int BLACK = 23;
inline constexpr Int BLOOD_RED = 24;
inline constexpr Int YELLOW = 25;
inline constexpr Int BLUE = 26;
inline constexpr Int LIGHT_GRAY = 27;
inline constexpr Int DARK_GRAY = 28;
inline constexpr Int BRIGHT_YELLOW = 29;
inline constexpr Int BRIGHT_TAN = 30;
inline constexpr Int BROWN = 31;
inline constexpr Int VIOLET_BLUE = 32;
inline constexpr Int STRONG_BLUE = 33;
inline constexpr Int NEAR_BLACK = 34;
}  // namespace COLOR

// Order is the only link to the `COLOR` constants: inserting an entry midway shifts every later
// colour. With six entries a row, `BLOOD_RED` (24) ends the fourth row, {165, 42, 42}.
inline constexpr Numbered<Color, 34> tbtextColor{{{
    {150, 150, 150}, {255, 255, 255}, {144, 238, 144}, {35, 220, 55},   {173, 216, 230}, {70, 144, 255},
    {238, 130, 238}, {153, 50, 204},  {255, 0, 255},   {207, 181, 59},  {255, 241, 0},   {255, 140, 0},
    {255, 69, 0},    {255, 0, 0},     {255, 20, 147},  {245, 222, 179}, {255, 184, 17},  {181, 174, 156},
    {205, 92, 92},   {50, 255, 50},   {144, 238, 144}, {255, 165, 0},   {0, 0, 0},       {165, 42, 42},
    {255, 255, 0},   {103, 180, 255}, {191, 191, 191}, {60, 60, 60},    {255, 255, 132}, {255, 213, 132},
    {102, 51, 0},    {102, 51, 255},  {0, 51, 255},    {51, 51, 51},
}}};

/// The colour of a palette index; white for one outside the palette.
constexpr Color g_getColor(Int index) {
    // `Numbered` checks the range and returns `Color{}` outside 1 to 34, so the fallback colour is
    // set by the defaults of `Color`.
    return tbtextColor[index];
}

/// The palette index of each quality, 0 to 7.
inline constexpr Numbered<Int, 8, 0> G_tb_TextColor{{COLOR::GRAY, COLOR::WHITE, COLOR::SUCCESS_GREEN,
                                                     COLOR::DARK_SKY_BLUE, COLOR::BLUE_VIOLET, COLOR::ORANGE_YELLOW,
                                                     COLOR::YELLOW, COLOR::BLOOD_RED}};

/// The palette index of each pet race.
inline constexpr Numbered<Int, 5> G_tb_ZZTextColor{
    {COLOR::BLOOD_RED, COLOR::BROWN, COLOR::VIOLET_BLUE, COLOR::STRONG_BLUE, COLOR::NEAR_BLACK}};

}  // namespace lair
