#include "laboratory/lab_keys.h"

namespace pendulums {

namespace {

// PC scan codes of the keys without a character that the laboratory reads.
constexpr std::uint8_t kF1 = 59, kLeft = 75, kRight = 77;

}  // namespace

LabKeyAction labActionForKey(const KeyPress& key) {
  if (key.isExtended(kF1)) return {LabAction::help};
  if (key.isExtended(kLeft)) return {LabAction::knockLeft};
  if (key.isExtended(kRight)) return {LabAction::knockRight};
  if (key.length != 1) return {};
  const char c = key.chars[0];
  if (c >= '0' && c <= '9') return {LabAction::loadScene, c - '0'};
  switch (c) {
    case ' ':
      return {LabAction::pauseOrResume};
    case '.':
      return {LabAction::stepOnce};
    case '+':
    case '=':
      return {LabAction::faster};
    case '-':
      return {LabAction::slower};
    case '[':
      return {LabAction::knockLeft};
    case ']':
      return {LabAction::knockRight};
    case 'r':
      return {LabAction::reset};
    case 'a':
      return {LabAction::aUp};
    case 'z':
      return {LabAction::aDown};
    case 'A':
      return {LabAction::aUpLarge};
    case 'Z':
      return {LabAction::aDownLarge};
    case 'w':
      return {LabAction::wUp};
    case 'x':
      return {LabAction::wDown};
    case 'W':
      return {LabAction::wUpLarge};
    case 'X':
      return {LabAction::wDownLarge};
    case 'c':
      return {LabAction::cUp};
    case 'v':
      return {LabAction::cDown};
    case 'n':
      return {LabAction::moreLinks};
    case 'N':
      return {LabAction::fewerLinks};
    case 'p':
      return {LabAction::nextPortraitRod};
    case '?':
      return {LabAction::help};
    case '\x1b':
      return {LabAction::leave};
    default:
      return {};
  }
}

const char* labKeyLine() {
  return "Spc pause . step +- speed [] knock r reset 0-9 scene nN links az wx cv ? help";
}

const char* labHelpLine(int i) {
  static const char* const lines[labHelpLineCount] = {
      "The laboratory: its keys",
      "  Space     pause, or go on",
      "  .         while paused: one refresh's steps (three at speed 1)",
      "  + -       faster, slower: speed 1/16 to 16, by the steps per refresh",
      "  [ ]       knock the tower to the left, to the right: the top rod's",
      "            angular velocity changes by 1 (or the Left, Right arrows)",
      "  r         back to upright, tilted a little, at rest, t = 0",
      "  0 to 9    scene K's a, w, c, angles and speeds",
      "  n N       one link more, one fewer (1 to 5)",
      "  a z       a up, down by 0.001      A Z   by 0.01",
      "  w x       w up, down by 1          W X   by 10",
      "  c v       c up, down by 0.05",
      "  p         the next rod in the phase portrait",
      "  F1 ?      this help; any key goes back",
      "  Esc       leave",
      "  Pointer   a tap on the map sets a and w there; drag a bob to tilt its rod",
      "The map: green where the upright tower is stable, blue where it is not,",
      "filled coarse to fine; + is the current a and w, the circles the scenes,",
      "yellow the classical band. The portrait: angle across, angular velocity",
      "up, a yellow dot once per period of the pivot."};
  return i >= 0 && i < labHelpLineCount ? lines[i] : nullptr;
}

}  // namespace pendulums
