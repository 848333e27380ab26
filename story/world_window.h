#pragma once

#include <bit>
#include <cstdint>

#include "screen/palette.h"
#include "screen/screen.h"

namespace pendulums {

// The animation's viewport in pixels, framed one pixel outside on the light-blue surround.
inline constexpr int viewportLeft = 50;
inline constexpr int viewportTop = 12;
inline constexpr int viewportRight = 570;
inline constexpr int viewportBottom = 312;

// The world window's corners as the program has always stored them: -2.52, -0.36, 2.52 and 3.24
// cut to single precision towards zero, not rounded to nearest. The pictures depend on these bits.
inline constexpr float worldLeft = std::bit_cast<float>(std::uint32_t{0xC02147AE});
inline constexpr float worldBottom = std::bit_cast<float>(std::uint32_t{0xBEB851EB});
inline constexpr float worldRight = std::bit_cast<float>(std::uint32_t{0x402147AE});
inline constexpr float worldTop = std::bit_cast<float>(std::uint32_t{0x404F5C28});

// The screen as start-up leaves it before the title: the mode set, the surround painted light
// blue, the black viewport framed in yellow, the world window on it.
inline void prepareScreen(Screen& screen) {
  screen.clearViewport();
  screen.setMode();
  screen.paint(PointF{1, 1}, lightBlue);
  screen.setViewport(viewportLeft, viewportTop, viewportRight, viewportBottom, black, yellow);
  screen.setWorldWindow(worldLeft, worldBottom, worldRight, worldTop);
}

}  // namespace pendulums
