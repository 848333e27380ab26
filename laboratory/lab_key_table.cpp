/*
 * Ties each laboratory key to its command, its button and its catalogue words in one table, which
 * labCommandForKey, the key line and the help all walk through labKeyRows. Lookup takes the first
 * row that matches, so a character or scan code repeated in a later row would never be reached
 * there. Letters match by case: "n" adds a link and "N" removes one. The order of the rows is also
 * the order of the help's lines.
 */
#include "laboratory/lab_key_table.h"

namespace pendulums {

namespace {

using K = Catalogue::Keys;

// For loadScene the scene is left at its default here; labCommandForKey sets it from the
// character's place in the row's string, so "3" gives scene 3 and the digits must stay in order.
constexpr LabCommand act(LabAction action) {
  return LabCommand{.action = action};
}

// The sign of steps is the direction: "a" carries 1 and "z" carries -1 for the same setting.
constexpr LabCommand change(LabSetting setting, int steps) {
  return LabCommand{.action = LabAction::change, .setting = setting, .steps = steps};
}

// The step count of the shifted a and w keys, negated for the downward ones.
constexpr int large = largeSteps;

// '=' is '+' without Shift on many keyboards.
constexpr LabKeyRow rows[] = {
    {act(LabAction::pauseOrResume), " ", 0, {"lab-pause", 0, "Space", &K::labPause}},
    {act(LabAction::stepOnce), ".", 0, {"lab-step", 1, ".", &K::labStep}},
    {act(LabAction::faster), "+=", 0, {"lab-faster", 3, "+", &K::labFaster}},
    {act(LabAction::slower), "-", 0, {"lab-slower", 2, "-", &K::labSlower}},
    {act(LabAction::knockLeft), "[", scanLeft, {"lab-knock-left", 4, "[", &K::labKnockLeft}},
    {act(LabAction::knockRight), "]", scanRight, {"lab-knock-right", 5, "]", &K::labKnockRight}},
    {act(LabAction::reset), "r", 0, {"lab-reset", 6, "R", &K::labReset}},
    {act(LabAction::loadScene), "0123456789", 0, {"", -1, "", &K::labScene}},
    {act(LabAction::moreLinks), "n", 0, {"lab-links-up", 18, "N", &K::labMoreLinks}},
    {act(LabAction::fewerLinks), "N", 0, {"lab-links-down", 17, "Shift+N", &K::labFewerLinks}},
    {change(LabSetting::a, 1), "a", 0, {"lab-a-up", 9, "A", &K::labAUp}},
    {change(LabSetting::a, -1), "z", 0, {"lab-a-down", 8, "Z", &K::labADown}},
    {change(LabSetting::a, large), "A", 0, {"lab-a-up-large", 10, "Shift+A", &K::labAUpLarge}},
    {change(LabSetting::a, -large), "Z", 0, {"lab-a-down-large", 7, "Shift+Z", &K::labADownLarge}},
    {change(LabSetting::w, 1), "w", 0, {"lab-w-up", 13, "W", &K::labWUp}},
    {change(LabSetting::w, -1), "x", 0, {"lab-w-down", 12, "X", &K::labWDown}},
    {change(LabSetting::w, large), "W", 0, {"lab-w-up-large", 14, "Shift+W", &K::labWUpLarge}},
    {change(LabSetting::w, -large), "X", 0, {"lab-w-down-large", 11, "Shift+X", &K::labWDownLarge}},
    {change(LabSetting::c, 1), "c", 0, {"lab-c-up", 16, "C", &K::labCUp}},
    {change(LabSetting::c, -1), "v", 0, {"lab-c-down", 15, "V", &K::labCDown}},
    {act(LabAction::nextPortraitRod), "p", 0, {"lab-rod", 19, "P", &K::labNextRod}},
    // The rod length the values are shown for.
    {act(LabAction::longerRods), "l", 0, {"lab-length-up", 26, "L", &K::labLongerRods}},
    {act(LabAction::shorterRods), "L", 0, {"lab-length-down", 25, "Shift+L", &K::labShorterRods}},
    {act(LabAction::switchPortraitScale), "f", 0, {"lab-scale", 27, "F", &K::labPortraitScale}},
    // The compare view.
    {act(LabAction::compareOnOff), "t", 0, {"lab-compare", 30, "T", &K::labCompare}},
    {act(LabAction::chooseTower), "o", 0, {"lab-choose-tower", 31, "O", &K::labChooseTower}},
    // The recording of the screen; the page's Record, among its saves, presses it.
    {act(LabAction::record), "g", 0, {"", -1, "", &K::labRecord}},
    {act(LabAction::help), "?", scanF1, {"lab-help", 21, "F1 ?", &K::labHelp}},
    {act(LabAction::leave), "\x1b", 0, {"lab-leave", 24, "Escape", &K::labLeave}},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so references to its rows
// stay valid.
std::span<const LabKeyRow> labKeyRows() {
  return rows;
}

}  // namespace pendulums
