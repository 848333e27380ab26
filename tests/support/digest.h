#pragma once

// The one digest the tests pin pictures and runs by: 64-bit FNV-1a. Header only, with nothing but
// the raster, so that the twin program builds it for wasm32-wasi as well.

#include <bit>
#include <cstdint>

#include "screen/raster.h"

namespace pendulums::test {

inline constexpr std::uint64_t digestStart = 0xcbf29ce484222325u;

// One value folded in whole: a byte, or a wider word where a digest was pinned that way.
constexpr std::uint64_t digestFold(std::uint64_t h, std::uint64_t value) {
  return (h ^ value) * 0x100000001b3u;
}

// Every colour number of the raster, row by row.
inline std::uint64_t digestOf(const Raster& raster, std::uint64_t h = digestStart) {
  for (const std::uint8_t p : raster.pixels) h = digestFold(h, p);
  return h;
}

// The eight bytes of a double, low byte first.
inline std::uint64_t digestOf(double v, std::uint64_t h) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) h = digestFold(h, (bits >> (8 * i)) & 0xFF);
  return h;
}

}  // namespace pendulums::test
