#pragma once

#include <array>
#include <string>
#include <string_view>

#include "laboratory/lab_portrait_scale.h"
#include "laboratory/lab_units.h"
#include "sim/chain.h"

namespace pendulums {

// The ranges of a, w and c, each from 0: what the options, the page's address and the keys allow.
inline constexpr double aMost = 1, wMost = 1000, cMost = 10;
// The latest model time a run may be told to stop at.
inline constexpr double stopAtMost = 1e6;

// How a laboratory run starts, as the command line and the page's address give it: each value
// named, each one checked as it is read. Scene K, when given, is loaded first and the other
// values then apply over it.
struct LabSettings {
  static constexpr int noScene = -1;

  int links = 3;  // 1 to maxLinks
  bool linksGiven = false;
  double a = 0;  // pivot amplitude, rod lengths; taken from scene 3 unless given
  bool aGiven = false;
  double w = 0;  // pivot angular frequency, radians per time unit
  bool wGiven = false;
  double c = 0;  // damping, per time unit
  bool cGiven = false;
  std::array<double, maxLinks> tilt{};  // radians from the upward vertical, rod 1 first
  int tiltCount = 0;                    // 0: not given
  std::array<double, maxLinks> spin{};  // angular velocities at the start, rod 1 first
  int spinCount = 0;                    // 0: not given
  int scene = noScene;                  // 0 to 9
  // The rod length the readout's and the map's physical values are for (rod_length.h).
  double rodCentimetres = LabUnits{}.rodCentimetres;
  LabPortraitScale portraitScale;  // automatic unless given
  // The compare view: on from the start, and the second tower's a and w (0 and the first's w
  // unless given).
  bool compare = false;
  double a2 = 0;
  bool a2Given = false;
  double w2 = 0;
  bool w2Given = false;
  // Model time the run pauses at, as Space pauses it, at the first step that reaches it;
  // negative: none.
  double stopAt = -1;
  // Every cell of the map found before the first refresh, as a recording wants it.
  bool mapFilled = false;
  // Paused from the first refresh, at t = 0: a host's choice, never the address's.
  bool paused = false;
};

// One name=value pair (links, a, w, c, tilt, spin, scene, length, scale, compare, a2, w2, stop).
// False, with one line in error naming the value, for an unknown name or a value out of range:
// links outside 1..5, a, w or c outside 0..aMost, 0..wMost, 0..cMost, a tilt or spin list that is
// empty or longer than five, a scene outside 0..9, a length outside
// rodCentimetresLeast..rodCentimetresMost, a stop time outside 0..stopAtMost.
bool setLabValue(LabSettings& settings, std::string_view name, std::string_view value,
                 std::string& error);

// What only the whole set can show: a tilt or spin list must give one number per link.
bool checkLabSettings(const LabSettings& settings, std::string& error);

// "links=3&a=0.05&w=60" as the page's address carries it, every pair through setLabValue, then
// checkLabSettings. An empty text is the defaults.
bool parseLabAddress(std::string_view text, LabSettings& settings, std::string& error);

// The start the settings describe: the chain's parameters, its angles and angular velocities at t =
// 0.
struct LabStart {
  ChainParams params;
  ChainState state;
  std::array<double, maxLinks> tilt{};  // the angles a reset returns to
  LabUnits units;
  LabPortraitScale portraitScale;
  // The scene the start is, a, w, c, angles and speeds, for the tower panel's line; -1 when no
  // scene was given or the other settings changed it.
  int scene = -1;
  // The compare view on from the start, and its second tower's a and w; w2Own when w2 was
  // given, else the second tower's w follows the first's until set.
  bool compare = false;
  double a2 = 0, w2 = 0;
  bool w2Own = false;
  double stopAt = -1;  // LabSettings::stopAt
  bool mapFilled = false;
  bool paused = false;
  // For tests and tools that run the laboratory many times over: the map's work per refresh
  // (Laboratory::mapWorkPerRefresh when 0; 1 is one Runge-Kutta step), the Runge-Kutta steps
  // per verdict (the Floquet rule's when 0) and the rows the run's record keeps
  // (LabRunRecord::capacity when 0). The program and the page leave all three at 0.
  long long mapWork = 0;
  int verdictSteps = 0;
  int recordRows = 0;
};

// The small tilt a reset returns to when none is given: every rod this far towards +x.
inline constexpr double defaultTilt = 0.05;

LabStart resolveLabStart(const LabSettings& settings);

}  // namespace pendulums
