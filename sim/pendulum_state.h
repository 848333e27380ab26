#pragma once

#include <array>

namespace pendulums {

// Seven components, the same shape for a state, its derivative and the integrator's increments.
// The enumerators name components 1 to 7 of the model (stored from 0).
struct PendulumState {
  enum Component : int {
    theta1,  // rod angles, radians from the upward vertical, positive towards +x
    theta2,
    theta3,
    omega1,  // angular velocities, radians per time unit
    omega2,
    omega3,
    time,  // model time, time units
  };
  static constexpr int size = 7;

  std::array<double, size> v{};

  double& operator[](int i) { return v[static_cast<std::size_t>(i)]; }
  double operator[](int i) const { return v[static_cast<std::size_t>(i)]; }
};

}  // namespace pendulums
