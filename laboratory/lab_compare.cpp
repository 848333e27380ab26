#include "laboratory/lab_compare.h"

#include "laboratory/lab_actions.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_pointer.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// The second tower as the first stands now, with its own a and w: the same links, damping,
// tilt and state.
void alignSecond(LabCompare& compare, const LabState& first, double a, double w) {
  LabState& second = compare.second;
  const int resets = second.resets, losses = second.losses;
  const long long steps = second.steps;
  second = first;
  second.params.a = a;
  second.params.w = w;
  findLabVerdict(second);  // the first's, when a and w are the first's too
  second.sceneShown = -1;
  // The first tower's stop pauses both.
  second.stopAt = -1;
  second.stopArmed = second.stoppedAtTime = false;
  second.resets = resets;
  second.losses = losses;
  second.steps = steps;
}

double secondW(const LabCompare& compare, const LabState& first) {
  return compare.wOwn ? compare.second.params.w : first.params.w;
}

bool inBox(const L::Box& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

}  // namespace

void makeLabCompare(LabCompare& compare, const LabStart& start, const LabState& first) {
  compare.on = start.compare;
  compare.chosen = 0;
  compare.wOwn = start.w2Own;
  alignSecond(compare, first, start.a2, start.w2);
}

void shareLabControls(const LabState& first, LabState& second) {
  second.paused = first.paused;
  second.stepPending = first.stepPending;
  second.speedLevel = first.speedLevel;
  second.helpShown = first.helpShown;
}

LabChange applyLabCompareCommand(LabState& first, LabCompare& compare, const LabCommand& command) {
  LabState& second = compare.second;
  switch (command.action) {
    case LabAction::compareOnOff:
      compare.on = !compare.on;
      compare.chosen = 0;
      if (compare.on) {
        resetLab(first);
        alignSecond(compare, first, second.params.a, secondW(compare, first));
      }
      return {};
    case LabAction::chooseTower:
      if (compare.on) compare.chosen = 1 - compare.chosen;
      return {};
    default:
      break;
  }
  if (!compare.on) return applyLabCommand(first, command);
  if (command.action == LabAction::change && command.setting != LabSetting::c) {
    if (compare.chosen == 0) return applyLabCommand(first, command);
    if (command.setting == LabSetting::w) compare.wOwn = true;
    return applyLabCommand(second, command);
  }
  const LabChange change = applyLabCommand(first, command);
  switch (command.action) {
    case LabAction::loadScene:
      compare.wOwn = false;
      alignSecond(compare, first, 0, first.params.w);
      break;
    case LabAction::moreLinks:
    case LabAction::fewerLinks:
    case LabAction::reset:
      // Both from the start again; a new number of links has reset the first.
      if (command.action == LabAction::reset || change.map) {
        alignSecond(compare, first, second.params.a, second.params.w);
        ++second.resets;
      }
      break;
    case LabAction::nextPortraitRod:
      break;
    default:
      // Pause, step and speed are the first's, shared before each refresh's steps; a knock
      // pushes both, and c moves both alike from the one value they share.
      applyLabCommand(second, command);
      break;
  }
  return change;
}

void applyLabComparePointer(LabState& first, LabCompare& compare, const PointerEvent& e) {
  LabState* towers[2] = {&first, &compare.second};
  if (e.kind == PointerEvent::Kind::press) {
    int column = 0, row = 0;
    if (labMapCellAt(e.x, e.y, column, row)) {
      if (compare.chosen == 1) compare.wOwn = true;
      setLabPoint(*towers[compare.chosen], LabMap::cellCentreA(row), LabMap::cellCentreW(column));
      return;
    }
    for (int k = 0; k < 2; ++k) {
      LabState& tower = *towers[k];
      tower.draggedRod = -1;
      if (inBox(L::towerHalf[k], e.x, e.y)) {
        applyLabPointer(tower, labTowerWindow(chainLinks(tower.params), L::towerHalf[k]), e);
      }
    }
    return;
  }
  for (int k = 0; k < 2; ++k) {
    LabState& tower = *towers[k];
    if (tower.draggedRod >= 0) {
      applyLabPointer(tower, labTowerWindow(chainLinks(tower.params), L::towerHalf[k]), e);
    }
  }
}

}  // namespace pendulums
