#pragma once

#include <optional>

#include "screen/viewport.h"

namespace pendulums {

// A segment between two pixels of the viewport, both ends included.
struct PixelSegment {
  long long x0, y0, x1, y1;
};

// Liang-Barsky: the part of the segment from (x0, y0) to (x1, y1), in pixel coordinates, that
// lies inside the viewport. It is found in floating point, so that nothing out of range is ever
// converted to an integer; then its ends are rounded, halves to even, and held to the viewport.
// An end already inside is only rounded. Nothing when no part of the segment is inside, and for
// ends so far apart that their difference is not finite, which no mapped point can give.
// The ends must be finite; on a segment longer than about 1e15 the ends found on the bounds are
// only as close as a double can tell a point along it.
std::optional<PixelSegment> clipToViewport(double x0, double y0, double x1, double y1,
                                           const Viewport& viewport);

}  // namespace pendulums
