// Which colour numbers the presentation draws side by side, measured on every screen and on the
// frames of every scene, and whether the projector's palette keeps each such pair legible.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "presentation/sequencer.h"
#include "screen/palette.h"
#include "screen/screen.h"
#include "tests/support/recording_host.h"

namespace pendulums {
namespace {

using test::RecordingHost;

// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
double luminance(std::uint32_t rgb) {
  auto linear = [](std::uint32_t channel) {
    const double c = static_cast<double>(channel & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// For each unordered pair of different colour numbers, the first screen where they touch
// (4-neighbours), or empty.
struct Touching {
  std::array<std::array<std::string, 16>, 16> firstSeen{};

  void scan(const Raster& r, const std::string& screen) {
    auto note = [&](int a, int b) {
      if (a == b) return;
      std::string& seen = firstSeen[static_cast<std::size_t>(std::min(a, b))]
                                   [static_cast<std::size_t>(std::max(a, b))];
      if (seen.empty()) seen = screen;
    };
    for (int y = 0; y < Raster::height; ++y) {
      for (int x = 0; x < Raster::width; ++x) {
        const int here = r.at(x, y) & 15;
        if (x + 1 < Raster::width) note(here, r.at(x + 1, y) & 15);
        if (y + 1 < Raster::height) note(here, r.at(x, y + 1) & 15);
      }
    }
  }
};

constexpr int framesPerScene = 900;

// The whole presentation: the title, each panel and its scene's first framesPerScene frames, the
// closing screens; every refresh scanned as it is shown.
const Touching& presentationPairs() {
  static const Touching touching = [] {
    std::vector<HeadlessHost::Item> script;
    std::vector<std::string> names;
    auto add = [&](HeadlessHost::Item item, std::string name) {
      script.push_back(item);
      names.push_back(std::move(name));
    };
    add(HeadlessHost::press(' '), "title");
    for (int k = 0; k < 10; ++k) {
      add(HeadlessHost::press(' '), "panel-" + std::to_string(k));
      for (int f = 1; f < framesPerScene; ++f) {
        add(HeadlessHost::nothing(), "scene " + std::to_string(k) + " frame " + std::to_string(f));
      }
      add(HeadlessHost::press(' '),
          "scene " + std::to_string(k) + " frame " + std::to_string(framesPerScene));
    }
    for (int n = 1; n <= 3; ++n) add(HeadlessHost::press(' '), "closing-" + std::to_string(n));
    Touching t;
    RecordingHost host(script);
    std::size_t shown = 0;
    host.onEachRefresh = [&](const Raster& raster) {
      t.scan(raster, shown < names.size() ? names[shown] : "after the end");
      ++shown;
    };
    Screen screen(host);
    Sequencer sequencer(screen);
    sequencer.run();
    return t;
  }();
  return touching;
}

// CIE L*a*b* distance of two sRGB colours (D65), how far apart they look in hue and lightness.
double labDistance(std::uint32_t a, std::uint32_t b) {
  auto lab = [](std::uint32_t rgb) {
    auto linear = [](std::uint32_t channel) {
      const double c = static_cast<double>(channel & 0xFF) / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(rgb >> 16), g = linear(rgb >> 8), b = linear(rgb);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const std::array<double, 3> p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Whatever touches the background (colour 0) or the rods and text (colour 15) keeps 4.5 to 1.
// The rest cannot all: the background, the rods and two bobs touch one another in scene 2, and
// four colours pairwise 4.5 apart would need a ratio of 4.5 cubed, 91, where the most any two
// colours have is 21. Those pairs, two mid-tones drawn over each other, differ in hue instead.
constexpr double legible = 4.5;
constexpr double toldApart = 40;  // CIE L*a*b* units; 2.3 is the least a viewer notices

TEST(PaletteContrast, EveryPairThePresentationDrawsSideBySideIsLegibleOnAProjector) {
  const Touching& touching = presentationPairs();
  int pairs = 0;
  double worstStandard = 99, worstProjector = 99, worstStrict = 99;
  for (int a = 0; a < 16; ++a) {
    for (int b = a + 1; b < 16; ++b) {
      const std::string& screen =
          touching.firstSeen[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      if (screen.empty()) continue;
      ++pairs;
      const std::uint32_t pa = projectorPaletteRgb[static_cast<std::size_t>(a)];
      const std::uint32_t pb = projectorPaletteRgb[static_cast<std::size_t>(b)];
      const double standard = contrast(paletteRgb[static_cast<std::size_t>(a)],
                                       paletteRgb[static_cast<std::size_t>(b)]);
      const double projector = contrast(pa, pb);
      const double distance = labDistance(pa, pb);
      worstStandard = std::min(worstStandard, standard);
      worstProjector = std::min(worstProjector, projector);
      std::printf(
          "colours %2d and %2d touch (first on %s): contrast standard %.2f, projector %.2f;"
          " projector L*a*b* distance %.0f\n",
          a, b, screen.c_str(), standard, projector, distance);
      if (a == black || b == white) {
        worstStrict = std::min(worstStrict, projector);
        EXPECT_GE(projector, legible) << "colours " << a << " and " << b << " touch on " << screen
                                      << " with a contrast of " << projector << " to 1";
      } else {
        EXPECT_GE(distance, toldApart) << "colours " << a << " and " << b << " touch on " << screen
                                       << " and differ by only " << distance;
      }
    }
  }
  std::printf(
      "%d pairs; the worst contrast: standard %.2f, projector %.2f (%.2f against the"
      " background, the rods or the text)\n",
      pairs, worstStandard, worstProjector, worstStrict);
  EXPECT_GT(pairs, 0);
}

// The bobs and rods are told apart by colour alone; so must the projector's colours be, one
// from another, and none may be the light background's own.
TEST(PaletteContrast, TheProjectorsSixteenColoursAreAllDifferent) {
  for (std::size_t a = 0; a < 16; ++a) {
    for (std::size_t b = a + 1; b < 16; ++b) {
      EXPECT_NE(projectorPaletteRgb[a], projectorPaletteRgb[b]) << a << " and " << b;
    }
  }
  EXPECT_GT(luminance(projectorPaletteRgb[black]), 0.8) << "the background must be light";
}

}  // namespace
}  // namespace pendulums
