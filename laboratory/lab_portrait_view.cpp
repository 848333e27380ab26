/*
 * Draws one rod's trail and dots, angle across and angular velocity up, in a box centred on zero
 * for both. The half ranges are fetched once per draw, and the labels, the world window, the axes
 * and the dots' size all come from that one copy, so the printed numbers match the picture. The
 * viewport and the world window are set before the first line, because the lines' ends are given
 * in world units.
 */
#include <cmath>
#include <cstdio>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

PointF at(double x, double y) {
  return PointF{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The half ranges become text first, since the formats take them as strings: 0.25 arrives as
// "1/4". rod counts from 0 and is shown from 1.
void formatLabPortraitLabels(int rod, const LabPortraitScale& s, LabPortraitLabels& out) {
  const Catalogue::Laboratory& w = words().lab;
  char angle[16], angularVelocity[16];
  writeHalfRange(s.angle, angle, sizeof angle);
  writeHalfRange(s.angularVelocity, angularVelocity, sizeof angularVelocity);
  std::snprintf(out.title, sizeof out.title, w.portraitTitleFormat, rod + 1);
  std::snprintf(out.across, sizeof out.across, w.portraitAcrossFormat, angle);
  std::snprintf(out.up, sizeof out.up, w.portraitUpFormat, angularVelocity,
                s.fixed ? w.portraitFixed : w.portraitAutomatic);
}

void drawLabPortrait(Screen& screen, const LabPicture& picture) {
  const LabPortrait& portrait = picture.portrait;
  const LabPortraitScale scale = portrait.shownScale(picture.lab.portraitScale);
  const double ts = scale.angle, os = scale.angularVelocity;

  LabPortraitLabels labels;
  formatLabPortraitLabels(picture.lab.portraitRod, scale, labels);
  // The title over the box, the across line up to a column before the trace's scale, the up line
  // under both.
  printAt(screen, L::portraitTitleColumn, white, labels.title,
          {L::portraitTitleRow, L::portraitTitleColumn, L::traceLabelColumn - 2, "portrait title"});
  // A fixed scale in white, so that it stands out from the automatic grey.
  const int colour = scale.fixed ? white : lightGrey;
  printAt(screen, L::portraitTitleColumn, colour, labels.across,
          {L::portraitScaleRow, L::portraitTitleColumn, L::traceScaleColumn - 2, "portrait scale"});
  printAt(screen, L::portraitTitleColumn, colour, labels.up,
          {L::portraitScaleRow + 1, L::portraitTitleColumn, L::labelsLastColumn, "portrait scale"});

  screen.setViewport(L::portrait.left, L::portrait.top, L::portrait.right, L::portrait.bottom,
                     black, darkGrey);
  screen.setWorldWindow(static_cast<float>(-ts), static_cast<float>(-os), static_cast<float>(ts),
                        static_cast<float>(os));
  screen.drawLine(at(-ts, 0), at(ts, 0), darkGrey);
  screen.drawLine(at(0, -os), at(0, os), darkGrey);
  // Each segment joins a point to the one before it, so a trail of none or one draws nothing.
  for (int i = 1; i < portrait.trailSize(); ++i) {
    // From 3.1 to -3.1 the angle differs by 6.2, over 3, and the segment is skipped; from 3.0 to
    // 3.1 it differs by 0.1 and is drawn.
    const LabPortrait::Point p = portrait.trail(i - 1), q = portrait.trail(i);
    // A rod going over the top comes back in at the other side: no line across.
    if (std::fabs(q.theta - p.theta) > 3) continue;
    screen.drawLine(at(p.theta, p.omega), at(q.theta, q.omega), lightGrey);
  }
  // The world size of about one pixel each way, so that a dot's cross stays the same size on
  // screen whatever the scale.
  const double dx = 2 * ts / (L::portrait.right - L::portrait.left);
  const double dy = 2 * os / (L::portrait.bottom - L::portrait.top);
  for (int i = 0; i < portrait.dotSize(); ++i) {
    const LabPortrait::Point p = portrait.dot(i);
    screen.drawLine(at(p.theta - dx, p.omega), at(p.theta + dx, p.omega), yellow);
    screen.drawLine(at(p.theta, p.omega - dy), at(p.theta, p.omega + dy), yellow);
  }
}

}  // namespace pendulums
