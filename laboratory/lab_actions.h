#pragma once

#include "laboratory/lab_state.h"

namespace pendulums {

// What the user can do in the laboratory, each a row of its key table (lab_key_table.h).
enum class LabAction {
  none,
  pauseOrResume,
  stepOnce,
  faster,
  slower,
  knockLeft,
  knockRight,
  reset,
  loadScene,  // with the scene number
  change,     // a setting by some of its small steps
  moreLinks,
  fewerLinks,
  nextPortraitRod,
  longerRods,           // the rod length the values are shown for, a step up
  shorterRods,          // and down
  switchPortraitScale,  // fixed where it stands, or automatic: the laboratory's, from the portrait
  compareOnOff,         // the compare view's two towers (lab_compare.h)
  chooseTower,          // which of them the a, w keys and the map set
  record,               // the host's recording of the screen, on or off (Laboratory::recording)
  help,
  leave,
};

// The settings the keys step: the pivot's amplitude and angular frequency, and the damping.
enum class LabSetting { a, w, c };

// The steps of a, w and c; the keys keep them in the settings' ranges (lab_settings.h). A large
// step is ten small ones, so that a and w stay on the grid of their small step.
inline constexpr double aSmallStep = 0.001;
inline constexpr double wSmallStep = 1;
inline constexpr double cStep = 0.05;
inline constexpr int largeSteps = 10;

double labSmallStep(LabSetting setting);

// An action with what it needs: the scene to load, or the setting and how many of its small
// steps to move it by (negative down).
struct LabCommand {
  LabAction action = LabAction::none;
  LabSetting setting = LabSetting::a;
  int steps = 0;
  int scene = 0;
};

// What changed, so that the caller redoes only what depends on it.
struct LabChange {
  bool point = false;  // a or w: a new verdict
  bool map = false;    // links or c: the map starts again, and a new verdict
};

LabChange applyLabCommand(LabState& lab, const LabCommand& command);

// a and w as the map's pointer sets them, put on the grid of their small steps and kept in range.
LabChange setLabPoint(LabState& lab, double a, double w);
// The verdict of the settings as they are now: the one there already when they are bit for bit
// those it was found for, which is what finding it again would give.
void findLabVerdict(LabState& lab);

// Upright with the reset tilt, at rest, t = 0, the pivot's phase 0, no rod held.
void resetLab(LabState& lab);
// The same after the motion left what the steps can follow: the readout and a recorder are told
// at what t.
void resetLabAfterLoss(LabState& lab);

bool labStateFinite(const LabState& lab);

}  // namespace pendulums
