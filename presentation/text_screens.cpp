#include "presentation/text_screens.h"

#include <array>

#include "presentation/wait_key.h"
#include "screen/palette.h"

namespace pendulums {

namespace {

constexpr TextLine kTitle[] = {
    {5, 10, kLightGrey, "*****************"},
    {6, 10, kYellow, "Quandelorvinshire"},
    {7, 10, kLightGrey, "*****************"},
    {8, 10, kLightGrey, "by"},
    {10, 10, kLightCyan, "Merrow Quaile"},
    {14, 10, kLightGrey, "Software for Chapter Fifteen:"},
    {16, 10, kLightMagenta, "The Upturned Tower of Pendulums"},
};

constexpr TextLine kPanel0[] = {
    {10, 10, kLightGrey, "Three pendulum rods are linked together,"},
    {11, 10, kLightGrey, "and one of them is attached to a pivot..."},
};
constexpr TextLine kPanel1[] = {
    {10, 10, kLightGrey, "The pendulums can, in principle,"},
    {11, 10, kLightGrey, "be turned upside-down and balanced"},
    {12, 10, kLightGrey, "on top of one another, provided"},
    {13, 10, kLightGrey, "they are EXACTLY vertical....."},
};
constexpr TextLine kPanel2[] = {
    {10, 10, kLightGrey, "But they are hopelessly UNSTABLE"},
    {11, 10, kLightGrey, "in this position. The smallest"},
    {12, 10, kLightGrey, "disturbance will cause them to"},
    {13, 10, kLightGrey, "collapse....."},
};
constexpr TextLine kPanel3[] = {
    {10, 10, kLightGrey, "Yet, according to the theorem on"},
    {11, 10, kLightGrey, "page 152, they can be stabilised"},
    {12, 10, kLightGrey, "in the upside-down state if the"},
    {13, 10, kLightGrey, "pivot is vibrated up and down very"},
    {14, 10, kLightGrey, "rapidly and by a small amount...."},
};
constexpr TextLine kPanel4[] = {
    {10, 10, kLightGrey, "The pivot vibrations are so small and rapid"},
    {11, 10, kLightGrey, "that it may be difficult to see them clearly"},
    {12, 10, kLightGrey, "in the animation. Here is the previous"},
    {13, 10, kLightGrey, "sequence, greatly slowed down..."},
};
constexpr TextLine kPanel5[] = {
    {10, 10, kLightGrey, "The vibrated pendulums can withstand"},
    {11, 10, kLightGrey, "quite large disturbances, and still"},
    {12, 10, kLightGrey, "wobble back, gradually, to the"},
    {13, 10, kLightGrey, "upside-down state....."},
};
constexpr TextLine kPanel6[] = {
    {10, 10, kLightGrey, "Here is another example...."},
};
constexpr TextLine kPanel7[] = {
    {10, 10, kLightGrey, "Inevitably, however, a large enough"},
    {11, 10, kLightGrey, "disturbance will make them fall over....."},
};
constexpr TextLine kPanel8[] = {
    {10, 10, kLightGrey, "In some circumstances, the pendulums can"},
    {11, 10, kLightGrey, "avoid falling over in a different way,"},
    {12, 10, kLightGrey, "by performing a curious dance around"},
    {13, 10, kLightGrey, "the upside-down state..."},
};
constexpr TextLine kPanel9[] = {
    {10, 10, kLightGrey, "Here is the same dancing again,"},
    {11, 10, kLightGrey, "in slow motion....."},
};

constexpr TextLine kClosing1[] = {
    {5, 10, kLightGrey, "This software was designed to"},
    {6, 10, kLightGrey, "illustrate Chapter 15 of"},
    {8, 10, kLightGrey, "*****************"},
    {9, 10, kYellow, "Quandelorvinshire"},
    {10, 10, kLightGrey, "****************"},
    {11, 10, kLightGrey, "by"},
    {13, 10, kLightCyan, "Merrow Quaile 2OO2"},
};
constexpr TextLine kClosing2[] = {
    {10, 10, kLightGrey, "A slightly more technical account"},
    {11, 10, kLightGrey, "can be found in Chapter 12 of"},
    {13, 10, kLightCyan, "Maxims of Moving Lines"},
    {14, 10, kCyan, "by Merrow Quaile 1997"},
};
constexpr TextLine kClosing3[] = {
    {10, 10, kLightGreen, "Press any key to end the program."},
};

constexpr std::array<TextScreen, 10> kPanels = {
    TextScreen(kPanel0), TextScreen(kPanel1), TextScreen(kPanel2), TextScreen(kPanel3),
    TextScreen(kPanel4), TextScreen(kPanel5), TextScreen(kPanel6), TextScreen(kPanel7),
    TextScreen(kPanel8), TextScreen(kPanel9),
};
constexpr std::array<TextScreen, 3> kClosings = {TextScreen(kClosing1), TextScreen(kClosing2),
                                                 TextScreen(kClosing3)};

}  // namespace

TextScreen titleScreen() {
  return TextScreen(kTitle);
}
TextScreen panel(int k) {
  return kPanels.at(static_cast<std::size_t>(k));
}
TextScreen closingScreen(int n) {
  return kClosings.at(static_cast<std::size_t>(n - 1));
}

void printScreen(Screen& screen, TextScreen lines) {
  for (const TextLine& line : lines) {
    screen.setTextColor(line.colour);
    screen.locate(line.row, line.column);
    screen.printLine(line.text);
  }
}

void showTitleScreen(Screen& screen, RunState& run) {
  enterPhase(run, Phase::title, 0);
  // The prepared viewport is already black: nothing is cleared first.
  printScreen(screen, titleScreen());
  waitKey(screen);
  screen.clearViewport();
}

void showPanel(Screen& screen, RunState& run, int k) {
  enterPhase(run, Phase::panel, k);
  screen.clearViewport();
  printScreen(screen, panel(k));
  waitKey(screen);
  // The panel stays until the animation's first frame clears it.
}

void showClosingScreens(Screen& screen, RunState& run) {
  for (int n = 1; n <= 3 && !screen.ended(); ++n) {
    enterPhase(run, Phase::closing, n);
    screen.clearViewport();
    printScreen(screen, closingScreen(n));
    waitKey(screen);
  }
}

}  // namespace pendulums
