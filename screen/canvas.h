#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "screen/line_clip.h"
#include "screen/raster.h"
#include "screen/viewport.h"

namespace pendulums {

// World corners arrive in single precision and are kept in double, as are the scales.
struct WorldWindow {
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  double scaleX = 1, scaleY = 1;
  bool set = false;
};

struct PointF {
  float x = 0;
  float y = 0;
};

// A point from double-precision coordinates, the narrowing defined for any value: beyond float's
// range it becomes an infinity, which the primitives draw nothing for.
inline float narrowToFloat(double v) {
  constexpr double most = std::numeric_limits<float>::max();
  if (v > most) return std::numeric_limits<float>::infinity();
  if (v < -most) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}
inline PointF pointFrom(double x, double y) {
  return PointF{narrowToFloat(x), narrowToFloat(y)};
}

// A raster with its viewport, world window and text cursor: all that the primitives draw with,
// and nothing of a display, so that a picture can be made without a host. A Screen wraps one.
class Canvas {
 public:
  static constexpr int textRows = 25;
  static constexpr int textColumns = 80;
  static constexpr int cellWidth = 8;
  static constexpr int cellHeight = 14;
  static constexpr int noColour = -1;

  Canvas();

  void setMode();
  void clearViewport();
  void setViewport(int left, int top, int right, int bottom, int fillColour, int frameColour);
  void setWorldWindow(float x1, float y1, float x2, float y2);
  void drawLine(PointF from, PointF to, int colour);
  void drawCircle(PointF centre, float radius, int colour);
  void paint(PointF seed, int colour);
  void setTextColor(int colour);
  void locate(int row, int column);
  void printLine(const char* text);
  // One glyph (screen/font.h) in the current text colour; nullptr, or a cell outside the 80 x 25
  // grid, draws nothing.
  void putGlyph(int row, int column, const std::uint8_t* glyph);

  bool modeOn() const { return modeOn_; }
  const Raster& raster() const { return raster_; }
  const Viewport& viewport() const { return viewport_; }
  const WorldWindow& worldWindow() const { return window_; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int textColour() const { return textColour_; }

 private:
  // The mode, the viewport and the world window (canvas.cpp).
  static bool validColour(int colour) { return colour >= 0 && colour <= 15; }
  void fillRect(int left, int top, int right, int bottom, std::uint8_t colour);
  bool toPixel(PointF p, double& px, double& py) const;

  // Lines (canvas_lines.cpp, their clipping in line_clip.cpp).
  void drawSegment(const PixelSegment& segment, std::uint8_t colour);

  // Circles (canvas_circle.cpp).
  void plot(long long x, long long y, std::uint8_t colour);

  // The flood fill (canvas_fill.cpp).
  // A run of filled pixels in row y; dir is the step from the row it was found from (0 for the
  // seed's run), parentLeft..parentRight that row's run.
  struct Span {
    std::int16_t y, left, right, dir, parentLeft, parentRight;
  };

  Raster raster_{};
  Viewport viewport_{};
  WorldWindow window_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColour_ = 15;
  bool modeOn_ = false;
  std::vector<Span> spans_;  // the fill's work list, sized once so that it can never overflow
};

}  // namespace pendulums
