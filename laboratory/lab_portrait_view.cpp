#include <cmath>
#include <cstdio>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// The smallest power of two from 1/64 up to 64 that holds every value of the trail.
double scaleFor(double largest) {
  double s = 1.0 / 64;
  while (s < largest && s < 64) s *= 2;
  return s;
}

PointF at(double x, double y) {
  return PointF{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void drawLabPortrait(Screen& screen, const LabPicture& picture) {
  const LabPortrait& portrait = picture.portrait;
  double thetaMost = 0, omegaMost = 0;
  for (int i = 0; i < portrait.trailSize(); ++i) {
    const LabPortrait::Point p = portrait.trail(i);
    if (std::fabs(p.theta) > thetaMost) thetaMost = std::fabs(p.theta);
    if (std::fabs(p.omega) > omegaMost) omegaMost = std::fabs(p.omega);
  }
  const double ts = std::fmin(scaleFor(thetaMost), 4.0), os = scaleFor(omegaMost);

  char line[48];
  std::snprintf(line, sizeof line, words().lab.portraitTitleFormat, picture.lab.portraitRod + 1);
  printAt(screen, L::portraitTitleRow, L::mapLabelColumn, white, line);
  std::snprintf(line, sizeof line, words().lab.portraitScaleFormat, ts, os);
  printAt(screen, L::portraitScaleRow, L::mapLabelColumn, lightGrey, line);

  screen.setViewport(L::portrait.left, L::portrait.top, L::portrait.right, L::portrait.bottom,
                     black, darkGrey);
  screen.setWorldWindow(static_cast<float>(-ts), static_cast<float>(-os), static_cast<float>(ts),
                        static_cast<float>(os));
  screen.drawLine(at(-ts, 0), at(ts, 0), darkGrey);
  screen.drawLine(at(0, -os), at(0, os), darkGrey);
  for (int i = 1; i < portrait.trailSize(); ++i) {
    const LabPortrait::Point p = portrait.trail(i - 1), q = portrait.trail(i);
    // A rod going over the top comes back in at the other side: no line across.
    if (std::fabs(q.theta - p.theta) > 3) continue;
    screen.drawLine(at(p.theta, p.omega), at(q.theta, q.omega), lightGrey);
  }
  const double dx = 2 * ts / (L::portrait.right - L::portrait.left);
  const double dy = 2 * os / (L::portrait.bottom - L::portrait.top);
  for (int i = 0; i < portrait.dotSize(); ++i) {
    const LabPortrait::Point p = portrait.dot(i);
    screen.drawLine(at(p.theta - dx, p.omega), at(p.theta + dx, p.omega), yellow);
    screen.drawLine(at(p.theta, p.omega - dy), at(p.theta, p.omega + dy), yellow);
  }
}

}  // namespace pendulums
