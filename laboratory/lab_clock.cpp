#include "laboratory/lab_clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "laboratory/lab_actions.h"

namespace pendulums {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// A step within this share of its length of a grid phase ends there instead, so that no step is
// a sliver.
constexpr double sliver = 1e-6;

// The k-th of n phases of a period; every step on the grid ends at exactly this value.
double gridPhase(int k, int n) {
  return twoPi * k / n;
}

struct StepPlan {
  double dt = labLongestStep;
  int n = 0;     // the grid's steps per period, 0 for none
  int next = 0;  // the grid phase the step ends at; n or more ends a period
};

StepPlan planStep(const LabState& lab) {
  StepPlan plan;
  plan.n = labStepsPerPeriod(lab.params);
  if (plan.n == 0) return plan;
  const double w = std::fabs(lab.params.w);
  // labStepLength's value, from the n just found rather than finding it again each step.
  const double regular = (twoPi / w) / plan.n;
  const double phase = lab.state.phase();
  const double phaseStep = twoPi / plan.n;
  const int k = static_cast<int>(std::lround(phase / phaseStep));
  if (phase == gridPhase(k, plan.n)) {
    plan.dt = regular;
    plan.next = k + 1;
    return plan;
  }
  // Off the grid: a shorter step up to its next phase.
  plan.next = static_cast<int>(std::floor(phase / phaseStep)) + 1;
  plan.dt = (gridPhase(plan.next, plan.n) - phase) / w;
  if (!(plan.dt > sliver * regular)) {
    ++plan.next;
    plan.dt = (gridPhase(plan.next, plan.n) - phase) / w;
  }
  return plan;
}

// True when the step reached the stop time, and paused the run there.
bool takeStep(LabState& lab, const StepPlan& plan, LabObserver* observer) {
  chainRk4Step(lab.state, lab.work, lab.params, plan.dt);
  ++lab.steps;
  lab.periodEnded = false;
  double& phase = lab.state.phase();
  if (plan.n > 0) {
    // The step's own sum of the phase is within rounding of the grid's; the grid's value keeps
    // every period exactly n steps long however many pass.
    int k = plan.next;
    if (k >= plan.n) {
      k -= plan.n;
      lab.periodEnded = true;
    }
    phase = gridPhase(k, plan.n);
  } else if (phase >= twoPi) {
    phase = std::fmod(phase, twoPi);
    lab.periodEnded = true;
  }
  if (!labStateFinite(lab)) {
    resetLabAfterLoss(lab);
    lab.periodEnded = false;
  }
  if (observer != nullptr) observer->afterStep(lab);
  if (!lab.stopArmed || !(lab.state.t() >= lab.stopAt)) return false;
  lab.stopArmed = false;
  lab.paused = true;
  lab.stoppedAtTime = true;
  return true;
}

}  // namespace

int labStepsPerPeriod(const ChainParams& p) {
  if (p.a == 0 || p.w == 0 || !std::isfinite(p.a) || !std::isfinite(p.w)) return 0;
  const double period = twoPi / std::fabs(p.w);
  const double n = std::ceil(period / labLongestStep);
  // A drive slower than about 1e-6 rad per time unit is as still as a pivot gets.
  if (!(n < 1e9)) return 0;
  return std::max(labLeastStepsPerPeriod, static_cast<int>(n));
}

double labStepLength(const ChainParams& p) {
  const int n = labStepsPerPeriod(p);
  if (n == 0) return labLongestStep;
  return (twoPi / std::fabs(p.w)) / n;
}

void stepLab(LabState& lab, LabObserver* observer) {
  takeStep(lab, planStep(lab), observer);
}

void advanceLabRefresh(LabState& lab, LabObserver* observer) {
  const int level = std::clamp(lab.speedLevel, LabState::slowestLevel, LabState::fastestLevel);
  lab.timeOwed += std::ldexp(labTimePerRefresh, level);
  for (int i = 0; i < labMostStepsPerRefresh; ++i) {
    const StepPlan plan = planStep(lab);
    // Within a sliver counts as due: 0.03 is not three times 0.01 in binary. What a step takes
    // beyond the time owed is owed back by the next.
    if (plan.dt > lab.timeOwed + sliver * plan.dt) return;
    if (takeStep(lab, plan, observer)) {
      // The rest of the refresh's time is not owed to the run once it has stopped.
      lab.timeOwed = 0;
      return;
    }
    lab.timeOwed -= plan.dt;
  }
  lab.timeOwed = 0;
}

void advanceLabRefreshPair(LabState& first, LabObserver* observer, LabState& second) {
  LabState* towers[2] = {&first, &second};
  int taken[2] = {0, 0};
  bool done[2] = {false, false};
  for (LabState* lab : towers) {
    const int level = std::clamp(lab->speedLevel, LabState::slowestLevel, LabState::fastestLevel);
    lab->timeOwed += std::ldexp(labTimePerRefresh, level);
  }
  for (;;) {
    StepPlan plans[2];
    for (int k = 0; k < 2; ++k) {
      LabState& lab = *towers[k];
      if (done[k]) continue;
      if (taken[k] == labMostStepsPerRefresh) {
        lab.timeOwed = 0;
        done[k] = true;
        continue;
      }
      plans[k] = planStep(lab);
      done[k] = plans[k].dt > lab.timeOwed + sliver * plans[k].dt;
    }
    if (done[0] && done[1]) return;
    // The step that ends sooner in model time goes first, the first tower's on a tie.
    const int k =
        done[1] || (!done[0] && first.state.t() + plans[0].dt <= second.state.t() + plans[1].dt)
            ? 0
            : 1;
    if (takeStep(*towers[k], plans[k], k == 0 ? observer : nullptr)) {
      first.timeOwed = second.timeOwed = 0;
      return;
    }
    towers[k]->timeOwed -= plans[k].dt;
    ++taken[k];
  }
}

}  // namespace pendulums
