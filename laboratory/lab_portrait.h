#pragma once

#include <array>

#include "laboratory/lab_portrait_scale.h"
#include "laboratory/lab_state.h"

namespace pendulums {

// The chosen rod's recent path in the plane of angle and angular velocity, sampled once a
// refresh, and its stroboscopic section: the point at the end of each period of the pivot. Fixed
// rings; the oldest points give way.
class LabPortrait {
 public:
  static constexpr int trailLength = 240;  // four seconds of refreshes
  static constexpr int dotCount = 96;

  struct Point {
    double theta = 0, omega = 0;
  };

  // Empties both rings, for a new rod, a new number of links or a jump of the state.
  void clear();
  // After each step: a dot at the end of each period of the pivot. The steps end there exactly
  // (lab_clock.h), so the dots are the section at phase 0, the pivot at its lowest; a still
  // pivot's steps of 0.01 take the first step past it.
  void afterStep(const LabState& lab);
  // Once a refresh: the trail's next point.
  void sample(const LabState& lab);

  int trailSize() const { return trailSize_; }
  int dotSize() const { return dotSize_; }
  // i = 0 the oldest
  Point trail(int i) const;
  Point dot(int i) const;
  // The half ranges that hold the whole trail, as an automatic scale shows it.
  LabPortraitScale automaticScale() const;
  // The scale a refresh shows: the chosen one when fixed, else the automatic one.
  LabPortraitScale shownScale(const LabPortraitScale& chosen) const;

 private:
  static Point of(const LabState& lab);

  std::array<Point, trailLength> trail_{};
  std::array<Point, dotCount> dots_{};
  int trailStart_ = 0, trailSize_ = 0;
  int dotStart_ = 0, dotSize_ = 0;
};

// An angle as the portrait shows it: within -pi..pi, so that a rod that has gone round comes
// back into view. Not finite stays as it is (the drawing leaves it out).
double wrappedAngle(double theta);

}  // namespace pendulums
