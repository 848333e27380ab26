/*
 * Guards each drawing and text call and hands it on to the canvas with its arguments unchanged.
 * The guard comes first because it may hold the caller in the break prompt and end the run, in
 * which case the very call that met the interrupt draws nothing. These calls return nothing, so a
 * caller learns of the end from ended().
 */
#include "screen/screen.h"

namespace pendulums {

void Screen::setMode() {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.setMode();
}

void Screen::clearViewport() {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.clearViewport();
}

void Screen::setViewport(int left, int top, int right, int bottom, int fillColour,
                         int frameColour) {
  if (runGoesOnAfterAnyBreakPrompt())
    canvas_.setViewport(left, top, right, bottom, fillColour, frameColour);
}

void Screen::setWorldWindow(float x1, float y1, float x2, float y2) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.setWorldWindow(x1, y1, x2, y2);
}

void Screen::drawLine(PointF from, PointF to, int colour) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.drawLine(from, to, colour);
}

void Screen::drawCircle(PointF centre, float radius, int colour) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.drawCircle(centre, radius, colour);
}

void Screen::paint(PointF seed, int colour) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.paint(seed, colour);
}

// The break prompt sets its own colour directly on the canvas and does not restore this one, since
// the run ends after it.
void Screen::setTextColor(int colour) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.setTextColor(colour);
}

void Screen::locate(int row, int column) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.locate(row, column);
}

void Screen::printLine(const char* text) {
  if (runGoesOnAfterAnyBreakPrompt()) canvas_.printLine(text);
}

}  // namespace pendulums
