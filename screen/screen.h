#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "screen/host.h"
#include "screen/key_press.h"
#include "screen/key_queue.h"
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

// The 640 x 350 sixteen-colour display: viewport, world window, primitives, text cells and the
// key poll. Once the run has to end (interrupt answered, window closed, signal), the screen marks
// itself ended: every operation then does nothing and pollKey answers a key that ends any wait.
// An interrupt is answered at the next operation, whichever it is, so that any call, a drawing
// one too, may hold the caller in the break prompt until a key is pressed.
class Screen {
 public:
  static constexpr int textRows = 25;
  static constexpr int textColumns = 80;
  static constexpr int cellWidth = 8;
  static constexpr int cellHeight = 14;
  // The break prompt's pause before it waits for its key, in refreshes (1/60 s each on a display):
  // half a second, in which presses are thrown away, so that the prompt is seen before a key
  // already being typed can answer it.
  static constexpr int breakPauseRefreshes = 30;

  explicit Screen(Host& host);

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
  KeyPress pollKey();
  void shutdown();

  static constexpr int noColour = -1;

  bool ended() const { return ended_; }
  const Raster& raster() const { return raster_; }
  const Viewport& viewport() const { return viewport_; }
  const WorldWindow& worldWindow() const { return window_; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int textColour() const { return textColour_; }
  KeyQueue& keys() { return keys_; }
  // The host's pointer events, taken by a reader that wants them (the laboratory).
  PointerQueue& pointer() { return host_.pointer(); }

  // The key that pollKey answers once the run has ended; it is neither speed key.
  static constexpr KeyPress endKey() { return KeyPress::character('\x1b'); }

 private:
  // The run's events and its end (screen_events.cpp).
  // Every operation begins here. With an interrupt pending it first runs the whole break prompt,
  // which blocks until a key is pressed and then ends the run; false means the run has ended and
  // the operation does nothing.
  bool runGoesOnAfterAnyBreakPrompt();
  void pump();
  void runBreakPrompt();
  void endRun();

  // The mode, the viewport and the world window (screen.cpp).
  static bool validColour(int colour) { return colour >= 0 && colour <= 15; }
  void fillRect(int left, int top, int right, int bottom, std::uint8_t colour);
  bool toPixel(PointF p, double& px, double& py) const;

  // Lines (screen_lines.cpp, their clipping in line_clip.cpp).
  void drawSegment(const PixelSegment& segment, std::uint8_t colour);

  // Circles (screen_circle.cpp).
  void plot(long long x, long long y, std::uint8_t colour);

  // The flood fill (screen_fill.cpp).
  // A run of filled pixels in row y; dir is the step from the row it was found from (0 for the
  // seed's run), parentLeft..parentRight that row's run.
  struct Span {
    std::int16_t y, left, right, dir, parentLeft, parentRight;
  };

  // Text cells (screen_text.cpp).
  void putGlyph(int row, int column, unsigned char c);

  Host& host_;
  Raster raster_{};
  Viewport viewport_{};
  WorldWindow window_{};
  KeyQueue keys_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColour_ = 15;
  bool modeOn_ = false;
  bool interruptPending_ = false;
  bool ended_ = false;
  std::vector<Span> spans_;  // the fill's work list, sized once so that it can never overflow
};

}  // namespace pendulums
