#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_portrait_scale.h"
#include "laboratory/lab_tower.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
#include "screen/utf8.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// Powers of two from 1/4, so that the label fits under the trace; pi fits in 4.
double traceScale(const LabAngleTrace& trace) {
  double most = 0;
  for (int i = 0; i < trace.size(); ++i) {
    for (int k = 0; k < trace.links(); ++k) {
      const double a = std::fabs(trace.angle(i, k));
      if (a > most) most = a;
    }
  }
  double scale = 0.25;
  while (scale < most && scale < 4) scale *= 2;
  return scale;
}

}  // namespace

void formatLabTraceScale(double halfRange, char* out, std::size_t size) {
  char angle[16];
  writeHalfRange(halfRange, angle, sizeof angle);
  std::snprintf(out, size, words().lab.traceScaleFormat, angle,
                LabAngleTrace::length / labRefreshesPerSecond);
}

void drawLabAngleTrace(Screen& screen, const LabPicture& picture) {
  const LabAngleTrace& trace = picture.trace;
  const int links = trace.links();
  const double scale = traceScale(trace);

  // "angles 1 2 3": each rod's number in its bob's colour, the key to the lines below.
  // The title leaves a space and the most digits before the labels' last column.
  const char* title = words().lab.traceTitle;
  printAt(screen, L::traceLabelColumn, white, title,
          {L::portraitTitleRow, L::traceLabelColumn, L::labelsLastColumn - maxLinks - 1,
           "trace title"});
  const int digitsColumn = L::traceLabelColumn + cellsOf(title) + 1;
  for (int k = 0; k < links; ++k) {
    const char digit[2] = {static_cast<char>('1' + k), 0};
    printAt(screen, digitsColumn + k, labBobColour[k], digit,
            {L::portraitTitleRow, digitsColumn + k, digitsColumn + k, "trace title"});
  }
  char line[96];
  formatLabTraceScale(scale, line, sizeof line);
  printAt(screen, L::traceScaleColumn, lightGrey, line,
          {L::portraitScaleRow, L::traceScaleColumn, L::labelsLastColumn, "trace scale"});

  screen.setViewport(L::angleTrace.left, L::angleTrace.top, L::angleTrace.right,
                     L::angleTrace.bottom, black, darkGrey);
  const float s = static_cast<float>(scale);
  screen.setWorldWindow(0, -s, static_cast<float>(LabAngleTrace::length - 1), s);
  screen.drawLine(PointF{0, 0}, PointF{static_cast<float>(LabAngleTrace::length - 1), 0}, darkGrey);
  // The newest sample at the right edge, so that the trace runs in from the right.
  const int first = LabAngleTrace::length - trace.size();
  for (int k = 0; k < links; ++k) {
    for (int i = 1; i < trace.size(); ++i) {
      const double p = trace.angle(i - 1, k), q = trace.angle(i, k);
      // Over the top, the angle comes back in at the other edge: no line across.
      if (!std::isfinite(p) || !std::isfinite(q) || std::fabs(q - p) > 3) continue;
      const PointF from{static_cast<float>(first + i - 1), static_cast<float>(p)};
      const PointF to{static_cast<float>(first + i), static_cast<float>(q)};
      screen.drawLine(from, to, labBobColour[k]);
    }
  }
}

}  // namespace pendulums
