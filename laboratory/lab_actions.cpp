#include "laboratory/lab_actions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "laboratory/lab_scene.h"
#include "laboratory/rod_length.h"

namespace pendulums {

namespace {

// value moved by `by` steps of `step`, on the grid of that step so that the readout stays
// short, and kept within 0..most. Steps are whole fractions of 1, and dividing by their count
// gives the double nearest the decimal (51 / 1000 is 0.051, where 51 * 0.001 is not). A value
// too large to be put on the grid stays as it is.
double moved(double value, double step, int by, double most) {
  const double perUnit = std::round(1 / step);
  const double v = (std::round(value * perUnit) + by) / perUnit;
  if (!std::isfinite(v)) return value;
  return std::clamp(v, 0.0, most);
}

bool sameBits(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

bool sameBits(const ChainParams& x, const ChainParams& y) {
  for (std::size_t i = 0; i < x.mass.size(); ++i) {
    if (!sameBits(x.mass[i], y.mass[i])) return false;
  }
  return x.links == y.links && sameBits(x.c, y.c) && sameBits(x.a, y.a) && sameBits(x.w, y.w) &&
         sameBits(x.y0, y.y0);
}

}  // namespace

void findLabVerdict(LabState& lab) {
  if (lab.verdictFound && sameBits(lab.params, lab.verdictParams)) return;
  lab.verdict = computeChainFloquet(lab.params, lab.verdictSteps);
  lab.verdictParams = lab.params;
  lab.verdictFound = true;
}

LabState makeLabState(const LabStart& start) {
  LabState lab;
  lab.params = start.params;
  lab.state = start.state;
  lab.tilt = start.tilt;
  lab.portraitScale = start.portraitScale;
  lab.portraitRod = chainLinks(lab.params) - 1;
  lab.verdictSteps = start.verdictSteps;
  findLabVerdict(lab);
  lab.units = start.units;
  lab.stopAt = start.stopAt;
  lab.stopArmed = start.stopAt >= 0;
  lab.sceneShown = start.scene;
  lab.paused = start.paused;
  return lab;
}

void resetLab(LabState& lab) {
  // A chain made anew is not the one the pointer took, which may not even have that rod.
  lab.draggedRod = -1;
  lab.lostAt = -1;
  lab.sceneShown = -1;
  lab.stopArmed = lab.stopAt >= 0;
  lab.state = ChainState{};
  const int n = chainLinks(lab.params);
  for (int i = 0; i < n; ++i) lab.state.theta(i) = lab.tilt[static_cast<std::size_t>(i)];
  ++lab.resets;
}

void resetLabAfterLoss(LabState& lab) {
  const double t = lab.state.t();
  resetLab(lab);
  lab.lostAt = t;
  ++lab.losses;
}

bool labStateFinite(const LabState& lab) {
  for (const double v : lab.state.v) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

double labSmallStep(LabSetting setting) {
  switch (setting) {
    case LabSetting::a:
      return aSmallStep;
    case LabSetting::w:
      return wSmallStep;
    case LabSetting::c:
      return cStep;
  }
  return 0;
}

LabChange applyLabCommand(LabState& lab, const LabCommand& command) {
  const LabAction action = command.action;
  LabChange change;
  ChainParams& p = lab.params;
  const int n = chainLinks(p);
  switch (action) {
    case LabAction::none:
    case LabAction::switchPortraitScale:
    case LabAction::help:
    case LabAction::leave:
    case LabAction::compareOnOff:  // the compare view's own (lab_compare.h)
    case LabAction::chooseTower:
    case LabAction::record:
      break;
    case LabAction::pauseOrResume:
      lab.paused = !lab.paused;
      lab.stoppedAtTime = false;
      break;
    case LabAction::stepOnce:
      if (lab.paused) lab.stepPending = true;
      lab.paused = true;
      lab.stoppedAtTime = false;
      break;
    case LabAction::faster:
      lab.speedLevel = std::min(lab.speedLevel + 1, LabState::fastestLevel);
      break;
    case LabAction::slower:
      lab.speedLevel = std::max(lab.speedLevel - 1, LabState::slowestLevel);
      break;
    case LabAction::knockLeft:
      lab.state.omega(n - 1) -= LabState::knockPush;
      break;
    case LabAction::knockRight:
      lab.state.omega(n - 1) += LabState::knockPush;
      break;
    case LabAction::reset:
      resetLab(lab);
      break;
    case LabAction::loadScene: {
      const double c = p.c;
      loadLabScene(command.scene, p, lab.state);
      lab.draggedRod = -1;
      change.point = true;
      change.map = p.c != c;
      break;
    }
    case LabAction::change:
      switch (command.setting) {
        case LabSetting::a:
          p.a = moved(p.a, aSmallStep, command.steps, aMost);
          change.point = true;
          break;
        case LabSetting::w:
          p.w = moved(p.w, wSmallStep, command.steps, wMost);
          change.point = true;
          break;
        case LabSetting::c:
          p.c = moved(p.c, cStep, command.steps, cMost);
          change.map = true;
          break;
      }
      break;
    case LabAction::moreLinks:
    case LabAction::fewerLinks: {
      const int links = std::clamp(n + (action == LabAction::moreLinks ? 1 : -1), 1, maxLinks);
      if (links == n) break;
      // A new number of rods starts again from the small tilt of every rod.
      p.links = links;
      lab.tilt.fill(0);
      for (int i = 0; i < links; ++i) lab.tilt[static_cast<std::size_t>(i)] = defaultTilt;
      resetLab(lab);
      lab.portraitRod = links - 1;
      change.map = true;
      break;
    }
    case LabAction::nextPortraitRod:
      lab.portraitRod = (lab.portraitRod + 1) % n;
      break;
    case LabAction::longerRods:
    case LabAction::shorterRods:
      // Only what is shown changes: the motion is in rod lengths.
      lab.units.rodCentimetres =
          nextRodLength(lab.units.rodCentimetres, action == LabAction::longerRods);
      break;
  }
  if (change.point || change.map) {
    findLabVerdict(lab);
    lab.lostAt = -1;
    lab.sceneShown = action == LabAction::loadScene ? command.scene : -1;
  }
  return change;
}

LabChange setLabPoint(LabState& lab, double a, double w) {
  lab.params.a = moved(a, aSmallStep, 0, aMost);
  lab.params.w = moved(w, wSmallStep, 0, wMost);
  findLabVerdict(lab);
  lab.lostAt = -1;
  lab.sceneShown = -1;
  LabChange change;
  change.point = true;
  return change;
}

}  // namespace pendulums
