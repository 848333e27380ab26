#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/catalogue.h"

namespace pendulums {

// The 16 colours of the EGA, as 0xRRGGBB. Colour 0 is also the border around the raster.
inline constexpr std::array<std::uint32_t, 16> paletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

enum Colour : int {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  lightGrey = 7,
  darkGrey = 8,
  lightBlue = 9,
  lightGreen = 10,
  lightCyan = 11,
  lightRed = 12,
  lightMagenta = 13,
  yellow = 14,
  white = 15,
};

// How the colour numbers are presented. The raster is the same in both: only the window, the
// page's canvas and the written pictures show its numbers in other colours.
enum class PaletteName : std::uint8_t { standard, projector };

// For a lit room, where a projector cannot show black: the backgrounds white, the text and the
// rods black, each colour keeping its hue. Everything drawn on the background, and the rods
// against what they cross, keep a contrast of at least 4.5 to 1; the bobs, the pivot, the
// start-up frame and the surround, which also touch one another, are mid-tones between those two
// and told apart by hue (tests/cli/render/palette_contrast_test.cpp measures which touch). Blue,
// which the presentation never draws, is light: the stability map's unstable cells then stay
// light against its dark stable ones, as they are dark against light in the standard colours.
inline constexpr std::array<std::uint32_t, 16> projectorPaletteRgb = {
    0xFFFFFF, 0xBFD0FF, 0x2E7D32, 0x00606C, 0x9E1B1B, 0x7A1F7A, 0x8A4000, 0x3C3C3C,
    0x767676, 0x4466FF, 0x0A5A0A, 0x004A55, 0xE61D3A, 0xBC3ACA, 0x897500, 0x000000,
};

constexpr const std::array<std::uint32_t, 16>& paletteRgbFor(PaletteName name) {
  return name == PaletteName::projector ? projectorPaletteRgb : paletteRgb;
}

// The names the command lines and the page's address take, in PaletteName's order.
inline constexpr std::array<std::string_view, 2> paletteNames = {"standard", "projector"};

// The palette of that name; false for none.
constexpr bool paletteNamed(std::string_view text, PaletteName& name) {
  for (std::size_t i = 0; i < paletteNames.size(); ++i) {
    if (paletteNames[i] == text) {
      name = static_cast<PaletteName>(i);
      return true;
    }
  }
  return false;
}

constexpr std::string_view paletteNameOf(PaletteName name) {
  return paletteNames[static_cast<std::size_t>(name)];
}

// "standard or projector", for a message that lists them.
inline std::string paletteChoices() {
  std::string text;
  for (std::size_t i = 0; i < paletteNames.size(); ++i) {
    if (i > 0) text += i + 1 == paletteNames.size() ? words().programs.lastChoice : ", ";
    text += paletteNames[i];
  }
  return text;
}

}  // namespace pendulums
