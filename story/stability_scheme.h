#pragma once

#include "screen/palette.h"

namespace pendulums::stability_scheme {

// What the laboratory's stability map and the stability tool's chart share, so that one reads as
// the other: the span of amplitudes and frequencies, and the colours of its parts.
inline constexpr double aLeast = 0, aMost = 0.12;
inline constexpr double wLeast = 0, wMost = 160;

// Stable and unstable differ in lightness as well as hue (light cyan-green against dark blue),
// which viewers short of red or green cones still tell apart; the band's yellow lines and the
// scenes' light green marks stand out from both.
inline constexpr int stable = cyan;
inline constexpr int unstable = blue;
inline constexpr int unknown = black;  // the map's cells not yet found
inline constexpr int classical = yellow;
inline constexpr int scene = lightGreen;
// The legend's words on a black screen, where the unstable blue itself is too dark to read.
inline constexpr int unstableWord = lightBlue;

}  // namespace pendulums::stability_scheme
