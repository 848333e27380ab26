#pragma once

#include "screen/canvas.h"
#include "screen/host.h"
#include "screen/key_press.h"
#include "screen/key_queue.h"

namespace pendulums {

// The 640 x 350 sixteen-colour display: a canvas shown by a host, with the key poll. Once the run
// has to end (interrupt answered, window closed, signal), the screen marks itself ended: every
// operation then does nothing and pollKey answers a key that ends any wait. An interrupt is
// answered at the next operation, whichever it is, so that any call, a drawing one too, may hold
// the caller in the break prompt until a key is pressed.
class Screen {
 public:
  static constexpr int textRows = Canvas::textRows;
  static constexpr int textColumns = Canvas::textColumns;
  static constexpr int cellWidth = Canvas::cellWidth;
  static constexpr int cellHeight = Canvas::cellHeight;
  static constexpr int noColour = Canvas::noColour;
  // The break prompt's pause before it waits for its key, in refreshes (1/60 s each on a display):
  // half a second, in which presses are thrown away, so that the prompt is seen before a key
  // already being typed can answer it.
  static constexpr int breakPauseRefreshes = 30;

  explicit Screen(Host& host) : host_(host) {}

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

  bool ended() const { return ended_; }
  const Canvas& canvas() const { return canvas_; }
  const Raster& raster() const { return canvas_.raster(); }
  const Viewport& viewport() const { return canvas_.viewport(); }
  const WorldWindow& worldWindow() const { return canvas_.worldWindow(); }
  int cursorRow() const { return canvas_.cursorRow(); }
  int cursorColumn() const { return canvas_.cursorColumn(); }
  int textColour() const { return canvas_.textColour(); }
  KeyQueue& keys() { return keys_; }
  // The host's pointer events, taken by a reader that wants them (the laboratory).
  PointerQueue& pointer() { return host_.pointer(); }

  // The key that pollKey answers once the run has ended; it is neither speed key.
  static constexpr KeyPress endKey() { return KeyPress::character('\x1b'); }

 private:
  // Every operation begins here. With an interrupt pending it first runs the whole break prompt,
  // which blocks until a key is pressed and then ends the run; false means the run has ended and
  // the operation does nothing.
  bool runGoesOnAfterAnyBreakPrompt();
  void pump();
  void runBreakPrompt();
  void endRun();

  Host& host_;
  Canvas canvas_{};
  KeyQueue keys_{};
  bool interruptPending_ = false;
  bool ended_ = false;
};

}  // namespace pendulums
