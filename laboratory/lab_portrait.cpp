/*
 * Records one rod's angle and angular velocity in two ring buffers, a trail fed by sample and
 * period-end dots fed by afterStep, and derives the plot's scale from the trail. Both rings write
 * at start plus size, and once full move the start on.
 */
#include "laboratory/lab_portrait.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pendulums {

double wrappedAngle(double theta) {
  if (!std::isfinite(theta)) return theta;
  // Takes off the nearest whole number of turns, so 3.5 becomes about -2.78.
  return std::remainder(theta, 2 * std::numbers::pi);
}

LabPortrait::Point LabPortrait::of(const LabState& lab) {
  // A rod number beyond the present chain falls back to its last link.
  const int i = std::min(lab.portraitRod, chainLinks(lab.params) - 1);
  return Point{wrappedAngle(lab.state.theta(i)), lab.state.omega(i)};
}

void LabPortrait::clear() {
  trailStart_ = trailSize_ = 0;
  dotStart_ = dotSize_ = 0;
}

void LabPortrait::afterStep(const LabState& lab) {
  if (!lab.periodEnded) return;
  // When the ring is full this slot holds the oldest dot: with the start at 5 and 96 dots, 101 %
  // 96 is 5 again, and the start then moves to 6.
  dots_[static_cast<std::size_t>((dotStart_ + dotSize_) % dotCount)] = of(lab);
  if (dotSize_ < dotCount) {
    ++dotSize_;
  } else {
    dotStart_ = (dotStart_ + 1) % dotCount;
  }
}

void LabPortrait::sample(const LabState& lab) {
  trail_[static_cast<std::size_t>((trailStart_ + trailSize_) % trailLength)] = of(lab);
  if (trailSize_ < trailLength) {
    ++trailSize_;
  } else {
    trailStart_ = (trailStart_ + 1) % trailLength;
  }
}

LabPortrait::Point LabPortrait::trail(int i) const {
  return trail_[static_cast<std::size_t>((trailStart_ + i) % trailLength)];
}

LabPortrait::Point LabPortrait::dot(int i) const {
  return dots_[static_cast<std::size_t>((dotStart_ + i) % dotCount)];
}

LabPortraitScale LabPortrait::automaticScale() const {
  double thetaMost = 0, omegaMost = 0;
  for (int i = 0; i < trailSize_; ++i) {
    const Point p = trail(i);
    // A NaN fails the comparison and so cannot become the largest value.
    if (std::fabs(p.theta) > thetaMost) thetaMost = std::fabs(p.theta);
    if (std::fabs(p.omega) > omegaMost) omegaMost = std::fabs(p.omega);
  }
  LabPortraitScale s;
  s.angle = portraitHalfRangeFor(thetaMost, LabPortraitScale::angleMost);
  s.angularVelocity = portraitHalfRangeFor(omegaMost, LabPortraitScale::angularVelocityMost);
  return s;
}

LabPortraitScale LabPortrait::shownScale(const LabPortraitScale& chosen) const {
  return chosen.fixed ? chosen : automaticScale();
}

}  // namespace pendulums
