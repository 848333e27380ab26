#pragma once

#include "laboratory/lab_state.h"

namespace pendulums {

// The laboratory's steps follow the pivot: a whole number n of equal steps per period
// T = 2 pi / |w|, n = max(32, ceil(T / 0.01)), so that no step is longer than 0.01, none spans
// more than 1/32 of the vibration, and every n-th step ends a period exactly. A still pivot
// (a = 0 or w = 0) has no period to follow and steps 0.01.
inline constexpr int labLeastStepsPerPeriod = 32;
inline constexpr double labLongestStep = 0.01;
// Model time per refresh at speed 1; the speed scales it by 2^level.
inline constexpr double labTimePerRefresh = 0.03;
// A guard for drives beyond the keys' range: past this a refresh lets the rest of its time go
// rather than miss its frame.
inline constexpr int labMostStepsPerRefresh = 4096;

// n for these parameters; 0 for a still pivot.
int labStepsPerPeriod(const ChainParams& p);
// T / n, or 0.01 for a still pivot.
double labStepLength(const ChainParams& p);

// A refresh's steps: its time at the current speed joins what earlier refreshes left over and
// is taken in whole steps, the rest carried on, so that the model time runs at exactly 0.03 a
// refresh times the speed in the long run. Each step ends at one of the n phases 2 pi k / n;
// after n has changed (or the pivot has started) the first step is shorter, up to the next of
// them, so that the phase runs on without a jump. A state with any value not finite is put back
// upright at once, so that the observer, when given, sees only finite states.
void advanceLabRefresh(LabState& lab, LabObserver* observer);

// Two towers' refreshes, each by its own clock as advanceLabRefresh takes it, their steps
// interleaved in the order of the model time they end at, so that the observer of the first
// tower's steps finds the second within one of its steps of the same time.
void advanceLabRefreshPair(LabState& first, LabObserver* observer, LabState& second);

// One step as a refresh takes it, whatever time is owed.
void stepLab(LabState& lab, LabObserver* observer);

}  // namespace pendulums
