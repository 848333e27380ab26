#include "tools/stability/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sim/chain_floquet.h"
#include "story/scene_table.h"

namespace pendulums {

namespace {

using Layout = ChartLayout;
using Colours = ChartColours;

constexpr int cellW = Canvas::cellWidth, cellH = Canvas::cellHeight;

// Plot coordinates in pixels of the whole raster, in double precision so that the map, the
// curves and the markers agree.
struct Axes {
  double aMin, aMax, wMin, wMax;
  double x(double w) const {
    return Layout::left + (w - wMin) / (wMax - wMin) * (Layout::right - Layout::left);
  }
  double y(double a) const {
    return Layout::bottom - (a - aMin) / (aMax - aMin) * (Layout::bottom - Layout::top);
  }
};

// With no world window in force, points are pixel offsets from the viewport's origin.
void line(Canvas& s, double x0, double y0, double x1, double y1, int colour) {
  const double ox = s.viewport().left, oy = s.viewport().top;
  s.drawLine({static_cast<float>(x0 - ox), static_cast<float>(y0 - oy)},
             {static_cast<float>(x1 - ox), static_cast<float>(y1 - oy)}, colour);
}

void disc(Canvas& s, double x, double y, double radius, int colour) {
  const PointF centre{static_cast<float>(x - s.viewport().left),
                      static_cast<float>(y - s.viewport().top)};
  s.drawCircle(centre, static_cast<float>(radius), colour);
  s.paint(centre, colour);
}

// Text cells are whole rows and columns of the raster, counted from 1.
int rowOf(double y) {
  return static_cast<int>(std::clamp(std::floor(y / cellH), 0.0, 24.0)) + 1;
}
int columnOf(double x) {
  return static_cast<int>(std::clamp(std::floor(x / cellW), 0.0, 79.0)) + 1;
}

void text(Canvas& s, int row, int column, const std::string& t, int colour) {
  s.setTextColor(colour);
  s.locate(row, std::clamp(column, 1, Canvas::textColumns));
  // Never past the last column: printLine would wrap to the next row.
  const std::size_t room = static_cast<std::size_t>(Canvas::textColumns - s.cursorColumn() + 1);
  s.printLine(t.substr(0, room).c_str());
}

void centred(Canvas& s, int row, double x, const std::string& t, int colour) {
  text(s, row, static_cast<int>(std::lround((x - 4.0 * t.size()) / cellW)) + 1, t, colour);
}

// Ticks at 1, 2 or 5 times a power of ten, at most about maxTicks of them.
struct Ticks {
  double step = 1;
  int decimals = 0;
  std::vector<double> values;
};

Ticks niceTicks(double lo, double hi, int maxTicks) {
  Ticks t;
  const double raw = (hi - lo) / maxTicks;
  if (!(raw > 0) || !std::isfinite(raw)) return t;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    t.step = m * power;
    if (t.step >= raw) break;
  }
  t.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(t.step) + 1e-9)));
  const double first = std::ceil(lo / t.step - 1e-9);
  for (int k = 0; k <= 2 * maxTicks + 2; ++k) {
    const double v = (first + k) * t.step;
    if (v > hi + 1e-9 * t.step) break;
    t.values.push_back(std::fabs(v) < 1e-12 * t.step ? 0.0 : v);
  }
  return t;
}

std::string formatNumber(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// "3-7" for a run of three or more consecutive scenes, "8,9" otherwise.
std::string sceneLabel(const std::vector<int>& scenes) {
  std::string out;
  for (std::size_t i = 0; i < scenes.size();) {
    std::size_t j = i;
    while (j + 1 < scenes.size() && scenes[j + 1] == scenes[j] + 1) ++j;
    if (!out.empty()) out += ",";
    out += std::to_string(scenes[i]);
    // Appended piece by piece: GCC 12 misreads "-" + std::string as an overlapping copy.
    if (j > i) {
      out += j >= i + 2 ? '-' : ',';
      out += std::to_string(scenes[j]);
    }
    i = j + 1;
  }
  return out;
}

void drawMap(Canvas& s, const StabilityMap& map) {
  const MapGrid& g = map.grid;
  const int spanX = Layout::right - Layout::left, spanY = Layout::bottom - Layout::top;
  auto colourAt = [&](int x, int y) {
    // The grid point nearest to the pixel; the default grid has one per pixel.
    const int j = ((x - Layout::left) * (g.nw - 1) * 2 + spanX) / (2 * spanX);
    const int i = ((Layout::bottom - y) * (g.na - 1) * 2 + spanY) / (2 * spanY);
    return map.stable[map.index(i, j)] ? Colours::stable : Colours::unstable;
  };
  for (int y = Layout::top; y <= Layout::bottom; ++y) {
    int runStart = Layout::left;
    int runColour = colourAt(runStart, y);
    for (int x = Layout::left + 1; x <= Layout::right + 1; ++x) {
      const int c = x <= Layout::right ? colourAt(x, y) : -1;
      if (c == runColour) continue;
      line(s, runStart, y, x - 1, y, runColour);
      runStart = x;
      runColour = c;
    }
  }
}

void drawClassicalBand(Canvas& s, const Axes& ax, const ChainClassicalBand& band) {
  // The lower curve a = sqrt(2) / (w omegaMin) is a hyperbola: one chord per pixel column. Far
  // above the plot it is clipped anyway, so its height is held within easy reach of a float.
  auto lowerY = [&](int x) {
    const double w =
        ax.wMin + (ax.wMax - ax.wMin) * (x - Layout::left) / (Layout::right - Layout::left);
    return std::max(ax.y(band.lowerA(w)), Layout::top - 1000.0);
  };
  for (int x = Layout::left + 1; x <= Layout::right; ++x) {
    const double y0 = lowerY(x - 1), y1 = lowerY(x);
    if (std::isfinite(y0) && std::isfinite(y1)) line(s, x - 1, y0, x, y1, Colours::classical);
  }
  const double yu = ax.y(band.upperA());
  if (std::isfinite(yu)) line(s, Layout::left, yu, Layout::right, yu, Colours::classical);
}

void drawScenes(Canvas& s, const Axes& ax) {
  struct Group {
    double a, w;
    std::vector<int> scenes;
  };
  std::vector<Group> groups;
  for (int k = 0; k < sceneCount; ++k) {
    const Scene& row = sceneTable[static_cast<std::size_t>(k)];
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const Group& g) { return g.a == row.a && g.w == row.w; });
    if (it == groups.end()) {
      groups.push_back({row.a, row.w, {k}});
    } else {
      it->scenes.push_back(k);
    }
  }
  for (const Group& g : groups) {
    std::string label = sceneLabel(g.scenes);
    double w = g.w;
    if (g.a == 0) {
      // The still pivot: on the axis a = 0, at the axis' end when w lies beyond the range.
      if (ax.aMin != 0) continue;
      if (w < ax.wMin) label += " (w=" + formatNumber(w, 0) + ")";
      w = std::clamp(w, ax.wMin, ax.wMax);
    } else if (g.a < ax.aMin || g.a > ax.aMax || w < ax.wMin || w > ax.wMax) {
      continue;
    }
    const double x = ax.x(w), y = ax.y(g.a);
    disc(s, x, y, 4, Colours::scene);
    // Beside the marker, or above it on the bottom edge where the tick labels lie.
    const int row = g.a == 0 ? rowOf(y - 12) : rowOf(y);
    text(s, row, columnOf(x + 6) + 1, label, Colours::text);
  }
}

void drawLegend(Canvas& s, int row, int column, int colour, const std::string& name) {
  const int x0 = cellW * (column - 1), y0 = cellH * (row - 1);
  s.setViewport(x0 + 1, y0 + 3, x0 + 6, y0 + 10, colour, Colours::text);
  text(s, row, column + 2, name, Colours::text);
}

}  // namespace

void drawStabilityChart(Canvas& s, const StabilityMap& map) {
  const MapGrid& g = map.grid;
  const Axes ax{g.aMin, g.aMax, g.wMin, g.wMax};
  if (!(g.aMax > g.aMin) || !(g.wMax > g.wMin) || g.na < 1 || g.nw < 1 ||
      map.stable.size() != g.points()) {
    return;
  }
  s.setMode();
  s.setViewport(0, 0, Raster::width - 1, Raster::height - 1, Colours::surround, Canvas::noColour);

  // Every name is as long as the three links' one, so that the title fits as it always did.
  static constexpr const char* pendulumNames[maxLinks] = {
      "the single pendulum", "the double pendulum", "the triple pendulum", "the 4-link pendulum",
      "the 5-link pendulum"};
  const int links = chainLinks(map.params);
  char title[96];
  std::snprintf(title, sizeof title, "Where the vibrated pivot holds %s upright   damping c = %g",
                pendulumNames[links - 1], map.params.c);
  centred(s, 1, Raster::width / 2.0, title, Colours::text);
  text(s, 2, 1, "amplitude a", Colours::text);

  const Ticks aTicks = niceTicks(g.aMin, g.aMax, 6);
  for (double a : aTicks.values) {
    const double y = ax.y(a);
    line(s, Layout::left - 6, y, Layout::left - 2, y, Colours::text);
    const std::string t = formatNumber(a, aTicks.decimals);
    text(s, rowOf(y), columnOf(Layout::left - 9) - static_cast<int>(t.size()) + 1, t,
         Colours::text);
  }
  const Ticks wTicks = niceTicks(g.wMin, g.wMax, 8);
  for (double w : wTicks.values) {
    const double x = ax.x(w);
    line(s, x, Layout::bottom + 2, x, Layout::bottom + 5, Colours::text);
    centred(s, 24, x, formatNumber(w, wTicks.decimals), Colours::text);
  }
  centred(s, 25, (Layout::left + Layout::right) / 2.0, "angular frequency w", Colours::text);
  char points[48];
  std::snprintf(points, sizeof points, "%d x %d points", g.na, g.nw);
  text(s, 25, Canvas::textColumns - static_cast<int>(std::strlen(points)), points, Colours::text);

  drawLegend(s, 2, 20, Colours::stable, "stable");
  drawLegend(s, 2, 31, Colours::unstable, "unstable");
  drawLegend(s, 2, 44, Colours::classical, "classical band");
  s.setViewport(0, 0, Raster::width - 1, Raster::height - 1, Canvas::noColour, Canvas::noColour);
  // The scenes' points are the three-link tower's own.
  const bool scenes = links == sceneLinks;
  if (scenes) {
    disc(s, cellW * 62 + 4, cellH + 7, 4, Colours::scene);
    text(s, 2, 65, "scene", Colours::text);
  }

  s.setViewport(Layout::left, Layout::top, Layout::right, Layout::bottom, Canvas::noColour,
                Colours::frame);
  drawMap(s, map);
  drawClassicalBand(s, ax, chainClassicalBand(map.params));
  if (scenes) drawScenes(s, ax);
}

}  // namespace pendulums
