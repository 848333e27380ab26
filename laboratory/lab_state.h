#pragma once

#include <array>

#include "laboratory/lab_settings.h"
#include "laboratory/lab_units.h"
#include "sim/chain.h"
#include "sim/chain_floquet.h"

namespace pendulums {

// Everything the laboratory changes from one refresh to the next, made once at start-up.
struct LabState {
  // The steps and the time per refresh: lab_clock.h.
  static constexpr int slowestLevel = -4;  // speed 1/16
  static constexpr int fastestLevel = 4;   // speed 16
  // A knock adds this to the top rod's angular velocity, radians per time unit: about the
  // scenes' own pushes, which the held-up tower survives.
  static constexpr double knockPush = 1.0;

  ChainParams params;
  ChainState state;
  ChainRk4Work work;
  std::array<double, maxLinks> tilt{};  // the angles a reset returns to
  int speedLevel = 0;                   // speed 2^speedLevel
  double timeOwed = 0;       // model time owed to the steps, carried from refresh to refresh
  bool periodEnded = false;  // the last step ended a period of the pivot, at phase 0
  bool paused = false;
  bool stepPending = false;  // one refresh's steps while paused
  bool helpShown = false;
  int helpPage = 0;  // 0 the first, while the help is shown
  LabPortraitScale portraitScale;
  int portraitRod = 0;  // 0 to links - 1
  int draggedRod = -1;  // the rod the pointer holds, the chain still; -1 for none
  long long steps = 0;  // Runge-Kutta steps since start-up
  int resets = 0;       // returns to upright, by the key or after a non-finite state
  // The motion left what the steps can follow (the state went non-finite) this many times, the
  // last at lostAt; the readout tells it until the next reset or change of setting. -1: none.
  int losses = 0;
  double lostAt = -1;
  ChainFloquetResult verdict;  // of the current a, w, c and links
  int verdictSteps = 0;        // LabStart::verdictSteps
  // The settings the verdict was found for, so that one that changed nothing finds it again.
  ChainParams verdictParams;
  bool verdictFound = false;
  LabUnits units;  // what the readout and the map's labels are shown in
  // The scene whose a, w, c and words the tower panel shows, until the next change of a setting
  // or reset; -1 for none.
  int sceneShown = -1;
  // The model time the run pauses at (negative: none), whether it is still to come since the
  // start or the last reset, and whether the pause now is the one it made.
  double stopAt = -1;
  bool stopArmed = false;
  bool stoppedAtTime = false;
};

LabState makeLabState(const LabStart& start);

struct LabCompare;
class Laboratory;

// Lets a recorder or the page follow the laboratory without changing it.
class LabObserver {
 public:
  virtual ~LabObserver() = default;
  // Once, first: the laboratory itself, for a host that saves its run and map and tells it
  // what it did (Laboratory::runRecord, map, showNotice).
  virtual void labAttached(Laboratory&) {}
  // Once, before labBegins: the compare view and its second tower (lab_compare.h), which live
  // as long as the laboratory. The steps observed are the first tower's.
  virtual void labCompare(const LabCompare&) {}
  virtual void labBegins(const LabState&) {}
  virtual void afterStep(const LabState&) {}
  // After each refresh's keys are applied: the settings the page's address follows.
  virtual void afterRefresh(const LabState&) {}
};

}  // namespace pendulums
