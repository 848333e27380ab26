#include "presentation/text_screens.h"

#include "screen/palette.h"
#include "screen/text_rooms.h"
#include "words/catalogue.h"
#include "words/language.h"

namespace pendulums {

namespace {

// Every line of the text screens starts in this column.
constexpr int textColumn = 10;

// A panel's first row; its lines follow one a row.
constexpr int panelRow = 10;

}  // namespace

TextScreen titleScreen() {
  const Catalogue::Title& w = words().title;
  TextScreen s;
  s.add({5, textColumn, lightGrey, w.starsAbove});
  s.add({6, textColumn, yellow, w.name});
  s.add({7, textColumn, lightGrey, w.starsBelow});
  s.add({8, textColumn, lightGrey, w.by});
  s.add({10, textColumn, lightCyan, w.author});
  s.add({14, textColumn, lightGrey, w.chapter});
  s.add({16, textColumn, lightMagenta, w.work});
  return s;
}

TextScreen panel(int k) {
  TextScreen s;
  if (k < 0 || k >= Catalogue::panelCount) return s;
  const Catalogue::Panel& w = words().panels[k];
  for (int i = 0; i < Catalogue::panelLinesMost && w.lines[i] != nullptr; ++i) {
    s.add({panelRow + i, textColumn, lightGrey, w.lines[i]});
  }
  return s;
}

TextScreen closingScreen(int n) {
  TextScreen s;
  if (n == 1) {
    const Catalogue::BookClosing& w = words().bookClosing;
    s.add({5, textColumn, lightGrey, w.designed});
    s.add({6, textColumn, lightGrey, w.illustrates});
    s.add({8, textColumn, lightGrey, w.starsAbove});
    s.add({9, textColumn, yellow, w.name});
    s.add({10, textColumn, lightGrey, w.starsBelow});
    s.add({11, textColumn, lightGrey, w.by});
    s.add({13, textColumn, lightCyan, w.authorYear});
  } else if (n == 2) {
    const Catalogue::MoreClosing& w = words().moreClosing;
    s.add({10, textColumn, lightGrey, w.account});
    s.add({11, textColumn, lightGrey, w.foundIn});
    s.add({13, textColumn, lightCyan, w.book});
    s.add({14, textColumn, cyan, w.byAuthorYear});
  } else if (n == 3) {
    s.add({10, textColumn, lightGreen, words().closingNotice});
  }
  return s;
}

namespace {

// Any press ends the wait, as waitKey's; a language chosen meanwhile prints the screen again in
// it.
template <typename Lines>
void waitKeyInWords(Screen& screen, Lines lines) {
  unsigned changes = languageChanges();
  while (screen.pollKey().empty()) {
    if (languageChanges() == changes) continue;
    changes = languageChanges();
    screen.clearViewport();
    printScreen(screen, lines());
  }
}

}  // namespace

void printScreen(Screen& screen, const TextScreen& lines) {
  for (const TextLine& line : lines) {
    // Each line has the rest of its row of the text grid.
    reportTextRoom(line.text, line.column,
                   {line.row, line.column, Screen::textColumns, "text screen"});
    screen.setTextColor(line.colour);
    screen.locate(line.row, line.column);
    screen.printLine(line.text);
  }
}

void showTitleScreen(Screen& screen, RunState& run) {
  enterPhase(run, Phase::title, 0);
  // The prepared viewport is already black: nothing is cleared first.
  printScreen(screen, titleScreen());
  waitKeyInWords(screen, titleScreen);
  screen.clearViewport();
}

void showPanel(Screen& screen, RunState& run, int k) {
  enterPhase(run, Phase::panel, k);
  screen.clearViewport();
  printScreen(screen, panel(k));
  waitKeyInWords(screen, [k] { return panel(k); });
  // The panel stays until the animation's first frame clears it.
}

void showClosingScreens(Screen& screen, RunState& run) {
  for (int n = 1; n <= 3 && !screen.ended(); ++n) {
    enterPhase(run, Phase::closing, n);
    screen.clearViewport();
    printScreen(screen, closingScreen(n));
    waitKeyInWords(screen, [n] { return closingScreen(n); });
  }
}

}  // namespace pendulums
